/*
 * Checks that copying a Facebook or Twitter event keeps its payload, and that a Facebook copy
 * differs in one point: it no longer bubbles. A listener on the page records what reaches it from
 * a button inside the page, so bubbling is tested by real dispatches as well as by the getter.
 */
#include "app/controller/events/UserFacebookEvent.h"
#include "app/controller/events/UserTwitterEvent.h"
#include "platform/native/NativeWebView.h"
#include "support/Driver.h"

namespace korvessa {
namespace {

TEST(SocialEvents, ACopyCarriesEveryFieldAndAFacebookCopyNoLongerBubbles)
{
    Driver driver;
    const auto page = driver.stage().add<Sprite>();
    const auto button = page->add<Sprite>();
    const auto view = std::make_shared<NativeWebView>(driver.stage());
    QStringList heard;
    page->listen(*page, UserFacebookEvent::CHEER, [&heard](const UserFacebookEvent& event) {
        heard << event.post->id + ' ' + event.shareLink + ' ' + event.statusUpdateMessage;
    });

    UserFacebookEvent cheer(UserFacebookEvent::CHEER, true, view, &driver.stage(), Bubbles::Yes,
                            Cancelable::Yes);
    cheer.post = StatusVO();
    cheer.post->id = "9";
    cheer.shareLink = "http://www.example/a";
    cheer.statusUpdateMessage = "Go!";
    const UserFacebookEvent copy(cheer);
    EXPECT_TRUE(cheer.bubbles());
    EXPECT_FALSE(copy.bubbles());
    EXPECT_TRUE(copy.cancelable());
    EXPECT_TRUE(copy.isLoggedIn);
    EXPECT_EQ(copy.webView, view);
    EXPECT_EQ(copy.stage, &driver.stage());
    button->dispatch(cheer);
    // This dispatch ends at the button, so heard keeps the single entry that the bubbling original
    // left there. A second entry would mean that the copy still bubbled.
    button->dispatch(UserFacebookEvent(copy));
    EXPECT_THAT(heard, testing::ElementsAre("9 http://www.example/a Go!"));

    UserTwitterEvent logIn(UserTwitterEvent::LOG_IN, false, view, &driver.stage());
    logIn.tweet.id = "42";
    logIn.statusUpdateMessage = "@Mira hi";
    const UserTwitterEvent relayed(logIn);
    EXPECT_EQ(relayed.webView, view);
    EXPECT_EQ(relayed.stage, &driver.stage());
    EXPECT_EQ(relayed.tweet.id, "42");
    EXPECT_EQ(relayed.statusUpdateMessage, "@Mira hi");
    // An event made from its type alone has a null stage.
    EXPECT_FALSE(UserTwitterEvent(UserTwitterEvent::SHARE).stage);
    view->dispose();
}

} // namespace
} // namespace korvessa
