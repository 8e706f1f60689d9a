/*
 * Writes the demo's news, four articles for each sport, newest first. For each number it picks an
 * athlete, fills a story's blanks with that athlete's details and dates it 11 hours before the
 * previous one. A few fixed numbers are then altered into awkward cases. No clock is read, so the
 * dates are the same on every run.
 */
#include "demo/world/Newsroom.h"

#include "demo/Dice.h"
#include "demo/world/PicturePaths.h"
#include "demo/world/Stories.h"

#include <array>

namespace korvessa::demo {
namespace {

constexpr int kArticlesPerSport = 4;
constexpr qint64 kSecondsBetweenArticles = qint64{11} * 60 * 60;
/// Shares no factor with the number of sports: neighbours in the news are far apart in the list of sports.
constexpr int kSportStride = 19;

constexpr std::array kAuthors{"Hedda Lorrimer", "Paulo Stenmark", "Iris Calloway", "Benedikt Oyelaran",
                              "Siân Verhoek"};

/// Records that are legal but hard on a layout or a reader.
void makeAwkward(Article& article)
{
    // These numbers exist only when there are at least 44 sports, which give the articles 0 to
    // 175.
    switch (article.number) {
    case 170:
        article.title =
            "“Hoistara!” Relay & Medley, Épée & Sabre: Everything You Ever Wanted to Know About the "
            "Longest Day of the Games, and Quite a Lot That You Didn't";
        break;
    case 171:
        article.hasPictures = false;
        break;
    case 172:
        article.published = {};
        article.author.clear();
        break;
    case 173:
        article.tags.clear();
        break;
    case 174:
        article.text.clear();
        break;
    default:
        break;
    }
}

Article writeArticle(int number, const Athlete& subject)
{
    const Story& story = storyNumber(number);
    // The leading slash is dropped to make the address relative. The {Sport} blank is filled
    // below, together with the story's own.
    const QString picture = QString(R"(<p><img src="%1" alt="{Sport}"/></p>)")
                                .arg(scenePath(*subject.sport, number, "600x375").mid(1));
    Article article;
    article.number = number;
    article.sport = subject.sport;
    article.title = subject.fillIn(story.headline);
    article.text = subject.fillIn(story.opening + picture + story.rest);
    article.author = inTurn(kAuthors, number);
    article.tags = {subject.sport->title, subject.name(), story.topic};
    // Article 0 is the newest. Article 2 is 22 hours older, from 17:00 on 25 July.
    article.published = QDateTime({2012, 7, 26}, {15, 0}, Qt::UTC).addSecs(-number * kSecondsBetweenArticles);
    article.hasVideo = number % 2 == 0;
    // Comes last, or the fields it clears would be filled again.
    makeAwkward(article);
    return article;
}

} // namespace

QString Article::id() const
{
    // The number is padded to twelve digits to complete the UUID's form: 170 ends in
    // "000000000170".
    return QString("0e775000-2012-4000-8000-%1").arg(number, 12, 10, QChar('0'));
}

std::vector<Article> writeArticles(const std::vector<Sport>& sports)
{
    const int sportCount = static_cast<int>(sports.size());
    std::vector<Article> articles;
    // Without sports the loop never runs, which also keeps the divisions by `sportCount` from
    // meeting a zero.
    for (int number = 0; number < sportCount * kArticlesPerSport; ++number) {
        const int round = number / sportCount;
        // Each round takes a fresh block of athletes and visits it in strides. With 50 sports,
        // article 1 is about athlete 19, article 2 about 38, article 3 about 7, and article 51
        // about 69. No athlete comes up twice as long as the stride and the number of sports share
        // no factor.
        const int subject = (round * sportCount) + (number * kSportStride % sportCount);
        articles.push_back(writeArticle(number, inventAthlete(subject, sports)));
    }
    return articles;
}

} // namespace korvessa::demo
