/*
 * Turns an XML document into a tree of elements and finds descendants by path. Parsing keeps a
 * stack of the open elements, and each one is moved into its parent when its end tag comes.
 */
#include "platform/io/Xml.h"

#include <QXmlStreamReader>

namespace korvessa {

std::optional<XmlElement> XmlElement::parse(const QByteArray& document)
{
    constexpr int kDeepest = 100;

    QXmlStreamReader reader(document);
    // A nameless element at the bottom collects the root, so the stack is back at one when every
    // tag is closed. It counts towards kDeepest: 99 nested elements pass, and the hundredth makes
    // 101 entries and ends the loop.
    QList<XmlElement> open{XmlElement()};
    while (!reader.atEnd() && open.size() <= kDeepest) {
        reader.readNext();
        if (reader.isStartElement()) {
            XmlElement& element = open.emplaceBack();
            element.name_ = reader.name().toString();
            for (const QXmlStreamAttribute& attribute : reader.attributes()) {
                element.attributes_.insert(attribute.name().toString(), attribute.value().toString());
            }
        } else if (reader.isCharacters()) {
            open.last().text_ += reader.text();
        } else if (reader.isEndElement() && open.size() > 1) {
            XmlElement element = open.takeLast();
            element.text_ = element.text_.trimmed();
            open.last().children_.append(std::move(element));
        }
    }
    if (reader.hasError() || open.size() != 1 || open.first().children_.isEmpty()) {
        return std::nullopt;
    }
    return open.first().children_.first();
}

QList<XmlElement> XmlElement::all(const QString& path) const
{
    const QString step = path.section('/', 0, 0);
    const QString rest = path.section('/', 1);
    QList<XmlElement> found;
    // For "ngbs/ngb", every child "ngbs" is searched for "ngb", not just the first.
    for (const XmlElement& child : children_) {
        if (child.name_ == step) {
            found += rest.isEmpty() ? QList<XmlElement>{child} : child.all(rest);
        }
    }
    return found;
}

} // namespace korvessa
