/*
 * Holds an answer as plain data, with a factory for each usual kind that sets the matching content
 * type and encodes text as UTF-8. A handler passes it to an exchange, which copies the parts into
 * the library's response.
 */
#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QString>

#include <optional>

namespace korvessa::demo {

inline constexpr int kOk = 200;
inline constexpr int kFound = 302;
inline constexpr int kBadRequest = 400;
inline constexpr int kUnauthorized = 401;
inline constexpr int kForbidden = 403;
inline constexpr int kNotFound = 404;

struct Response {
    static Response text(const QString& text, int status = kOk)
    {
        return {status, "text/plain; charset=utf-8", text.toUtf8(), {}};
    }
    static Response html(const QString& page, int status = kOk)
    {
        return {status, "text/html; charset=utf-8", page.toUtf8(), {}};
    }
    static Response json(const QJsonDocument& document, int status = kOk)
    {
        return {status, "application/json; charset=utf-8", document.toJson(QJsonDocument::Compact), {}};
    }
    static Response json(const QJsonObject& object, int status = kOk)
    {
        return json(QJsonDocument(object), status);
    }
    static Response redirect(const QString& address)
    {
        // The address goes out as it stands, so it must already be percent-encoded.
        return {kFound, "text/plain", {}, {{"Location", address.toUtf8()}}};
    }

    int status = kOk;
    QByteArray contentType;
    QByteArray body;
    // One value per name, so a header cannot be repeated.
    QMap<QByteArray, QByteArray> headers;
};

/// What a service says to a request: nothing when the address is not one of its own.
using Answer = std::optional<Response>;

} // namespace korvessa::demo
