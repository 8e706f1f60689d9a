#pragma once

#include <QStringList>

namespace korvessa {

/// The app's registration with Facebook.
struct FacebookApplicationConfig {
    QString appId;
    QStringList permissionsArray; ///< Asked for at sign-in.
};

} // namespace korvessa
