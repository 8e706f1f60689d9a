#include "platform/io/Http.h"

#include "platform/events/Operation.h"
#include "platform/io/Settings.h"
#include "platform/motion/Clock.h"
#include "platform/mvc/Singleton.h"

#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

#include <memory>
#include <utility>
#include <vector>

namespace korvessa::Http {
namespace {

Q_LOGGING_CATEGORY(httpLog, "korvessa.http", QtWarningMsg)

constexpr qint64 kLongestBody = 64LL * 1024 * 1024;

/// Qt's client shares a host's connections among the requests of one manager, and a request that it has
/// queued can wait unsent behind six that stall, or behind one that it quietly sends again after its
/// connection closed unanswered: while it opens the new connection for that one, it counts that connection as
/// the queued request's too, and opens none for it. So each request has a manager to itself while it runs,
/// and managers are kept for the next request to use their open connections.
class Managers {
public:
    /// Holds a manager for one request and gives it back at the end.
    class Lease {
    public:
        Lease(QNetworkAccessManager& manager, std::weak_ptr<std::vector<QNetworkAccessManager*>> idle)
            : manager_(&manager), idle_(std::move(idle))
        {
        }
        Lease(Lease&& other) noexcept
            : manager_(std::exchange(other.manager_, nullptr)), idle_(std::move(other.idle_))
        {
        }
        Lease& operator=(Lease&&) = delete;
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        ~Lease()
        {
            if (const auto idle = idle_.lock(); idle && manager_) {
                idle->push_back(manager_);
            }
        }

        QNetworkAccessManager& operator*() const { return *manager_; }
        QNetworkAccessManager* operator->() const { return manager_; }

    private:
        QNetworkAccessManager* manager_;
        std::weak_ptr<std::vector<QNetworkAccessManager*>> idle_;
    };

    /// The manager that was given back last, whose connections are the likeliest to be still open.
    Lease take()
    {
        if (idle_->empty()) {
            all_.push_back(std::make_unique<QNetworkAccessManager>());
            idle_->push_back(all_.back().get());
        }
        QNetworkAccessManager* manager = idle_->back();
        idle_->pop_back();
        return {*manager, idle_};
    }

private:
    std::vector<std::unique_ptr<QNetworkAccessManager>> all_;
    std::shared_ptr<std::vector<QNetworkAccessManager*>> idle_ =
        std::make_shared<std::vector<QNetworkAccessManager*>>();
};

struct Network : Singleton<Network> {
    Managers reads;
    /// A post is not tried again, so it must not be given a kept connection, which may have gone stale.
    Managers posts;
};

/// When a connection closes without an answer, Qt quietly sends the request again, which would double a post
/// that had arrived. It does not if the body cannot be rewound.
class OneTimeBody final : public QIODevice {
public:
    explicit OneTimeBody(QByteArray bytes) : unread_(std::move(bytes)) { open(ReadOnly); }

    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    qint64 bytesAvailable() const override { return unread_.size() + QIODevice::bytesAvailable(); }

private:
    qint64 readData(char* data, qint64 room) override
    {
        const qint64 count = std::min<qint64>(room, unread_.size());
        std::copy_n(unread_.constData(), count, data);
        unread_.remove(0, count);
        return count;
    }

    qint64 writeData(const char*, qint64) override { return -1; }

    QByteArray unread_;
};

class Request : public Operation<const Body&> {
public:
    Request(Answer answer, Managers::Lease manager, QNetworkReply* reply)
        : Operation(std::move(answer)), manager_(std::move(manager)), reply_(reply)
    {
        markBusy((reply->operation() == QNetworkAccessManager::PostOperation ? "POST " : "GET ") +
                 Activity::nameOf(reply->url()));
        noteProgress();
        qCDebug(httpLog) << "asked" << reply << "of" << reply->manager() << Activity::nameOf(reply->url());
        QObject::connect(reply, &QNetworkReply::redirected, reply, [reply](const QUrl& target) {
            qCDebug(httpLog) << "redirected" << reply << "to" << Activity::nameOf(target);
        });
        QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [this] { noteProgress(); });
        QObject::connect(reply, &QNetworkReply::readyRead, reply, [this] { onData(); });
        QObject::connect(reply, &QNetworkReply::finished, reply, [this] { onFinished(); });
    }

private:
    void noteProgress()
    {
        markProgress();
        await(
            Clock::after(Settings::current().network.timeout, [this] { fail(QNetworkReply::TimeoutError); }));
    }

    void onData()
    {
        if (reply_->bytesAvailable() > kLongestBody) {
            fail(QNetworkReply::UnknownContentError);
        } else {
            noteProgress();
        }
    }

    void onFinished()
    {
        constexpr int kSuccessClass = 2;
        const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        qCDebug(httpLog) << "finished" << reply_.data() << status << reply_->error();
        if (reply_->error() != QNetworkReply::NoError) {
            fail(reply_->error());
        } else if (status / 100 != kSuccessClass) {
            fail(QNetworkReply::ProtocolFailure);
        } else {
            complete(reply_->readAll());
        }
    }

    void fail(QNetworkReply::NetworkError error)
    {
        if (reply_) {
            qCInfo(httpLog) << error << Activity::nameOf(reply_->url());
        }
        complete(std::nullopt);
    }

    void onFinish() override
    {
        Operation::onFinish();
        if (reply_) {
            QObject::disconnect(reply_, &QNetworkReply::metaDataChanged, reply_, nullptr);
            QObject::disconnect(reply_, &QNetworkReply::readyRead, reply_, nullptr);
            QObject::disconnect(reply_, &QNetworkReply::finished, reply_, nullptr);
            qCDebug(httpLog) << "let go" << reply_.data();
            reply_->abort();
            reply_->deleteLater();
        }
        manager_.reset();
    }

    std::optional<Managers::Lease> manager_;
    QPointer<QNetworkReply> reply_;
};

Subscription refuse(Answer answer)
{
    qCInfo(httpLog) << "Refused an address that is not http or https";
    return Clock::soon([answer = std::move(answer)] { answer(std::nullopt); });
}

} // namespace

Subscription get(const QString& address, Answer answer)
{
    if (!WebAddress::isWeb(address)) {
        return refuse(std::move(answer));
    }
    const QNetworkRequest request((QUrl(address)));
    Managers::Lease manager = Network::api().reads.take();
    QNetworkReply* reply = manager->get(request);
    return Subscription(std::make_shared<Request>(std::move(answer), std::move(manager), reply));
}

Subscription post(const QString& address, const Parameters& form, Answer answer)
{
    if (!WebAddress::isWeb(address)) {
        return refuse(std::move(answer));
    }
    auto* body = new OneTimeBody(WebAddress::query(form).toLatin1());
    QNetworkRequest request((QUrl(address)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    request.setHeader(QNetworkRequest::ContentLengthHeader, body->bytesAvailable());
    request.setRawHeader("Connection", "close");
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    Managers::Lease manager = Network::api().posts.take();
    QNetworkReply* reply = manager->post(request, body);
    body->setParent(reply);
    return Subscription(std::make_shared<Request>(std::move(answer), std::move(manager), reply));
}

} // namespace korvessa::Http
