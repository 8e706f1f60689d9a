#pragma once

#include <QImage>
#include <QString>

namespace korvessa {

/// The user signed in to Twitter; the texts are empty while there is none.
struct UserTwitterVO {
    QString uid;
    QString screenName; ///< Without the at sign.
    QImage image;       ///< After start-up, the placeholder head shot whenever there is no picture.
};

} // namespace korvessa
