/*
 * Drives the web view, its close button and the video player through a simulated device, with a
 * local demo server giving the pages. Colour is the evidence: a page stays red until its script
 * finds the right density, then turns green or blue, and comesToShow() watches one screen pixel
 * for that. Both overlays get the stage below a header 104 pixels high. The fixture notes
 * preloader and key events in `heard`, so a test can check their order as well as the picture.
 */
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
    // The link covers the whole window, so a tap anywhere in the page leads to /next. The check
    // repeats every 10 ms, which lets a page that starts at the wrong density still turn to its
    // colour later; nothing turns it back to red.
    return "<!doctype html><body style='background:#f00'>"
           "<a href='/next' style='position:fixed; inset:0'></a><script>setInterval(() => {"
           "if (devicePixelRatio == " +
           QByteArray::number(ratio) + " && !document.body.style.zoom) document.body.style.background = '" +
           colour + "' }, 10)</script>";
}

const QByteArray kPage = pageAt(1);

/// Opens a web view as its host does.
std::shared_ptr<WebView> openWebView(ChromeDriver& driver, const QString& url,
                                     std::shared_ptr<BackButton> button = nullptr)
{
    Stage& stage = driver.stage();
    // The address and the button are set before the view joins the stage, and load() comes last,
    // once the view has its area.
    const auto view = std::make_shared<WebView>(stage);
    view->setUrl(url);
    view->setBackButton(std::move(button));
    driver.root->addChild(view);
    view->setStage(0, 104, stage.stageWidth(), stage.stageHeight() - 104);
    view->load();
    return view;
}

/// Plays a video as the host does.
void playVideo(ChromeDriver& driver, const QString& path)
{
    Stage& stage = driver.stage();
    const auto player = std::make_shared<VideoPlayer>(stage);
    player->setVideoPath(path);
    driver.root->addChild(player);
    player->setStage(0, 104, stage.stageWidth(), stage.stageHeight() - 104);
    player->playVideo();
}

bool comesToShow(Driver& driver, QPoint point, const QColor& colour)
{
    // The match is exact, so a blended or half-drawn pixel counts as not there yet.
    return waitUntil([&] { return driver.screenshot().pixelColor(point) == colour; }, &driver.clock());
}

class WebViewTest : public testing::Test, public ChromeDriver {
protected:
    WebViewTest()
    {
        server.setFault("/first", DemoFault::answer(kPage));
        server.setFault("/next", DemoFault::answer(kPage));
        // Listening in the capture phase lets the stage hear these events on their way down to a
        // view, whether or not they bubble.
        listen(stage(), VLTEvent::SHOW_PRELOADER, [this] { heard << "show"; }, Phase::Capture);
        listen(stage(), VLTEvent::HIDE_PRELOADER, [this] { heard << "hide"; }, Phase::Capture);
        listen(stage(), KeyEvent::KEY_DOWN, [this] { heard << "key"; });
    }

    void open(const QString& url) { openWebView(*this, url); }

    DemoServer server{{.athletes = 30}};
    QStringList heard;
};

TEST_F(WebViewTest, ShowsTheFirstPageAsItShowsTheNextAndKeysWalkBackUntilItCloses)
{
    // Blue tells the second page from the green first one.
    server.setFault("/next", DemoFault::answer(pageAt(1, "#00f")));
    open(server.origin() + "/first");
    ASSERT_TRUE(comesToShow(*this, {5, 104}, Qt::green));
    // Row 100 belongs to the header, which the page must leave uncovered.
    EXPECT_EQ(screenshot().pixelColor(5, 100), QColor(Qt::white));
    turn();
    // This point exists only on the turned stage, 1024 by 768, so green here means that the page
    // was resized too.
    ASSERT_TRUE(comesToShow(*this, {1000, 760}, Qt::green));

    tap(QPointF(400, 400));
    ASSERT_TRUE(comesToShow(*this, {5, 104}, Qt::blue));
    wait(0ms);
    back();
    // The first press goes back in the page's history and leaves the overlay open.
    EXPECT_TRUE(shows("CLOSE"));
    ASSERT_TRUE(comesToShow(*this, {5, 104}, Qt::green));
    // The key closes the overlay once the first page is back.
    EXPECT_TRUE(waitUntil([this] {
        wait(0ms);
        back();
        return root->numChildren() == 0;
    }));
    // One pair for the whole visit: neither the second page nor the way back raises the preloader
    // again, and no back press reaches the stage's own listener.
    EXPECT_EQ(heard, (QStringList{"show", "hide"}));
}

TEST(WebViewDensity, EveryPageShowsAtTheScreensDensityFromTheFirstOn)
{
    for (const auto& [device, ratio] :
         std::vector<std::pair<const char*, double>>{{"phone", 1.5}, {"tablet-hd", 2}}) {
        SCOPED_TRACE(device);
        DemoServer server({.athletes = 30});
        server.setFault("/first", DemoFault::answer(pageAt(ratio)));
        // The second page checks the density for itself, so a ratio that held only for the first
        // load would leave it red.
        server.setFault("/next", DemoFault::answer(pageAt(ratio, "#00f")));
        ChromeDriver driver(device);
        openWebView(driver, server.origin() + "/first");
        EXPECT_TRUE(comesToShow(driver, {5, 104}, Qt::green));
        driver.tap(QPointF(200, 400));
        EXPECT_TRUE(comesToShow(driver, {5, 104}, Qt::blue));
    }
}

TEST_F(WebViewTest, ShowsTheRequestersButtonFittedToItsNewLabelAndDropsItOnClosing)
{
    const auto button = std::make_shared<BackButton>();
    // Holding on to the view keeps it alive after closing, so that both ends of its link to the
    // button can be checked.
    const auto view = openWebView(*this, server.origin() + "/first", button);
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
        // A label 60 wide needs a background of 60 + 44 - 6 = 98, and a label 20 high stands at y
        // (34 - 16) / 2 = 9.
        EXPECT_DOUBLE_EQ(button.background().width(), button.label().width() + 2 * kLabelX - 6);
        EXPECT_DOUBLE_EQ(button.label().y(), (kHeight - (button.label().height() - 4)) / 2);
        // The first child is drawn lowest, so the background must come before the label.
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

    // The sprite is larger than the stage either way up. Blue at the page's pixel therefore means
    // that the page has stopped drawing over it.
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
    // Just one of the two presses reaches the stage, and it does so after the preloader was told
    // to hide.
    EXPECT_EQ(heard, (QStringList{"show", "hide", "key"}));
}

TEST_F(WebViewTest, APageThatFailsOrIsRefusedSaysSoAndClosesByTouch)
{
    server.setFault("/first", DemoFault::drop());
    server.setFault("/missing", DemoFault::status(404));
    // The body is a page that would turn green, so the status alone must make it fail.
    server.setFault("/broken", DemoFault::answer(kPage, 500));
    const QString origin = server.origin();
    for (const QString& url : QStringList{origin + "/first", origin + "/missing", origin + "/broken",
                                          "file:///etc/passwd", "javascript:1", ""}) {
        SCOPED_TRACE(qPrintable(url));
        open(url);
        EXPECT_TRUE(waitForText("could not be loaded"));
        // Emptying the list here lets the next address be checked for its own pair of events.
        EXPECT_EQ(std::exchange(heard, {}), (QStringList{"show", "hide"}));
        tap("CLOSE");
        EXPECT_EQ(root->numChildren(), 0);
    }
}

TEST_F(WebViewTest, DrawsItsHeaderWithoutARuleAndItsBackdropOverTheWholeStage)
{
    server.setFault("/first", DemoFault::stall());
    open(server.origin() + "/first");
    const QImage screen = screenshot();
    // These are the last row of the header, the first row below it and the last pixel of the 768
    // by 1024 stage. The stalled page leaves the backdrop bare.
    for (const QPoint point : {QPoint(5, 103), QPoint(5, 104), QPoint(767, 1023)}) {
        EXPECT_EQ(screen.pixelColor(point), QColor(Qt::white));
    }
}

TEST_F(WebViewTest, AMouseDragScrollsThePageAndTheClickThatEndsItFollowsNoLink)
{
    // At the start, screen row 300 shows page row 300 - 104 = 196, in the green part. Dragging up
    // by 300 brings row 496 there, past the change to blue at 400.
    server.setFault("/first", DemoFault::answer("<!doctype html><body style='margin:0'><a href='/next' "
                                                "style='display:block; height:4000px; background:"
                                                "linear-gradient(#0f0 0 400px, #00f 400px)'>Link</a>"));
    open(server.origin() + "/first");
    const QPoint middle(384, 300);
    ASSERT_TRUE(comesToShow(*this, middle, Qt::green));
    drag(middle, middle - QPoint(0, 300), 300ms, 0ms);
    EXPECT_TRUE(comesToShow(*this, middle, Qt::blue));
    // A request wrongly sent by the end of the drag gets time to arrive.
    wait(500ms);
    EXPECT_TRUE(server.requests("/next").empty());

    // A plain tap at the same point does follow the link, so the drag was the reason for the
    // silence above.
    tap(QPointF(middle));
    EXPECT_TRUE(waitUntil([&] { return !server.requests("/next").empty(); }, &clock()));
}

TEST(VideoPlayer, PlaysInTheAppOnIosUntilItIsClosed)
{
    DemoServer server({.athletes = 30});
    server.setFault("/video", DemoFault::answer(kPage));
    ChromeDriver driver("ios-phone");

    // A path that is refused must leave no player behind on the root.
    playVideo(driver, "file:///etc/passwd");
    EXPECT_EQ(driver.root->numChildren(), 0);

    playVideo(driver, server.origin() + "/video");
    // The white backdrop covers the header only; the native view covers the rest.
    EXPECT_EQ(Driver::inView(*driver.root->children().at(0)), QRectF(0, 0, 640, 104));
    // Red is the page's starting colour and nothing else here is red, so it proves that the native
    // view is showing.
    ASSERT_TRUE(comesToShow(driver, {5, 104}, Qt::red));
    driver.tap("CLOSE VIDEO");
    EXPECT_EQ(driver.root->numChildren(), 0);
    EXPECT_EQ(driver.screenshot().pixelColor(5, 104), QColor(Qt::white));
}

} // namespace
} // namespace korvessa
