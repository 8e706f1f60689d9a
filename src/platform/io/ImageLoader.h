#pragma once

#include "platform/events/Subscription.h"

#include <QImage>
#include <QString>

#include <functional>

namespace korvessa {

/// A size that a picture is brought to, keeping its proportions.
struct ImageBox {
    enum class Scaling {
        Cover, ///< fills the box; what sticks out is cropped
        Fit,   ///< shows whole; the rest of the box is transparent
    };

    QSize size;
    Scaling scaling = Scaling::Cover;
    Qt::Alignment alignment = Qt::AlignHCenter | Qt::AlignTop;
};

/// Loads pictures, decoding and scaling them off the app's thread. Each load answers exactly once, from
/// the event loop, unless its handle is dropped first. The answer is the picture, in the size of the box
/// when one is given, or a null image when it is missing, unreadable or absurdly large.
namespace ImageLoader {

using Answer = std::function<void(const QImage&)>;

/// An address that is not http or https fails, so content may name it.
Subscription load(const QString& address, Answer answer);
Subscription load(const QString& address, const ImageBox& box, Answer answer);

/// A picture of the app's own, such as "assets/images/shop.jpg".
Subscription loadPackaged(const QString& name, Answer answer);

} // namespace ImageLoader
} // namespace korvessa
