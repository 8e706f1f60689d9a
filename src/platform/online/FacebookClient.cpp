/*
 * Signs a user in through a web view, restores or forgets that session, and sends Graph requests
 * on its behalf. A token, whether it comes from the sign-in redirect or from the key store,
 * becomes a session only after openSession has asked the Graph who owns it. Later requests take
 * their token from that session. Sign-in and restoring take several steps, which an operation
 * object chains so that the caller holds one handle for them all.
 */
#include "platform/online/FacebookClient.h"

#include "platform/events/Operation.h"
#include "platform/io/Http.h"
#include "platform/io/Json.h"
#include "platform/io/SecretStore.h"
#include "platform/io/Settings.h"
#include "platform/motion/Clock.h"
#include "platform/native/NativeWebView.h"

#include <QUrlQuery>
#include <QUuid>

#include <algorithm>

namespace korvessa {
namespace {

using SessionOperation = Operation<const FacebookClient::Session&>;

constexpr auto kAccessToken = "access_token";

/// Empty, which no request accepts, when a segment is refused.
QString graphAddress(const QStringList& segments, const Parameters& query = {})
{
    const auto path = WebAddress::path(segments);
    // An empty first segment, such as an empty id before "picture", would give "/picture" and so
    // address something other than the caller meant.
    if (!path || path->startsWith('/')) {
        return {};
    }
    return WebAddress::withQuery(Settings::current().facebook.graphOrigin + '/' + *path, query);
}

Http::Answer readResult(FacebookClient::ResultAnswer answer)
{
    return [answer = std::move(answer)](const Http::Body& body) {
        // A failed request has no body. It is read as empty bytes, which are no JSON object, and
        // so ends as the same empty result as a malformed reply.
        const QJsonValue reply = Json::parse(body.value_or(QByteArray()));
        const bool succeeded = reply.isObject() && !Json::isSet(reply[u"error"]);
        answer(succeeded ? FacebookClient::Result(reply.toObject()) : std::nullopt);
    };
}

} // namespace

/// One attempt at signing in. Facebook ends it by sending the view to the redirect address.
class FacebookClient::Dialog : public SessionOperation {
public:
    Dialog(FacebookClient& client, NativeWebView& view, const QStringList& permissions, SessionAnswer answer)
        : SessionOperation(std::move(answer)), client_(client)
    {
        // Both watches are set before the page is loaded, so that no event of the load is missed.
        watching_ += view.on(NativeWebViewEvent::LOCATION_CHANGE,
                             [this](const auto& event) { onLocation(event.location); });
        watching_ += view.on(NativeWebViewEvent::FAILED, [this] { complete(std::nullopt); });
        view.loadURL(WebAddress::withQuery(origin_ + "/dialog/oauth", {{"client_id", client.appId_},
                                                                       {"redirect_uri", redirect_},
                                                                       {"scope", permissions.join(',')},
                                                                       {"response_type", "token"},
                                                                       {"state", state_}}));
    }

private:
    void onLocation(const QUrl& location)
    {
        // The answer comes in the fragment, so the comparison leaves out query and fragment. Any
        // other address is a step within the sign-in and is passed over.
        if (!location.matches(redirect_, QUrl::RemoveQuery | QUrl::RemoveFragment)) {
            return;
        }
        const QUrlQuery fragment(location.fragment(QUrl::FullyEncoded));
        const QString token = fragment.queryItemValue(kAccessToken, QUrl::FullyDecoded);
        // A redirect without a token is a refusal. A token with a different state answers some
        // other request and is not used.
        if (token.isEmpty() || fragment.queryItemValue("state") != state_) {
            complete(std::nullopt);
            return;
        }
        // The view may report the redirect address again; without this, that would start a second
        // session request.
        watching_.clear();
        await(client_.openSession(token, [this](const Session& session) {
            // The token is stored only once the Graph has named its owner, and before the answer,
            // so that a caller who signs out while handling the answer removes it again.
            if (session) {
                SecretStore::api().write(kSecretName, session->accessToken.toUtf8());
            }
            complete(session);
        }));
    }

    void onFinish() override
    {
        SessionOperation::onFinish();
        watching_.clear();
    }

    FacebookClient& client_;
    // Must stay above redirect_, which is built from it: members are initialised in the order of
    // their declaration.
    const QString origin_ = Settings::current().facebook.dialogOrigin;
    const QString redirect_ = origin_ + "/connect/login_success.html";
    /// Proves that the token answers this very request.
    const QString state_ = QUuid::createUuid().toString(QUuid::Id128);
    Subscriptions watching_;
};

// Reads the stored token and then opens a session with it, both under one operation. With no
// stored token it answers with nothing and sends no request.
Subscription FacebookClient::init(const QString& appId, SessionAnswer answer)
{
    appId_ = appId;
    const auto restore = std::make_shared<SessionOperation>(std::move(answer));
    // The callback takes a plain reference, because a shared pointer held by a step that the
    // operation itself awaits could keep the two alive for ever.
    restore->await(SecretStore::api().read(kSecretName, [this, &restore = *restore](const auto& token) {
        if (!token) {
            restore.complete(std::nullopt);
            return;
        }
        restore.await(openSession(*token, [&restore](const Session& session) { restore.complete(session); }));
    }));
    return Subscription(restore);
}

Subscription FacebookClient::login(NativeWebView& webView, const QStringList& permissions,
                                   SessionAnswer answer)
{
    return Subscription(std::make_shared<Dialog>(*this, webView, permissions, std::move(answer)));
}

Subscription FacebookClient::logout(const QString& /*siteAddress*/, Action answer)
{
    forgetSession();
    // Nothing is left to wait for, but callers are promised an answer that comes after the call
    // has returned.
    return Clock::soon(std::move(answer));
}

void FacebookClient::forgetSession()
{
    session_.reset();
    SecretStore::api().remove(kSecretName);
    NativeWebView::clearSignInCookies();
}

Subscription FacebookClient::get(const QStringList& path, Parameters parameters, ResultAnswer answer) const
{
    return Http::get(graphAddress(path, withToken(std::move(parameters))), readResult(std::move(answer)));
}

// Here the token travels with the posted parameters, whereas `get` puts it into the address.
Subscription FacebookClient::post(const QStringList& path, Parameters parameters, ResultAnswer answer) const
{
    return Http::post(graphAddress(path), withToken(std::move(parameters)), readResult(std::move(answer)));
}

// For the id "42" and the size "square" the address ends in /42/picture?type=square. Without a
// size the type is left out. No token is added.
QString FacebookClient::imageUrl(const QString& id, const QString& size)
{
    return graphAddress({id, "picture"}, size.isEmpty() ? Parameters() : Parameters{{"type", size}});
}

Subscription FacebookClient::openSession(const QString& token, SessionAnswer answer)
{
    // The token is passed explicitly, so withToken leaves it alone and does not add that of a
    // session already open.
    return get({"me"}, {{kAccessToken, token}}, [this, token, answer = std::move(answer)](const Result& me) {
        // A failure is treated as an empty object and so shares the check for a missing id. In
        // either case session_ stays as it was.
        const QJsonObject user = me.value_or(QJsonObject());
        const QString uid = Json::text(user[u"id"]);
        if (uid.isEmpty()) {
            answer(std::nullopt);
            return;
        }
        session_ = {.accessToken = token,
                    .uid = uid,
                    .firstName = user[u"first_name"].toString(),
                    .lastName = user[u"last_name"].toString(),
                    .link = user[u"link"].toString()};
        answer(session_);
    });
}

Parameters FacebookClient::withToken(Parameters parameters) const
{
    const auto isToken = [](const auto& parameter) { return parameter.first == kAccessToken; };
    if (session_ && std::ranges::none_of(parameters, isToken)) {
        parameters.emplace_back(kAccessToken, session_->accessToken);
    }
    return parameters;
}

} // namespace korvessa
