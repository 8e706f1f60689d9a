#pragma once

#include "app/view/components/compose/SocialDetailsComponent.h"
#include "platform/display/Sprite.h"

#include <optional>

namespace korvessa {

/// The box under the compose page's card: a title, the user's picture and the frame of the text field.
/// The field itself is the page's, since a native view is placed in stage coordinates.
class SocialCommentComponent : public Sprite {
public:
    /// How far the top of the box reaches into the card, in dp.
    static constexpr double kOverlap = 30;

    /// Titled "Reply" for Twitter, and "Cheer" or "Comment" for Facebook. Without a picture the box shows
    /// none.
    explicit SocialCommentComponent(SocialKind kind = SocialKind::Twitter,
                                    const std::optional<QImage>& usersImage = std::nullopt,
                                    bool isCheer = false);

    /// The box keeps its look on a turn.
    void onStageResize() {}

    /// How much wider the box and its frame are on this device than on a phone, in dp.
    static double extraWidth();
};

} // namespace korvessa
