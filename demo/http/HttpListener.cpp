/*
 * Serves HTTP on loopback with the library's parser but its own threads and socket handling. Each
 * accepted connection runs `process_and_close_socket` in a thread of its own, which registers the
 * socket, lets the library read one request and hands it to the handler as an exchange. The answer
 * is written after the handler returns; without one the socket is shut down. The set of open
 * sockets lets `close` cut the connections before it waits for their threads.
 */
#include "demo/http/HttpListener.h"

#include <httplib.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <future>
#include <list>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

namespace korvessa::demo {

Q_LOGGING_CATEGORY(listenerLog, "korvessa.demo.http", QtWarningMsg)

namespace {

constexpr auto kLoopback = "127.0.0.1";
/// How long a connection may stay silent before the server gives up on it. The library's own limit of five
/// seconds drops, without a word, a connection whose request has not arrived by then; under load a client
/// has taken nearly that long between opening a connection and sending on it, and a request sent after the
/// drop is never answered.
constexpr std::chrono::seconds kLongestSilence{60};

class ThreadPerConnection : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> task) override
    {
        // Drops the finished tasks, so that the list does not grow with each connection; a wait of
        // zero only asks.
        running_.remove_if([](const std::future<void>& connection) {
            return connection.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        running_.push_back(std::async(std::launch::async, std::move(task)));
    }
    // A future from `std::async` waits in its destructor for its task, so clearing the list joins
    // every connection's thread.
    void shutdown() override { running_.clear(); }

private:
    std::list<std::future<void>> running_;
};

/// Plain blocking reads and writes, which end as soon as the socket is shut down.
class SocketStream : public httplib::Stream {
public:
    explicit SocketStream(int socket) : socket_(socket) {}

    [[nodiscard]] bool is_readable() const override { return true; }
    [[nodiscard]] bool is_writable() const override { return true; }
    ssize_t read(char* data, size_t size) override { return ::recv(socket_, data, size, 0); }
    ssize_t write(const char* data, size_t size) override
    {
        // Without the flag, writing to a client that has hung up would raise SIGPIPE and by
        // default end the process.
        return ::send(socket_, data, size, MSG_NOSIGNAL);
    }
    void get_remote_ip_and_port(std::string& ip, int& /*port*/) const override { ip = kLoopback; }
    void get_local_ip_and_port(std::string& ip, int& /*port*/) const override { ip = kLoopback; }
    [[nodiscard]] socket_t socket() const override { return socket_; }

private:
    int socket_;
};

DemoRequest decoded(const httplib::Request& raw)
{
    DemoRequest request;
    request.method = QString::fromStdString(raw.method);
    request.target = QString::fromStdString(raw.target);
    request.body = QByteArray::fromStdString(raw.body);
    request.host = QString::fromStdString(raw.get_header_value("Host"));
    request.cookie = QString::fromStdString(raw.get_header_value("Cookie"));
    // Everything after the first question mark: "/a?b=1?2" gives "b=1?2", and a target without one
    // gives nothing.
    request.addParams(request.target.section('?', 1).toUtf8());
    request.addParams(request.body);
    return request;
}

class SocketExchange : public Exchange {
public:
    SocketExchange(int socket, const httplib::Request& request, httplib::Response& response)
        : socket_(socket), request_(decoded(request)), response_(&response)
    {
    }

    [[nodiscard]] const DemoRequest& request() const override { return request_; }

    [[nodiscard]] bool isAbandoned() const override
    {
        // Asks without waiting. Besides the client's hang-up, `poll` reports errors and a full
        // shutdown unasked, so the one made by `close` counts too.
        pollfd watch{.fd = socket_, .events = POLLRDHUP, .revents = 0};
        return ::poll(&watch, 1, 0) > 0;
    }

    void send(const Response& response) override
    {
        setHead(response);
        response_->set_content(response.body.toStdString(), response.contentType.toStdString());
    }

    void sendHalf(const Response& response) override
    {
        setHead(response);
        // Announces the full length, sends half and then fails: of 10 bytes 5 arrive. An empty
        // body is announced as 1 byte, so that it falls short as well. The half is captured by
        // value because the library asks for it after the handler has returned.
        const QByteArray half = response.body.left(response.body.size() / 2);
        const auto announced = static_cast<size_t>(std::max<qsizetype>(response.body.size(), 1));
        response_->set_content_provider(announced, response.contentType.toStdString(),
                                        [half](size_t, size_t, httplib::DataSink& sink) {
                                            sink.write(half.constData(), static_cast<size_t>(half.size()));
                                            return false;
                                        });
    }

    void dropIfUnanswered() const
    {
        // Must run before the library writes its response, or the client would get a default
        // answer instead of a cut connection.
        if (!isAnswered_) {
            ::shutdown(socket_, SHUT_RDWR);
        }
    }

private:
    void setHead(const Response& response)
    {
        isAnswered_ = true;
        response_->status = response.status;
        for (const auto& [name, value] : response.headers.asKeyValueRange()) {
            response_->set_header(name.toStdString(), value.toStdString());
        }
    }

    int socket_;
    DemoRequest request_;
    httplib::Response* response_;
    bool isAnswered_ = false;
};

} // namespace

class HttpListener::Server : public httplib::Server {
public:
    explicit Server(int port) : port_(port)
    {
        new_task_queue = [] { return std::make_unique<ThreadPerConnection>().release(); };
        set_tcp_nodelay(true);
        set_read_timeout(kLongestSilence);
        set_write_timeout(kLongestSilence);
        // The library's own options would let two servers share a port.
        set_socket_options([](int socket) {
            // Allows a port on which closed connections still linger, but not one that another
            // socket listens on.
            const int on = 1;
            ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
        // For port 0 the system chooses, and a failure leaves a negative `port_`; any other port
        // is bound in the check below.
        if (port == 0) {
            port_ = bind_to_any_port(kLoopback);
        }
        if (port_ <= 0 || (port != 0 && !bind_to_port(kLoopback, port))) {
            throw std::runtime_error("cannot listen on port " + std::to_string(port));
        }
        // The library's backlog of five is less than one page's burst of picture loads.
        ::listen(svr_sock_, SOMAXCONN);
    }

    [[nodiscard]] int port() const { return port_; }

    void start(HttpListener::Handler handler)
    {
        const auto serve = [handler = std::move(handler)](const httplib::Request& in,
                                                          httplib::Response& out) {
            SocketExchange exchange(threadSocket(), in, out);
            qCDebug(listenerLog) << "request on" << threadSocket() << in.method.c_str() << in.path.c_str();
            handler(exchange);
            qCDebug(listenerLog) << "handled on" << threadSocket() << "with" << out.status;
            exchange.dropIfUnanswered();
        };
        // Only a routed request has its body read; the others skip the routing's slow pattern match.
        Post(R"([\s\S]*)", serve);
        set_pre_routing_handler([serve](const httplib::Request& in, httplib::Response& out) {
            if (in.method == "POST") {
                return HandlerResponse::Unhandled;
            }
            serve(in, out);
            return HandlerResponse::Handled;
        });
        acceptor_ = std::jthread([this] { listen_after_bind(); });
        // `stop` does nothing to a server that is not yet running, so a `close` that came too
        // early would wait for the acceptor for ever.
        while (!is_running()) {
            std::this_thread::yield();
        }
    }

    void close()
    {
        stop();
        {
            // Sockets admitted before this are shut down here, and later ones are turned away by
            // `admit`. The lock must be free again before the wait below, since each connection's
            // thread takes it to leave.
            const std::scoped_lock lock(mutex_);
            isClosing_ = true;
            for (const int socket : sockets_) {
                ::shutdown(socket, SHUT_RDWR);
            }
        }
        // Joins the accepting thread, which itself waits for the connection threads through the
        // task queue's `shutdown`.
        acceptor_ = {};
    }

private:
    /// The connection that the calling thread serves.
    static int& threadSocket()
    {
        thread_local int socket = -1;
        return socket;
    }

    bool process_and_close_socket(socket_t socket) override
    {
        qCDebug(listenerLog) << "accepted" << socket;
        if (admit(socket)) {
            threadSocket() = socket;
            SocketStream stream(socket);
            bool isClosed = false;
            // Compressing an answer takes far longer than sending it over loopback.
            process_request(stream, true, isClosed,
                            [](httplib::Request& in) { in.headers.erase("Accept-Encoding"); });
        }
        qCDebug(listenerLog) << "closing" << socket;
        // The number leaves the set before the socket is closed: the system may reuse it at once,
        // and `close` must not shut down somebody else's socket.
        const std::scoped_lock lock(mutex_);
        sockets_.erase(socket);
        ::shutdown(socket, SHUT_RDWR);
        return ::close(socket) == 0;
    }

    bool admit(int socket)
    {
        const std::scoped_lock lock(mutex_);
        sockets_.insert(socket);
        return !isClosing_;
    }

    int port_;
    std::mutex mutex_;
    std::set<int> sockets_;
    bool isClosing_ = false;
    std::jthread acceptor_;
};

HttpListener::HttpListener(int port) : server_(std::make_unique<Server>(port)) {}

HttpListener::~HttpListener()
{
    // Done while the `Server` is still whole, because connection threads use its members and its
    // overridden method.
    server_->close();
}

QString HttpListener::origin() const
{
    return QString("http://%1:%2").arg(kLoopback).arg(server_->port());
}

void HttpListener::start(Handler handler)
{
    server_->start(std::move(handler));
}

} // namespace korvessa::demo
