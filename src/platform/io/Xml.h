#pragma once

#include <QList>
#include <QMap>
#include <QString>

#include <optional>

namespace korvessa {

/// An element of an XML document. A path names descendants step by step, as in "ngbs/ngb".
/// Whatever is missing reads as empty.
class XmlElement {
public:
    /// The root element; nothing when the document is not well-formed or is nested absurdly deep.
    static std::optional<XmlElement> parse(const QByteArray& document);

    /// The element's own text and CDATA sections, without the white space around them.
    const QString& text() const { return text_; }
    QString attribute(const QString& name) const { return attributes_.value(name); }

    /// Every element at `path`, in document order.
    QList<XmlElement> all(const QString& path) const;
    XmlElement first(const QString& path) const { return all(path).value(0); }
    QString textOf(const QString& path) const { return first(path).text(); }

private:
    QString name_;
    QString text_;
    QMap<QString, QString> attributes_;
    QList<XmlElement> children_;
};

} // namespace korvessa
