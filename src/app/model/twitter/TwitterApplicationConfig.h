#pragma once

#include "platform/io/Settings.h"

#include <QString>

namespace korvessa {

/// The app's registration with Twitter. The addresses follow the settings in force.
struct TwitterApplicationConfig {
    TwitterApplicationConfig(QString consumerKey, QString consumerSecret)
        : key(std::move(consumerKey)), secret(std::move(consumerSecret))
    {
    }

    QString key;    ///< The app's consumer key.
    QString secret; ///< The app's consumer secret.

    /// The REST interface's origin, to which its paths are appended.
    QString API_URL = Settings::current().twitter.apiOrigin;
    QString REQUEST_TOKEN_URL = API_URL + "/oauth/request_token";
    QString ACCESS_TOKEN_URL = API_URL + "/oauth/access_token";
    QString AUTHORIZE_URL = API_URL + "/oauth/authorize";
};

} // namespace korvessa
