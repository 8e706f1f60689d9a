/*
 * Photographs the pages for replying to a tweet and for cheering on a post, both built here from
 * fixed texts and opened directly as page data. Signing in comes first, and each text is typed
 * only after its field has been tapped.
 */
#include "app/model/SocialItem.h"
#include "app/util/NativeText.h"
#include "demo/DemoAccounts.h"
#include "platform/online/FacebookClient.h"
#include "tour/Tour.h"

namespace korvessa {
namespace {

TEST_P(Tour, Compose)
{
    // The field takes the keys once tapped, as a fan's finger would.
    const auto tapField = [this] {
        ASSERT_TRUE(driver.waitFor([this] { return driver.find<NativeText>() != nullptr; }));
        // Aims just inside the lower right corner: a corner at (300, 200) gives a tap at (295,
        // 195).
        driver.tap(QPointF(driver.find<NativeText>()->viewPort().bottomRight() - QPoint(5, 5)));
    };
    driver.launchSignedIn();
    const QString picture = FacebookClient::imageUrl(demo::kFacebookUserId);

    const TweetVO tweet("Three races, three wins and the wind still rising. Thank you to everyone who came "
                        "down to the harbour today! @ArvaniaSailing #TeamArvania",
                        "MiraOnTheWater", "12 minutes ago", picture);
    driver.open({.state = ApplicationStates::TWITTER_DETAILS, .data = PageData::of(tweet)});
    tapField();
    driver.type(" What a day! See you in Solara.");
    driver.wait(0ms);
    shoot("compose-reply");
    driver.tap("RetweetButton");
    driver.wait(1s);
    shoot("compose-retweet");
    // Answers the retweet question before the next page opens.
    driver.tap("No");
    driver.wait(1s);

    // Six times 55 characters make a post of 330, which with the long name tests how the layout
    // copes.
    StatusVO page(QString("Training hard for Solara, one early morning at a time. ").repeated(6),
                  "Wilhelmina Featherstonehaugh", "Likes: 12840", picture);
    page.isCheer = true;
    driver.open({.state = ApplicationStates::FACEBOOK_DETAILS, .data = PageData::of(page)});
    tapField();
    // Four times 30 characters, 120 in all.
    driver.type(QString("All of Arvania is behind you! ").repeated(4));
    shoot("compose-cheer");
}

} // namespace
} // namespace korvessa
