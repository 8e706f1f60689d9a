#pragma once

#include "platform/events/Callback.h"
#include "platform/io/WebAddress.h"
#include "platform/mvc/Singleton.h"

#include <QJsonObject>
#include <QStringList>

#include <optional>

namespace korvessa {

class NativeWebView;

/// A signed-in Facebook user.
struct FacebookSession {
    QString accessToken;
    QString uid;
    QString firstName;
    QString lastName;
    QString link;
};

/// Facebook's sign-in and its Graph interface, at the origins of the settings. The session's token is kept
/// in the key store. Every operation answers exactly once, later, unless its handle is dropped first.
class FacebookClient : public Singleton<FacebookClient> {
public:
    /// The name of the session's token in the key store.
    static constexpr auto kSecretName = "facebook.korvessa";

    /// Nothing for a failure.
    using Session = std::optional<FacebookSession>;
    using SessionAnswer = std::function<void(const Session&)>;
    /// Nothing for a failed request, a reply that is no JSON object, and one with an `error` member.
    using Result = std::optional<QJsonObject>;
    using ResultAnswer = std::function<void(const Result&)>;

    /// Takes over the session of an earlier run, if there is one and Facebook still honours it.
    Subscription init(const QString& appId, SessionAnswer answer);

    /// Shows Facebook's sign-in in `webView`. It fails when the user declines or a page cannot be loaded.
    Subscription login(NativeWebView& webView, const QStringList& permissions, SessionAnswer answer);

    /// Signs out: forgets the session at once, and answers later. `siteAddress`, the app's public site, is
    /// where Facebook's own sign-out would return to; this client shows no page while it signs out.
    Subscription logout(const QString& siteAddress, Action answer);
    /// Forgets the session, here and in the key store, and the sign-in pages' cookies.
    void forgetSession();

    const Session& session() const { return session_; }

    /// Graph calls. Each element of `path` is one segment, whatever it holds. The session's token is added
    /// unless the parameters hold an `access_token`.
    Subscription get(const QStringList& path, Parameters parameters, ResultAnswer answer) const;
    Subscription post(const QStringList& path, Parameters parameters, ResultAnswer answer) const;

    /// The address of a user's or a page's picture, in a size such as "square" if one is named.
    static QString imageUrl(const QString& id, const QString& size = {});

private:
    friend Singleton;
    class Dialog;

    FacebookClient() = default;

    /// Asks who the token belongs to, and makes that the session.
    Subscription openSession(const QString& token, SessionAnswer answer);
    Parameters withToken(Parameters parameters) const;

    QString appId_;
    Session session_;
};

} // namespace korvessa
