#include "app/chrome/ChromeDriver.h"
#include "app/externalwebview/WebView.h"
#include "app/preloader/PreloaderViewMediator.h"
#include "app/video/VideoPlayer.h"
#include "demo/DemoServer.h"

namespace korvessa {
namespace {

/// Red, green when it is zoomed, and one big link.
constexpr auto kPage =
    "<!doctype html><body style='background:#f00'>"
    "<a href='/next' style='position:fixed; inset:0'></a><script>setInterval(() => {"
    "if (document.body.style.zoom == .5) document.body.style.background = '#0f0' }, 10)</script>";

bool comesToShow(Driver& driver, QPoint point, const QColor& colour)
{
    return waitUntil([&] { return driver.screenshot().pixelColor(point) == colour; }, &driver.clock());
}

class WebViewTest : public testing::Test, public ChromeDriver {
protected:
    WebViewTest()
    {
        server.setFault("/first", DemoFault::answer(kPage));
        server.setFault("/next", DemoFault::answer(kPage));
        listen(stage(), VLTEvent::SHOW_PRELOADER, [this] { heard << "show"; }, Phase::Capture);
        listen(stage(), VLTEvent::HIDE_PRELOADER, [this] { heard << "hide"; }, Phase::Capture);
        listen(stage(), KeyEvent::KEY_DOWN, [this] { heard << "key"; });
    }

    void open(const QString& url) { root->add<WebView>(stage())->load(url); }

    DemoServer server{{.athletes = 30}};
    QStringList heard;
};

TEST_F(WebViewTest, ShowsTheFirstPageAtHalfZoomAndKeysWalkBackUntilItCloses)
{
    open(server.origin() + "/first");
    ASSERT_TRUE(comesToShow(*this, {5, 104}, Qt::green));
    EXPECT_EQ(screenshot().pixelColor(5, 100), QColor(Qt::white));
    turn();
    ASSERT_TRUE(comesToShow(*this, {1000, 760}, Qt::green));

    tap(QPointF(400, 400));
    ASSERT_TRUE(comesToShow(*this, {5, 104}, Qt::red));
    wait(0ms);
    back();
    EXPECT_TRUE(shows("CLOSE"));
    // The key closes the overlay once the first page is back.
    EXPECT_TRUE(waitUntil([this] {
        wait(0ms);
        back();
        return root->numChildren() == 0;
    }));
    EXPECT_EQ(heard, (QStringList{"show", "hide"}));
}

TEST_F(WebViewTest, ThePageGivesWayToWhatComesOverItButNotToThePreloader)
{
    open(server.origin() + "/first");
    show<PreloaderView, PreloaderViewMediator>(std::make_shared<PreloaderView>());
    wait(1s);
    ASSERT_TRUE(comesToShow(*this, {5, 104}, Qt::green));

    const auto cover = root->add<Sprite>(QSizeF(2000, 2000), Qt::blue);
    EXPECT_TRUE(comesToShow(*this, {5, 104}, Qt::blue));
    cover->removeFromParent();
    EXPECT_TRUE(comesToShow(*this, {5, 104}, Qt::green));
}

TEST_F(WebViewTest, AKeyClosesAPageThatIsStillLoading)
{
    server.setFault("/first", DemoFault::stall());
    open(server.origin() + "/first");
    pressKey(Qt::Key_A);
    back();
    EXPECT_EQ(root->numChildren(), 0);
    EXPECT_EQ(heard, (QStringList{"show", "hide", "key"}));
}

TEST_F(WebViewTest, APageThatFailsOrIsRefusedSaysSoAndClosesByTouch)
{
    server.setFault("/first", DemoFault::drop());
    server.setFault("/missing", DemoFault::status(404));
    server.setFault("/broken", DemoFault::answer(kPage, 500));
    const QString origin = server.origin();
    for (const QString& url : QStringList{origin + "/first", origin + "/missing", origin + "/broken",
                                          "file:///etc/passwd", "javascript:1", ""}) {
        SCOPED_TRACE(qPrintable(url));
        open(url);
        EXPECT_TRUE(waitForText("could not be loaded"));
        EXPECT_EQ(std::exchange(heard, {}), (QStringList{"show", "hide"}));
        tap("CLOSE");
        EXPECT_EQ(root->numChildren(), 0);
    }
}

TEST(VideoPlayer, PlaysInTheAppOnIosUntilItIsClosed)
{
    DemoServer server({.athletes = 30});
    server.setFault("/video", DemoFault::answer(kPage));
    ChromeDriver driver("ios-phone");

    driver.root->add<VideoPlayer>(driver.stage())->playVideo("file:///etc/passwd");
    EXPECT_EQ(driver.root->numChildren(), 0);

    driver.root->add<VideoPlayer>(driver.stage())->playVideo(server.origin() + "/video");
    ASSERT_TRUE(comesToShow(driver, {5, 104}, Qt::red));
    driver.tap("CLOSE VIDEO");
    EXPECT_EQ(driver.root->numChildren(), 0);
    EXPECT_EQ(driver.screenshot().pixelColor(5, 104), QColor(Qt::white));
}

} // namespace
} // namespace korvessa
