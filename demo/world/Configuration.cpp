#include "demo/world/Configuration.h"

#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <QMultiHash>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <stdexcept>

namespace korvessa::demo {
namespace {

constexpr auto kPackagedCopy = ":/assets/data/xml/config.xml";
constexpr auto kSiteOrigin = "http://www.teamarvania.example";

using Fields = QMultiHash<QString, QString>;

/// The texts of the current element's children, by name; those of `tweets` count as its own.
Fields readFields(QXmlStreamReader& xml)
{
    Fields fields;
    while (xml.readNextStartElement()) {
        const QString name = xml.name().toString();
        if (name != "tweets") {
            fields.insert(name, xml.readElementText());
            continue;
        }
        while (xml.readNextStartElement()) {
            fields.insert(name, xml.readElementText());
        }
    }
    return fields;
}

Day readDay(QXmlStreamReader& xml)
{
    const int countdown = xml.attributes().value("id").toInt();
    const Fields fields = readFields(xml);
    return {.countdown = countdown,
            .date = QDate::fromString(fields.value("date")),
            .image = fields.value("image"),
            .sportId = fields.value("ngb")};
}

Sport readSport(QXmlStreamReader& xml)
{
    const Fields fields = readFields(xml);
    return {.id = fields.value("id"),
            .title = fields.value("title"),
            .slug = fields.value("website").section('/', -1),
            .description = fields.value("desc"),
            .facebookName = fields.value("facebookPage").section('/', -1),
            .twitterHandles = fields.values("tweets"),
            .isParasolara = fields.value("parasolara") == "true",
            .discipline = disciplineOf(fields.value("title"))};
}

} // namespace

Configuration Configuration::load(const QString& origin)
{
    QFile file(kPackagedCopy);
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("the packaged config.xml is missing");
    }
    const QString now = QLocale::c().toString(QDateTime::currentDateTime(), "ddd MMM dd yyyy HH:mm:ss");
    QString text = QString::fromUtf8(file.readAll());
    text.replace(kSiteOrigin, origin).replace(QRegularExpression("(?<=<update_date>)[^<]*"), now);

    Configuration configuration;
    configuration.served = text.toUtf8();
    QXmlStreamReader xml(configuration.served);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (xml.name() == u"day") {
            configuration.days.push_back(readDay(xml));
        } else if (xml.name() == u"ngb") {
            configuration.sports.push_back(readSport(xml));
        } else if (xml.name() == u"events") {
            xml.skipCurrentElement();
        }
    }
    return configuration;
}

} // namespace korvessa::demo
