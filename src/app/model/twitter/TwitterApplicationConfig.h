#pragma once

#include "platform/io/Settings.h"

#include <QString>

namespace korvessa {

/// The app's registration with Twitter. The addresses follow the settings in force.
struct TwitterApplicationConfig {
    QString key;
    QString secret;

    QString apiUrl = Settings::current().twitter.apiOrigin;
    QString requestTokenUrl = apiUrl + "/oauth/request_token";
    QString accessTokenUrl = apiUrl + "/oauth/access_token";
    QString authorizeUrl = apiUrl + "/oauth/authorize";
};

} // namespace korvessa
