#pragma once

#include "platform/display/Sprite.h"

namespace korvessa {

/// The box under the compose page's card: a title, the user's picture and the frame of the text field.
/// The field itself is the page's, since a native view is placed in stage coordinates.
class SocialCommentComponent : public Sprite {
public:
    /// How far the top of the box reaches into the card, in dp.
    static constexpr double kOverlap = 30;

    SocialCommentComponent(const QString& title, const QImage& usersImage);

    /// How much wider the box and its frame are on this device than on a phone, in dp.
    static double extraWidth();
};

} // namespace korvessa
