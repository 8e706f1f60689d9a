#include "app/chrome/ChromeDriver.h"
#include "app/externalwebview/WebView.h"
#include "app/preloader/PreloaderViewMediator.h"
#include "app/video/VideoPlayer.h"
#include "app/view/components/BackButton.h"
#include "demo/DemoServer.h"
#include "platform/text/TextField.h"

namespace korvessa {
namespace {

/// One big link, on red until the page sees itself shown at `ratio` screen pixels to a CSS pixel with
/// nothing zoomed, and then on `colour`.
QByteArray pageAt(double ratio, const QByteArray& colour = "#0f0")
{
    return "<!doctype html><body style='background:#f00'>"
           "<a href='/next' style='position:fixed; inset:0'></a><script>setInterval(() => {"
           "if (devicePixelRatio == " +
           QByteArray::number(ratio) + " && !document.body.style.zoom) document.body.style.background = '" +
           colour + "' }, 10)</script>";
}

const QByteArray kPage = pageAt(1);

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

TEST_F(WebViewTest, ShowsTheFirstPageAsItShowsTheNextAndKeysWalkBackUntilItCloses)
{
    server.setFault("/next", DemoFault::answer(pageAt(1, "#00f")));
    open(server.origin() + "/first");
    ASSERT_TRUE(comesToShow(*this, {5, 104}, Qt::green));
    EXPECT_EQ(screenshot().pixelColor(5, 100), QColor(Qt::white));
    turn();
    ASSERT_TRUE(comesToShow(*this, {1000, 760}, Qt::green));

    tap(QPointF(400, 400));
    ASSERT_TRUE(comesToShow(*this, {5, 104}, Qt::blue));
    wait(0ms);
    back();
    EXPECT_TRUE(shows("CLOSE"));
    ASSERT_TRUE(comesToShow(*this, {5, 104}, Qt::green));
    // The key closes the overlay once the first page is back.
    EXPECT_TRUE(waitUntil([this] {
        wait(0ms);
        back();
        return root->numChildren() == 0;
    }));
    EXPECT_EQ(heard, (QStringList{"show", "hide"}));
}

TEST(WebViewDensity, EveryPageShowsAtTheScreensDensityFromTheFirstOn)
{
    for (const auto& [device, ratio] :
         std::vector<std::pair<const char*, double>>{{"phone", 1.5}, {"tablet-hd", 2}}) {
        SCOPED_TRACE(device);
        DemoServer server({.athletes = 30});
        server.setFault("/first", DemoFault::answer(pageAt(ratio)));
        server.setFault("/next", DemoFault::answer(pageAt(ratio, "#00f")));
        ChromeDriver driver(device);
        driver.root->add<WebView>(driver.stage())->load(server.origin() + "/first");
        EXPECT_TRUE(comesToShow(driver, {5, 104}, Qt::green));
        driver.tap(QPointF(200, 400));
        EXPECT_TRUE(comesToShow(driver, {5, 104}, Qt::blue));
    }
}

TEST_F(WebViewTest, ShowsTheRequestersButtonFittedToItsNewLabelAndDropsItOnClosing)
{
    const auto button = std::make_shared<BackButton>();
    const auto view = root->add<WebView>(stage());
    view->setBackButton(button);
    view->load(server.origin() + "/first");
    EXPECT_EQ(button->parent(), view.get());
    EXPECT_EQ(button->label().plainText(), "CLOSE");
    tap("CLOSE");
    EXPECT_EQ(button->parent(), nullptr);
    EXPECT_EQ(view->backButton(), nullptr);
}

TEST(BackButton, FitsItsBackgroundToItsLabel)
{
    ChromeDriver driver("phone");
    constexpr double kLabelX = 22;
    constexpr double kHeight = 34;
    for (const char* label : {"BACK", "Back", "CANCEL", "CLOSE", "CLOSE VIDEO"}) {
        SCOPED_TRACE(label);
        BackButton button;
        button.setLabel(label);
        EXPECT_DOUBLE_EQ(button.background().width(), button.label().width() + 2 * kLabelX - 6);
        EXPECT_DOUBLE_EQ(button.label().y(), (kHeight - (button.label().height() - 4)) / 2);
        EXPECT_EQ(button.children().front().get(), &button.background());
        EXPECT_EQ(button.children().back().get(), &button.label());
    }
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
