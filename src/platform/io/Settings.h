#pragma once

#include <QString>

#include <chrono>
#include <stdexcept>

namespace korvessa {

/// A settings file that cannot be used. `what()` is one line that names the file and the fault.
class SettingsError : public std::runtime_error {
public:
    explicit SettingsError(const QString& message);
};

/// Where the outside services are, and the app's credentials with them.
/// An origin is a scheme, a host and perhaps a port, with no slash at the end.
struct Settings {
    struct Content {
        QString mediaOrigin;
        QString serviceOrigin;
    };
    struct Web {
        QString siteOrigin;
        QString shopOrigin;
        QString donationOrigin;
        QString campaignOrigin;
        QString tessaryOrigin;
        QString probeUrl;
    };
    struct Twitter {
        QString apiOrigin;
        QString searchOrigin;
        QString webOrigin;
        QString domain;
        QString consumerKey;
        QString consumerSecret;
    };
    struct Facebook {
        QString graphOrigin;
        QString dialogOrigin;
        QString appId;
        QString postsToken;
        QString pageToken;
    };
    struct Analytics {
        QString collectorUrl; ///< Empty: nothing is sent.
        QString propertyId;
        QString usageKey;
    };
    struct Network {
        /// A request or first page load that makes no progress for this long has failed.
        std::chrono::milliseconds timeout{};
    };

    Content content;
    Web web;
    Twitter twitter;
    Facebook facebook;
    Analytics analytics;
    Network network;

    /// The compiled-in values.
    static Settings defaults();

    /// The defaults, overridden key by key from the INI file at `path`.
    /// Throws SettingsError for a missing file, an unknown key or a bad value.
    static Settings fromFile(const QString& path);

    /// The settings in force: the defaults until `setCurrent` is called.
    static const Settings& current();
    static void setCurrent(Settings settings);
};

} // namespace korvessa
