/*
 * Checks the local store through its file: what a write puts there, what a new run reads back, and
 * what remains when the file is damaged or cannot be opened. Each test has a temporary storage
 * folder, and restart() drops the singletons so that the next store() loads the file again. A file
 * prepared by hand must therefore be in place before the first store() or after a restart(). Some
 * tests compare the bytes of the file, which makes the order of the keys part of what is kept.
 */
#include "content/local/LocalData.h"

#include "content/local/SyncRecord.h"
#include "platform/io/Amf3.h"
#include "platform/io/Json.h"
#include "support/TemporaryStorage.h"
#include "support/Testing.h"

#include <QDir>

namespace korvessa {
namespace {

/// The warnings that `work` logs.
QStringList warningsOf(const std::function<void()>& work)
{
    // A message handler is a plain function pointer, so the lambda cannot capture anything. The
    // static list is how it reaches the lines, and clearing it keeps one call's warnings out of
    // the next.
    static QStringList lines;
    lines.clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
            if (type == QtWarningMsg) {
                lines << message;
            }
        });
    work();
    // The earlier handler goes back so that later messages take their usual way.
    qInstallMessageHandler(previous);
    return lines;
}

/// A synced athlete of a sport, with a first name when one is given.
LightweightAthlete athleteIn(const QString& id, const QString& sport, const QString& firstName = {})
{
    return LightweightAthlete(
        QJsonObject{{"ID", id}, {"FirstName", firstName}, {"NGB", QJsonObject{{"ID", sport}}}});
}

NGB sport(const QString& id, const QString& title = {})
{
    // Sports spell the key "id" in small letters, while athletes and their nested sport use "ID".
    return NGB(QJsonObject{{"id", id}, {"title", title}});
}

class LocalDataTest : public testing::Test {
protected:
    static LocalData& store() { return LocalData::api(); }
    static void restart() { SingletonScope::destroyAll(); }

    // Members are built in this order, so the temporary storage is in place before the path is
    // worked out.
    TemporaryStorage storage_;
    QString path_ = Files::storagePath(LocalData::kFileName);
};

TEST_F(LocalDataTest, TheFirstUseWritesTheDefaults)
{
    // Merely asking a question creates the store, and that already writes the file.
    EXPECT_FALSE(store().updated());
    EXPECT_EQ(Files::read(path_), R"({"lwAthletes":{},"athletes":{},"articles":{},"ngbs":{},"content":{},)"
                                  R"("favorites":{},"tags":{},"featuredAthlete":null,"updated":false})");
}

TEST_F(LocalDataTest, WritesMergeByIdAndOutliveTheRun)
{
    // The quote and the backslash in the id must survive being written as a JSON key and read
    // back. The second write with that id replaces the athlete, so two athletes remain and the
    // renamed one is found under rowing.
    store().writeLightweightAthletes({athleteIn("\"1\\", "", "Old"), athleteIn("2", "judo")});
    LightweightAthlete renamed = athleteIn("\"1\\", "rowing", "Zoë");
    renamed.qualificationDate = testMoment();
    store().writeLightweightAthletes({renamed});
    store().writeNGBs({sport("judo", "Judo")});
    NGB rowing = sport("rowing");
    rowing.parasolara = true;
    // This list leaves out judo, which must stay: a write adds to the stored sports instead of
    // replacing them.
    store().writeNGBs({rowing});
    store().update();
    restart();

    const auto rowers = store().getAthletesByNGB("rowing");
    ASSERT_EQ(rowers.size(), 1);
    EXPECT_EQ(rowers[0].firstName, "Zoë");
    EXPECT_EQ(rowers[0].qualificationDate, testMoment());
    EXPECT_EQ(store().getAthletes().size(), 2);
    EXPECT_EQ(store().getNGBs().size(), 2);
    EXPECT_TRUE(store().getNGB("rowing").value().parasolara);
    EXPECT_FALSE(store().getNGB("chess"));
    EXPECT_TRUE(store().updated());
}

TEST_F(LocalDataTest, RecordsAreStoredWithTheirKeysInTheirOwnOrder)
{
    // The title stands before the id here on purpose. After the store has read and written the
    // article, the id must come first.
    Files::write(path_, R"({"articles": {"r": {"Title": "Heats", "ID": "r"}}})");
    NGB judo = sport("judo", "Judo");
    judo.twitterHandles = {"ArvJudo"};
    store().writeNGBs({judo});
    store().writeLightweightAthletes({athleteIn("1", "judo", "Zoë")});
    restart();
    // Writing an empty list changes no record but saves the file again, so the text checked below
    // has been through a read as well as a write.
    store().writeNGBs({});

    const QByteArray text = Files::read(path_).value();
    EXPECT_TRUE(
        text.contains(R"("judo":{"id":"judo","title":"Judo","facebookPage":"","twitterHandles":{"0":)"
                      R"("ArvJudo"},"website":"","parasolara":false,"description":"","procedures":""})"))
        << text.toStdString();
    EXPECT_TRUE(text.contains(R"("1":{"ID":"1","AthleteStatus":"","AthleteType":"","FirstName":"Zoë",)"
                              R"("ImageURL":"","LastName":"","NGB":{"ID":"judo","Title":"","ItemType":""},)"
                              R"("QualificationDate":null})"))
        << text.toStdString();
    EXPECT_TRUE(
        text.contains(R"("articles":{"r":{"ID":"r","Author":"","GalleryImages":[],"HasVideo":false,)"))
        << text.toStdString();
    EXPECT_EQ(store().getArticle("r").value().title, "Heats");
}

TEST_F(LocalDataTest, TheAthletesOfASportKeepOneOrderInEveryRun)
{
    const auto ids = [] {
        QStringList judoka;
        for (const LightweightAthlete& athlete : store().getAthletesByNGB("judo")) {
            judoka << athlete.id;
        }
        return judoka.join(' ');
    };
    // The ids are written as "c", "a" and later "b", and come back as "a b c" both before and
    // after the restart. The order thus depends on neither the writes nor the load.
    store().writeLightweightAthletes(
        {athleteIn("c", "judo"), athleteIn("a", "judo"), athleteIn("d", "rowing")});
    store().writeLightweightAthletes({athleteIn("b", "judo")});
    const QString firstRun = ids();
    restart();

    EXPECT_EQ(firstRun, "a b c");
    EXPECT_EQ(ids(), firstRun);
    EXPECT_EQ(store().getAthletes().size(), 4);
}

TEST_F(LocalDataTest, FavouritesKeepTheirTagsUntilAnyOfThemIsDeleted)
{
    store().writeFavorite("a", {"Swimming", ""});
    store().writeFavorite("b", {"Swimming", "Trials"});
    // Deleting "a" with the tag "Swimming" removes that tag although "b" was stored with it too.
    // The empty tag is not listed either, which leaves "Trials".
    store().deleteFavorite("a", {"Swimming"});
    restart();

    EXPECT_FALSE(store().isFavorite("a"));
    EXPECT_TRUE(store().isFavorite("b"));
    EXPECT_EQ(store().getTags(), QStringList{"Trials"});
}

TEST_F(LocalDataTest, ResetDeletesTheFileButKeepsTheAthletesForThisRun)
{
    store().writeLightweightAthletes({athleteIn("1", "")});
    store().writeFavorite("a", {"Trials"});
    store().reset();

    EXPECT_FALSE(Files::exists(path_));
    EXPECT_FALSE(store().isFavorite("a"));
    // The reset clears the favourites but leaves the synced athletes in memory, with no file
    // behind them.
    EXPECT_EQ(store().getAthletes().size(), 1);
}

TEST_F(LocalDataTest, ADamagedFileGivesDefaultsForWhatCannotBeRead)
{
    struct Case {
        const char* text;
        bool keepsFavourite;
        const char* trace; ///< Empty when the file is read.
    };
    // The first text breaks off inside a key, so even its complete favourites are lost. The third
    // is a valid object whose wrong values are passed over one by one, without a warning, and its
    // favourite is kept.
    const Case cases[] = {
        {R"({"favorites": {"a": "a"}, "lwAth)", false, "COULD NOT READ LOCAL DATA unterminated string"},
        {"[]", false, "COULD NOT READ LOCAL DATA the text is no JSON object"},
        {R"({"favorites": {"a": "a"}, "lwAthletes": {"1": 5}, "ngbs": [1], "updated": "yes"})", true, ""},
    };
    for (const auto& [text, keepsFavourite, trace] : cases) {
        SCOPED_TRACE(text);
        restart();
        Files::write(path_, text);
        const QStringList warnings = warningsOf([] { store(); });
        EXPECT_EQ(warnings.isEmpty(), QString(trace).isEmpty()) << warnings.join('\n').toStdString();
        if (!warnings.isEmpty()) {
            EXPECT_TRUE(warnings.first().startsWith(trace)) << warnings.first().toStdString();
        }
        EXPECT_EQ(store().isFavorite("a"), keepsFavourite);
        EXPECT_TRUE(store().getAthletes().isEmpty() && store().getNGBs().isEmpty() && !store().updated());
        // Loading a damaged file must not overwrite it. The next write does, and then the file has
        // its nine top-level keys again.
        EXPECT_EQ(Files::read(path_), text);

        store().writeNGBs({sport("judo")});
        EXPECT_EQ(Json::parse(*Files::read(path_)).toObject().size(), 9);
    }
}

TEST_F(LocalDataTest, AFileThatCannotBeOpenedIsTracedWithTheReason)
{
    // A folder in the file's place makes opening it fail on any platform.
    QDir().mkpath(path_);
    const QStringList warnings = warningsOf([] { store(); });
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings.first().startsWith("COULD NOT READ LOCAL DATA ")) << warnings.first().toStdString();
    // A reason must follow the fixed words, so the line has to be longer than they are.
    EXPECT_GT(warnings.first().size(), QString("COULD NOT READ LOCAL DATA ").size());
    EXPECT_FALSE(store().updated());
}

TEST_F(LocalDataTest, AFailedWriteKeepsTheDataInMemory)
{
    QDir().mkpath(path_);
    // The folder blocks the write too. The change is made in memory regardless and holds for this
    // run.
    store().writeFavorite("a", {});
    EXPECT_TRUE(store().isFavorite("a"));
}

TEST_F(LocalDataTest, MediaAreSplitByTheirVideoAddress)
{
    const auto media = [](const char* id, const char* videoURL, bool isVideo) {
        return GalleryMedia(QJsonObject{{"ItemId", id}, {"HTML5URI", videoURL}, {"IsVideo", isVideo}});
    };
    QList<Article> articles(1);
    // The flags contradict the addresses to show which one decides: "photo" is flagged as a video
    // but has no address and counts as an image, while "film" is the reverse.
    articles[0].galleryImages = {media("photo", "", true), media("film", "v", false)};
    QList<Athlete> athletes(1);
    athletes[0].galleryImages = {media("portrait", "", false)};
    const auto id = [](const char* text) { return testing::Field(&GalleryMedia::id, text); };

    EXPECT_THAT(LocalData::getImages(articles, athletes), testing::ElementsAre(id("photo"), id("portrait")));
    EXPECT_THAT(LocalData::getVideos(articles, athletes), testing::ElementsAre(id("film")));
    // Either list may be left out.
    EXPECT_THAT(LocalData::getImages({}, athletes), testing::ElementsAre(id("portrait")));
    EXPECT_TRUE(LocalData::getImages().isEmpty());
    EXPECT_TRUE(LocalData::getVideos().isEmpty());
}

TEST_F(LocalDataTest, TheSyncRecordHoldsTodayInTheYearOfTheGames)
{
    // The clock stands at 21 June 2013, a Friday. The record keeps that weekday and changes just
    // the year, although 21 June 2012 was a Thursday.
    const ManualClock clock(testMoment().addYears(1));
    SyncRecord::write();
    EXPECT_EQ(Files::read(Files::storagePath(SyncRecord::kFileName)),
              Amf3::encode({{"updatedDate", "Fri Jun 21 2012"}}));
}

} // namespace
} // namespace korvessa
