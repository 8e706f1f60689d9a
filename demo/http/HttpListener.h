#pragma once

#include "demo/http/DemoRequest.h"
#include "demo/http/Response.h"

#include <QLoggingCategory>

#include <functional>
#include <memory>

namespace korvessa::demo {

/// Each connection's acceptance, request, answer and close, and each fault met; quiet unless enabled.
Q_DECLARE_LOGGING_CATEGORY(listenerLog)

/// One request and the means to answer it, well or badly. Without an answer the connection is dropped.
class Exchange {
public:
    virtual ~Exchange() = default;

    [[nodiscard]] virtual const DemoRequest& request() const = 0;
    /// True once the client has hung up or the listener is closing.
    [[nodiscard]] virtual bool isAbandoned() const = 0;
    virtual void send(const Response& response) = 0;
    virtual void sendHalf(const Response& response) = 0;
};

/// HTTP on a loopback port. Each connection carries one request and has a thread to itself, so a handler may
/// wait for as long as it likes without keeping anybody else waiting.
class HttpListener {
public:
    using Handler = std::function<void(Exchange&)>;

    /// Takes the port (0 for any free one), or throws `std::runtime_error`.
    explicit HttpListener(int port);
    /// Cuts every connection and waits for the handlers to return.
    ~HttpListener();
    HttpListener(const HttpListener&) = delete;
    HttpListener& operator=(const HttpListener&) = delete;

    [[nodiscard]] QString origin() const;
    /// Begins to serve. Call it once.
    void start(Handler handler);

private:
    class Server;
    std::unique_ptr<Server> server_;
};

} // namespace korvessa::demo
