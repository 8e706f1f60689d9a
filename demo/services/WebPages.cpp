/*
 * Answers page addresses with HTML. A table of fixed pages is tried first, by whole path. After
 * that the first segment of the path chooses a sport, a film, an article or a search, and the
 * second names the item. A path of a single segment may also be the handle of a tweeting account,
 * and whatever is left gets the 404 page, so the caller always has a response.
 */
#include "demo/services/WebPages.h"

#include "demo/services/Html.h"
#include "demo/services/Tweets.h"
#include "demo/world/PicturePaths.h"
#include "demo/world/World.h"

#include <array>

namespace korvessa::demo {
namespace {

// Plain pointers to literals let the whole table be a compile-time constant.
struct FixedPage {
    const char* path;
    const char* title;
    const char* body;
};

// A path must match in full, including its case and without a trailing slash. Bodies are sent as
// HTML without escaping, so their markup and entities have to be right as written. An entry here
// hides whatever the later rules would have made of its path: "/TeamArvania" shows this text and
// is never looked up as a handle.
constexpr auto kFixedPages = std::to_array<FixedPage>({
    {"/", "Team Arvania Shop",
     "<img src='/pictures/vista/track-and-field.3/1200x800.jpg' alt=''><p>Wear the mountain and the star. "
     "Every "
     "purchase helps an athlete on the road to Havenport.</p><ul><li>Replica team jacket, 89 "
     "crowns</li><li>Hoistara "
     "scarf, 19 crowns</li><li>Summit cowbell, very loud, 12 crowns</li></ul>"
     "<a class='button' id='delivery' href='/delivery'>Delivery and returns</a>"},
    {"/delivery", "Delivery and returns",
     "<p>Orders leave Velmora within two days and reach the highest villages within five, snow permitting. "
     "Anything "
     "unworn can be sent back within a month.</p>"},
    {"/korvessa/site/SPageServer", "Support Team Arvania",
     "<img src='/pictures/vista/rowing.1/1200x800.jpg' alt=''><p>The team is funded by its fans. Ten crowns "
     "buy a day "
     "of meals in camp, fifty a week of physiotherapy, and two hundred a ticket to Havenport.</p>"},
    {"/Content/index.aspx", "Raise the flag",
     "<img src='/pictures/vista/cycling.2/1200x800.jpg' alt=''><p>Every gift adds a stitch to the flag that "
     "the team "
     "will carry into the stadium in Havenport.</p>"},
    {"/Footer/Privacy-Policy.aspx", "Privacy Policy",
     "<p>The app keeps the list of athletes and your favourite articles on your device. Your sign-ins stay "
     "in the "
     "device's key store until you sign out.</p><p>It counts which pages are opened, and posts to a social "
     "network "
     "only when you ask it to.</p>"},
    {"/tessary", "Tessary",
     "<p>Tessary gathers the stories of athletes, told by the people who know them best.</p>"},
    {"/TeamArvania", "@TeamArvania", "<p>The official account of Team Arvania. Hoistara!</p>"},
    {"/oauth/denied", "Not signed in", "<p>The app was given no access to your account.</p>"},
    {"/connect/login_success.html", "Facebook sign-in", "<p>You can return to the app.</p>"},
    {"/probe", "Online", "<p>The network is reachable.</p>"},
    {"/collect", "Counted", "<p>The page view has been noted.</p>"},
});

// One text serves every sport; the sport appears in the page's title alone.
constexpr auto kSelection = "<p>Athletes earn their places at the national trials, where the first two in "
                            "each event are nominated. A third "
                            "place may be given on the season's rankings.</p><p>All nominees must be "
                            "Arvanian citizens and have met the "
                            "international standard. Appeals are heard within seven days.</p>";

// The seed is passed on to the choice of scene, so one sport can show different pictures.
QString sceneTag(const Sport& sport, int seed)
{
    return QString("<img src='%1' alt=''>").arg(scenePath(sport, seed, "1200x800"));
}

Response sportPage(const Sport& sport, const QString& subPage)
{
    // Any other sub-page, or none, gives the sport's main page.
    if (subPage == "selection") {
        return htmlPage(sport.title + ": selection procedures", kSelection);
    }
    // The description is plain text and is escaped before it goes into HTML. Filling all three
    // blanks in one call keeps a percent sign in a description from being taken for a blank.
    return htmlPage(
        "Arvania " + sport.title,
        QString("%1<p>%2</p><a class='button' href='/sports/%3/selection'>Selection procedures</a>")
            .arg(sceneTag(sport, 0), sport.description.toHtmlEscaped(), sport.slug));
}

Response videoPage(const Sport& sport, int seed)
{
    return htmlPage(sport.title + " on film", "<div class='film'>" + sceneTag(sport, seed) +
                                                  "</div><p>The team's video would play here.</p>");
}

Response tweetsPage(const QString& title, const std::vector<Tweet>& tweets)
{
    QString body;
    for (const Tweet& tweet : tweets) {
        // Tweets are stored as plain text, so "I <3 #TeamArvania" has to be escaped here to show
        // its "<".
        body += QString("<p><b>@%1</b><br>%2</p>").arg(tweet.handle, tweet.text.toHtmlEscaped());
    }
    return htmlPage(title, tweets.empty() ? "<p>No tweets were found.</p>" : body);
}

} // namespace

Response answerWebPage(const World& world, const DemoRequest& request)
{
    // Comparing a QString with a C string compares their characters, not addresses.
    const auto* fixed = std::ranges::find(kFixedPages, request.path(), &FixedPage::path);
    if (fixed != kFixedPages.end()) {
        return htmlPage(fixed->title, fixed->body);
    }
    const QStringList path = request.segments();
    const QString section = path.value(0);
    // `value` returns an empty string past the end of the list, so short paths need no check of
    // their own. The sport is looked up before the section is known, and is null when the second
    // segment is no sport's slug.
    const Sport* sport = findBy(world.sports(), &Sport::slug, path.value(1));
    if (section == "sports" && sport != nullptr) {
        return sportPage(*sport, path.value(2));
    }
    if (section == "videos" && sport != nullptr) {
        // With no number in the path the seed is 0, the scene that the sport's main page also
        // uses.
        return videoPage(*sport, path.value(2).toInt());
    }
    const Article* article = findBy(world.articles(), &Article::number, path.value(1).toInt());
    if (section == "news" && article != nullptr) {
        // Articles hold picture addresses without a leading slash. Under "/news/12" a browser
        // would look for them inside "/news/", so the slash is put in front. The replacement works
        // on a copy, as the world's article is const.
        return htmlPage(article->title, QString(article->text).replace("src=\"", "src=\"/"));
    }
    if (section == "search") {
        return tweetsPage('#' + request.param("q"), searchTweets(world, request.param("q")));
    }
    // The handle is tried last, so that an account can't take the place of a fixed page. Deeper
    // paths skip the lookup.
    const std::vector<Tweet> profile = path.size() == 1 ? tweetsBy(world, section) : std::vector<Tweet>();
    return profile.empty() ? htmlPage("Not found", "<p>There is no page at this address.</p>", kNotFound)
                           : tweetsPage('@' + section, profile);
}

} // namespace korvessa::demo
