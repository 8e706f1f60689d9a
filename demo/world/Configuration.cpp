/*
 * Prepares the configuration that the demo serves and reads its own sports and days from the same
 * text. The packaged XML is first changed as a string: links, update date and, if asked for, extra
 * days at the front. The finished bytes are then parsed once, so that what the app receives and
 * what the demo believes can't differ. The element readers each start on an opening tag and leave
 * the parser at its closing tag.
 */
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
    // The loop ends at the closing tag of the element that the caller stands on. Names may repeat,
    // hence the multi-hash.
    Fields fields;
    while (xml.readNextStartElement()) {
        const QString name = xml.name().toString();
        if (name != "tweets") {
            fields.insert(name, xml.readElementText());
            continue;
        }
        // `name` is still "tweets" here, so each child is filed under that name, whatever its own
        // tag. `values("tweets")` then collects all the accounts of a sport.
        while (xml.readNextStartElement()) {
            fields.insert(name, xml.readElementText());
        }
    }
    return fields;
}

Day readDay(QXmlStreamReader& xml)
{
    // The attribute has to be read first, because `readFields` moves the parser past the opening
    // tag.
    const int countdown = xml.attributes().value("id").toInt();
    const Fields fields = readFields(xml);
    return {.countdown = countdown,
            .date = QDate::fromString(fields.value("date")),
            .image = fields.value("image"),
            .sportId = fields.value("ngb")};
}

Sport readSport(QXmlStreamReader& xml)
{
    // The slug and the Facebook name are what follows the last slash: "/sports/rowing" gives
    // "rowing". A title without an entry among the disciplines gets the default one.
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

/// The days before the packaged copy's first, down to countdown `wanted` and from the earliest on, written as
/// the copy writes its own. Each takes the sport and account of a packaged day, in turn.
QString earlierDays(const QString& packaged, int wanted)
{
    // Captures the countdown, the date and the text on both sides of the image. The dot must match
    // line breaks, since a day spans several lines.
    static const QRegularExpression kDay(
        R"day(<landing><day id="(\d+)">\s*<date>([^<]*)</date>(.*?)<image>[^<]*</image>(.*?)</day></landing>)day",
        QRegularExpression::DotMatchesEverythingOption);
    QStringList models;
    QDate first;
    int firstCountdown = 0;
    for (auto match = kDay.globalMatch(packaged); match.hasNext();) {
        const auto day = match.next();
        if (models.isEmpty()) {
            firstCountdown = day.captured(1).toInt();
            first = QDate::fromString(day.captured(2));
        }
        // The image is cut out and a blank left in its place, so that a copied day can name its
        // own.
        models.append(day.captured(3) + "%1" + day.captured(4));
    }
    QString text;
    // With 100 wanted and a packaged first day of 98, this writes 100 and 99, dated two days and
    // one day before it. When no more days are wanted than the copy has, nothing is written.
    for (int countdown = wanted; countdown > firstCountdown && !models.isEmpty(); --countdown) {
        const QString image = QString("<image>Day%1</image>").arg(countdown);
        text += QString("<landing><day id=\"%1\">\n    <date>%2</date>")
                    .arg(countdown)
                    .arg(first.addDays(firstCountdown - countdown).toString());
        text += models.at((wanted - countdown) % models.size()).arg(image) + "</day></landing>\n  ";
    }
    return text;
}

} // namespace

Configuration Configuration::load(const QString& origin, int days)
{
    QFile file(kPackagedCopy);
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("the packaged config.xml is missing");
    }
    const QString now = QLocale::c().toString(QDateTime::currentDateTime(), "ddd MMM dd yyyy HH:mm:ss");
    QString text = QString::fromUtf8(file.readAll());
    // The lookbehind keeps the opening tag and replaces just the date after it. Links are changed
    // before days are added, so the copied days carry the new origin too.
    text.replace(kSiteOrigin, origin).replace(QRegularExpression("(?<=<update_date>)[^<]*"), now);
    if (const qsizetype firstDay = text.indexOf("<landing>"); firstDay >= 0) {
        text.insert(firstDay, earlierDays(text, days));
    }

    Configuration configuration;
    configuration.served = text.toUtf8();
    QXmlStreamReader xml(configuration.served);
    // A parse error also counts as the end, so malformed XML leaves the lists with what was read
    // up to there.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        // `readDay` consumes the whole element. The `ngb` inside a day is therefore never taken
        // for a sport by the branch below.
        if (xml.name() == u"day") {
            configuration.days.push_back(readDay(xml));
        } else if (xml.name() == u"ngb") {
            configuration.sports.push_back(readSport(xml));
        } else if (xml.name() == u"events") {
            // Skipped as a whole, so nothing inside it can be mistaken for a day or a sport.
            xml.skipCurrentElement();
        }
    }
    return configuration;
}

} // namespace korvessa::demo
