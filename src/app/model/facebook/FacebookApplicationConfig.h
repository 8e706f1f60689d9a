#pragma once

#include <QStringList>

namespace korvessa {

/// The app's registration with Facebook.
struct FacebookApplicationConfig {
    FacebookApplicationConfig(QString id, QString siteUrl, QStringList permissions)
        : appId(std::move(id)), appSiteUrl(std::move(siteUrl)), permissionsArray(std::move(permissions))
    {
    }

    QString appId;
    QString appSiteUrl;           ///< The root of the team's public web site, handed to the sign-out.
    QStringList permissionsArray; ///< Asked for at sign-in.
};

} // namespace korvessa
