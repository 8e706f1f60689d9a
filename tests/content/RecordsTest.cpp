/*
 * Checks how the content records are read from the services' JSON and written back, together with
 * the date forms around them. A record is built from a JSON object and serialize() returns a form
 * that remembers the order of its keys. Turning that form into a QJsonObject sorts the keys, so
 * tests about order look at keys() or the JSON text, and tests about values may use the object.
 * Wrong or absent input is expected to give empty fields or an invalid date and not an error.
 */
#include "content/util/DateText.h"
#include "content/vo/Article.h"
#include "content/vo/Athlete.h"
#include "content/vo/Factory.h"
#include "content/vo/GalleryMedia.h"
#include "content/vo/LightweightAthlete.h"
#include "content/vo/LightweightItem.h"
#include "content/vo/NGB.h"
#include "platform/io/Json.h"
#include "support/Testing.h"

namespace korvessa {
namespace {

TEST(Factory, ReadsTheServicesDates)
{
    // An offset is added to the moment and the result is still read as UTC: 04:00 with -0400
    // becomes 00:00, and with +0530 it becomes 09:30. A leading minus belongs to the number, as in
    // the 1960 case. Twenty digits do not fit into 64 bits, and an offset needs four digits, so
    // both of those give no date.
    const std::pair<const char*, const char*> cases[] = {
        {"/Date(1341460800000)/", "2012-07-05T04:00:00Z"},
        {"/Date(1341460800000-0400)/", "2012-07-05T00:00:00Z"},
        {"/Date(1341460800000+0530)/", "2012-07-05T09:30:00Z"},
        {"/Date(-315619200000)/", "1960-01-01T00:00:00Z"},
        {"1341460800000-0400", "2012-07-05T00:00:00Z"},
        {"/Date(99999999999999999999)/", ""},
        {"/Date(12-04)/", ""},
        {"Thu Jun 21 2012", ""},
    };
    for (const auto& [text, expected] : cases) {
        // An invalid date prints as an empty text, which is what the empty expectations stand for.
        EXPECT_EQ(Factory::convertStringToDate(text).toString(Qt::ISODate), expected) << text;
    }
}

TEST(Records, ReadBackWhatTheyWrite)
{
    const Athlete athlete = Athlete::deserialize(Json::parse(R"({"ID": "a", "Birthday": "/Date(-1000+0100)/",
        "Tags": "Swimming, Relay,Medley", "NGB": {"ID": "n", "Title": "Swimming"}, "SolaraYears": [2008],
        "GalleryImages": [{"ItemId": "m", "HTML5URI": "http://v", "IsVideo": true}]})")
                                                     .toObject());
    const Athlete again = Athlete::deserialize(athlete.serialize().toObject());

    // Tags are split at a comma followed by a space, so "Relay,Medley" remains one tag.
    EXPECT_EQ(again.tags, (QStringList{"Swimming", "Relay,Medley"}));
    // The offset of one hour is added to the stored number: -1000 + 3,600,000 = 3,599,000
    // milliseconds.
    EXPECT_EQ(again.birthday.toMSecsSinceEpoch(), 3'599'000);
    EXPECT_EQ(again.ngb.title, "Swimming");
    EXPECT_EQ(again.galleryImages.value(0).videoURL, "http://v");
    EXPECT_EQ(again.serialize().toJson(), athlete.serialize().toJson());

    NGB sport;
    // Twelve handles give the keys "0" to "11". Sorted as text, "10" and "11" would come before
    // "2", so reading them back in order has to go by number.
    sport.twitterHandles = QString("a b c d e f g h i j k l").split(' ');
    EXPECT_EQ(sport.serialize().toObject()["twitterHandles"].toObject()["10"].toString(), "k");
    EXPECT_EQ(NGB::deserialize(sport.serialize().toObject()).twitterHandles, sport.twitterHandles);
}

TEST(Records, WriteTheirKeysInTheServicesOrder)
{
    const std::pair<Serialized, QString> cases[] = {
        {LightweightItem().serialize(), "ID Title ItemType"},
        {LightweightAthlete().serialize(),
         "ID AthleteStatus AthleteType FirstName ImageURL LastName NGB QualificationDate"},
        {Athlete().serialize(), "ID AthleteStatus AthleteType BirthCity BirthStateOrCountry Birthday "
                                "ExternalLink FacebookPage FirstName "
                                "GalleryImages HeadshotURL HomeCity HomeStateOrCountry LastName NGB "
                                "SolaraEvents SolaraYears OpenGraphID "
                                "PictureURL QualificationDate Tags Text Title TwitterHandle WebsiteURL"},
        {Article().serialize(), "ID Author GalleryImages HasVideo _300x125ImageURL _300x250ImageURL "
                                "_300x375ImageURL _600x375ImageURL "
                                "OpenGraphID PublishDateTime Sponsor Tags Text Title UpdatedDate WebsiteURL"},
        {GalleryMedia().serialize(),
         "ItemId Description ImageURL Tags ThumbnailURI Title UpdatedDate HTML5URI IsVideo"},
        {NGB().serialize(), "id title facebookPage twitterHandles website parasolara description procedures"},
    };
    for (const auto& [serialized, keys] : cases) {
        // keys() gives the order of writing. A QJsonObject would return the names sorted and could
        // not show a change of order.
        EXPECT_EQ(serialized.keys().join(' '), keys);
    }

    // Nested records and numbered handles keep their order in the text too.
    const Athlete athlete(
        Json::parse(R"({"GalleryImages": [{"ItemId": "m"}], "NGB": {"ID": "n"}})").toObject());
    EXPECT_THAT(athlete.serialize().toJson().toStdString(),
                testing::HasSubstr(R"("GalleryImages":[{"ItemId":"m","Description":"",)"));
    EXPECT_THAT(athlete.serialize().toJson().toStdString(),
                testing::HasSubstr(R"("NGB":{"ID":"n","Title":"","ItemType":""})"));
    // Eleven handles are the fewest that reach a key of two digits, where "10" must follow "9" and
    // not "1".
    NGB sport;
    sport.twitterHandles = QString("a b c d e f g h i j k").split(' ');
    EXPECT_THAT(sport.serialize().toJson().toStdString(), testing::HasSubstr(R"("9":"j","10":"k"})"));
}

TEST(Records, TextFormsNameTheRecordAndListItsMembers)
{
    // Nested values appear as JSON text, a missing date as null and empty fields with nothing
    // after the equals sign. In the article case, section 11 is the twelfth member, Tags, whose
    // single string has become a list.
    const std::pair<QString, const char*> cases[] = {
        {LightweightItem(QJsonObject{{"ID", "n"}, {"Title", "Judo"}}).toString(),
         "[LightweightItem] ID=n; Title=Judo; ItemType="},
        {NGB(QJsonObject{
                 {"id", "n"}, {"twitterHandles", QJsonObject{{"0", "ArvJudo"}}}, {"parasolara", true}})
             .toString(),
         "[NGB] id=n; title=; facebookPage=; twitterHandles={\"0\":\"ArvJudo\"}; website=; parasolara=true; "
         "description=; procedures="},
        {LightweightAthlete(QJsonObject{{"ID", "a"}, {"NGB", QJsonObject{{"ID", "n"}}}}).toString(),
         "[LightWeightAthlete] ID=a; AthleteStatus=; AthleteType=; FirstName=; ImageURL=; LastName=; "
         "NGB={\"ID\":\"n\",\"Title\":\"\",\"ItemType\":\"\"}; QualificationDate=null"},
        {GalleryMedia(QJsonObject{{"ItemId", "m"}, {"IsVideo", true}}).toString().section("; ", 0, 0),
         "[GalleryMedia] ItemId=m"},
        {Article(QJsonObject{{"ID", "r"}, {"Tags", "Judo"}}).toString().section("; ", 11, 11),
         "Tags=[\"Judo\"]"},
        {Athlete(QJsonObject{{"ID", "a"}}).toString().section("; ", 0, 0), "[Athlete] ID=a"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(text, expected);
    }
}

TEST(Records, OneMadeWithoutAnObjectIsTheOneAnEmptyObjectGives)
{
    // The record's type is deduced from the argument, so one lambda serves the six kinds. It
    // compares default members with what reading an empty object sets, two paths that could drift
    // apart when a field is added.
    const auto expectSame = []<class Record>(const Record& empty) {
        EXPECT_EQ(empty.serialize().toJson(), Record(QJsonObject()).serialize().toJson())
            << empty.toString().toStdString();
    };
    expectSame(Article());
    expectSame(Athlete());
    expectSame(GalleryMedia());
    expectSame(LightweightAthlete());
    expectSame(LightweightItem());
    expectSame(NGB());
}

TEST(Records, NullsAndWrongTypesGiveEmptyFields)
{
    const QJsonObject empty = Article().serialize().toObject();
    for (const QJsonValue& wrong : {QJsonValue(), QJsonValue(7), QJsonValue(QJsonObject{{"a", 1}})}) {
        QJsonObject json;
        // The keys come from the record itself, so a new field is covered without a change here.
        // Every key gets null, then a number, then an object, and each round must give the article
        // that was never filled.
        for (const QString& key : empty.keys()) {
            json[key] = wrong;
        }
        EXPECT_EQ(Article::deserialize(json).serialize().toObject(), empty);
    }
}

TEST(DateText, WritesAndReadsTheAppsForms)
{
    // The texts are compared whole, including the space before the comma after the 6, which is
    // absent after the 21.
    EXPECT_EQ(DateText::of(QDate(2012, 6, 6)), "Wed Jun 6 , 2012");
    // Converting to UTC keeps the expected day the same in whatever time zone the tests run.
    EXPECT_EQ(DateText::of(testMoment().toUTC()), "Thu Jun 21, 2012");
    EXPECT_EQ(DateText::of(QDateTime()), "");
    EXPECT_EQ(Factory::convertDateToURL({2012, 7, 5}), "07.5.2012");

    // A text without a time means the start of that day in local time, and white space around the
    // text is ignored.
    EXPECT_EQ(DateText::parse("Tue May 01 2012"), QDate(2012, 5, 1).startOfDay());
    EXPECT_EQ(DateText::parse(" Thu Jun 21 2012 13:29:00\n"), QDateTime({2012, 6, 21}, {13, 29}));
    // The 31st of June has the right form but does not exist, and "noon" is no time of day, so
    // neither is read in part.
    for (const char* unreadable : {"", "soon", "Thu Jun 31 2012", "Thu Jun 21 2012 noon"}) {
        EXPECT_FALSE(DateText::parse(unreadable).isValid()) << unreadable;
    }

    // The 29th of February exists in 2012 as well, so changing the year keeps the day. One minute
    // before midnight, it must still be the clock's own day.
    const ManualClock clock({{2028, 2, 29}, {23, 59}});
    EXPECT_EQ(DateText::todayInGamesYear(), QDate(2012, 2, 29));
}

} // namespace
} // namespace korvessa
