#pragma once

#include <QStringList>

namespace korvessa {

/// The app's registration with Facebook.
struct FacebookApplicationConfig {
    QString appId;
    QString appSiteUrl;           ///< The root of the team's public web site, handed to the sign-out.
    QStringList permissionsArray; ///< Asked for at sign-in.
};

} // namespace korvessa
