#pragma once

#include <QImage>
#include <QString>

namespace korvessa {

/// The user signed in to Facebook; the texts are empty while there is none.
struct UserFacebookVO {
    QString firstName;
    QString lastName;
    QString uid;
    QString accessToken;
    QString link; ///< The address of the user's profile.
    QImage image; ///< After start-up, the placeholder head shot whenever there is no picture.
};

} // namespace korvessa
