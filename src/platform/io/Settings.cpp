/*
 * Builds the settings by laying INI files over a Settings value, and keeps the one in force. A
 * table maps each "section/key" to a function that stores and checks its value, and the reader
 * looks up every assignment there. The packaged file is read first, then perhaps a second one over
 * it. A fault is thrown as a SettingsError, so a half-filled copy is dropped before it can come
 * into force.
 */
#include "platform/io/Settings.h"

#include "platform/io/Files.h"
#include "platform/io/WebAddress.h"

#include <QStringList>
#include <QUrl>

#include <functional>
#include <map>

namespace korvessa {
namespace {

/// One key of the file: how to store its value, and what to say when the value is refused.
struct Key {
    std::function<bool(const QString&)> assign;
    const char* expected = "";
};

bool isOrigin(const QString& value)
{
    // A slash at the end makes the path "/", which is not empty, so such an origin is refused.
    const QUrl url(value, QUrl::StrictMode);
    return WebAddress::isWeb(value) && url.path().isEmpty() && !url.hasQuery() && !url.hasFragment();
}

bool isHost(const QString& value)
{
    QUrl url;
    url.setHost(value, QUrl::StrictMode);
    return url.isValid() && !url.host().isEmpty();
}

// The returned Key refers to `field`, so it must not outlive the settings it fills. The value is
// stored before it is tested; a refusal ends in an exception that discards the whole copy.
Key checked(QString& field, bool (*accepts)(const QString&), const char* expected)
{
    return {[&field, accepts](const QString& value) {
                field = value;
                return accepts(value);
            },
            expected};
}

Key origin(QString& field)
{
    return checked(field, isOrigin, "an http or https origin with no slash at the end");
}

Key text(QString& field)
{
    return checked(field, [](const QString& value) { return !value.isEmpty(); }, "given a value");
}

Key addressOrEmpty(QString& field)
{
    return checked(
        field, [](const QString& value) { return value.isEmpty() || WebAddress::isWeb(value); },
        "empty or an http or https address");
}

Key duration(std::chrono::milliseconds& field)
{
    return {[&field](const QString& value) {
                // toInt gives 0 for text that is no whole number or does not fit an int, so "1.5"
                // and "abc" are refused along with 0 and negative numbers.
                field = std::chrono::milliseconds(value.toInt());
                return field.count() > 0;
            },
            "a positive number of milliseconds"};
}

std::map<QString, Key> keysOf(Settings& settings)
{
    // The names are bound by position, so they must follow the order of the members in Settings.
    auto& [content, web, twitter, facebook, analytics, network] = settings;
    return {
        {"content/media_origin", origin(content.mediaOrigin)},
        {"content/service_origin", origin(content.serviceOrigin)},
        {"web/site_origin", origin(web.siteOrigin)},
        {"web/shop_origin", origin(web.shopOrigin)},
        {"web/donation_origin", origin(web.donationOrigin)},
        {"web/campaign_origin", origin(web.campaignOrigin)},
        {"web/tessary_origin", origin(web.tessaryOrigin)},
        {"web/probe_url", checked(web.probeUrl, WebAddress::isWeb, "an http or https address")},
        {"twitter/api_origin", origin(twitter.apiOrigin)},
        {"twitter/search_origin", origin(twitter.searchOrigin)},
        {"twitter/web_origin", origin(twitter.webOrigin)},
        {"twitter/domain", checked(twitter.domain, isHost, "a host name")},
        {"twitter/consumer_key", text(twitter.consumerKey)},
        {"twitter/consumer_secret", text(twitter.consumerSecret)},
        {"facebook/graph_origin", origin(facebook.graphOrigin)},
        {"facebook/dialog_origin", origin(facebook.dialogOrigin)},
        {"facebook/app_id", text(facebook.appId)},
        {"facebook/posts_token", text(facebook.postsToken)},
        {"facebook/page_token", text(facebook.pageToken)},
        {"analytics/collector_url", addressOrEmpty(analytics.collectorUrl)},
        {"analytics/property_id", text(analytics.propertyId)},
        {"analytics/usage_key", text(analytics.usageKey)},
        {"network/timeout_ms", duration(network.timeout)},
    };
}

/// Read by hand, because QSettings passes over a malformed line and knows no line numbers.
/// Values are never quoted in a message: some are secrets.
void overrideFrom(const QString& path, Settings& settings)
{
    const auto bytes = Files::read(path);
    if (!bytes) {
        throw SettingsError(QString("%1: cannot read the settings file").arg(path));
    }

    const auto keys = keysOf(settings);
    QString section;
    int lineNumber = 0;
    // Captures the line number by reference, so a message names the line being read when it is
    // made.
    const auto fault = [&](const QString& message) {
        return SettingsError(QString("%1:%2: %3").arg(path, QString::number(lineNumber), message));
    };

    for (const QString& untrimmed : QString::fromUtf8(*bytes).split('\n')) {
        ++lineNumber;
        const QString line = untrimmed.trimmed();
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#')) {
            continue;
        }
        if (line.startsWith('[') && line.endsWith(']')) {
            section = line.sliced(1).chopped(1).trimmed();
            continue;
        }
        if (!line.contains('=')) {
            throw fault("expected [section] or key = value");
        }

        // Under [network], "timeout_ms = 250" gives the name "network/timeout_ms". A key above the
        // first section gets a leading slash and is reported as unknown.
        const QString name = section + '/' + line.section('=', 0, 0).trimmed();
        const auto key = keys.find(name);
        if (key == keys.end()) {
            throw fault("unknown key " + name);
        }
        // Only the first '=' separates, so "a = b=c" gives the value "b=c". A semicolon after a
        // value belongs to the value, and a key given twice keeps the last one.
        if (!key->second.assign(line.section('=', 1).trimmed())) {
            throw fault(name + " must be " + key->second.expected);
        }
    }
}

Settings& inForce()
{
    // Read on first use. If that throws, the object stays unmade and the next call tries again.
    static Settings settings = Settings::defaults();
    return settings;
}

} // namespace

SettingsError::SettingsError(const QString& message) : std::runtime_error(message.toStdString()) {}

Settings Settings::defaults()
{
    Settings settings;
    overrideFrom(Files::packagedPath("settings.ini"), settings);
    return settings;
}

Settings Settings::fromFile(const QString& path)
{
    Settings settings = defaults();
    overrideFrom(path, settings);
    return settings;
}

const Settings& Settings::current()
{
    return inForce();
}

void Settings::setCurrent(Settings settings)
{
    // Assigns to the same object, so references from current() stay valid but show the new values.
    inForce() = std::move(settings);
}

} // namespace korvessa
