#pragma once

#include <QByteArray>
#include <QMultiMap>
#include <QString>
#include <QStringList>

namespace korvessa {

/// One request as the demo server received it.
struct DemoRequest {
    QString method;
    /// Path and query exactly as sent, still percent-encoded.
    QString target;
    /// The decoded parameters of the query and, for a POST, of the form body.
    QMultiMap<QString, QString> params;
    QByteArray body;
    QString host;
    QString cookie;

    /// The target without its query, still percent-encoded.
    [[nodiscard]] QString path() const { return target.section('?', 0, 0); }
    /// The decoded segments of the path, without empty ones.
    [[nodiscard]] QStringList segments() const;
    /// Empty when the parameter is absent.
    [[nodiscard]] QString param(const QString& name) const { return params.value(name); }

    /// Adds the pairs of a query or form body to `params`. As in any form, "+" stands for a blank.
    void addParams(const QByteArray& encoded);
};

} // namespace korvessa
