#include "support/Driver.h"

#include "platform/events/Activity.h"
#include "platform/io/Settings.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

#include <iostream>

namespace korvessa {
namespace {

constexpr Duration kInputStep = 20ms;
constexpr int kWebPageCatchUp = 700; // real milliseconds
constexpr int kMostGrabs = 5;        // a page may be animated
/// Real work slows down with the machine's load: with several runs of the app at once, an article's page has
/// taken over a minute to load. Waiting longer costs nothing while work ends, and only delays the report of
/// work that never does.
constexpr Duration kLongestRealWork = 300s;
/// How many network limits real work may go unfinished before the app's own time may move on: two minutes
/// with the usual limit. The manual clock stands still while the driver waits for real work, so the app's
/// network limit, which ends a request that gets no answer, would never come; a running app's clock would
/// have passed it long since.
constexpr int kNetworkLimitsBeforeTheAppGivesUp = 6;

/// The activities in `before` that are not in `after`, each as often as it is missing.
QStringList missing(const QStringList& before, QStringList after)
{
    QStringList gone;
    for (const QString& name : before) {
        if (!after.removeOne(name)) {
            gone.append(name);
        }
    }
    return gone;
}

/// Lets a widget's damage pile up while it lives, and paints it in one go at its end.
class PaintingPause : public QObject {
public:
    explicit PaintingPause(QWidget& widget) : widget_(widget) { widget_.installEventFilter(this); }

    ~PaintingPause() override
    {
        widget_.removeEventFilter(this);
        if (isPaintDue_) {
            QEvent request(QEvent::UpdateRequest);
            QCoreApplication::sendEvent(&widget_, &request);
        }
    }

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        const bool isRequest = event->type() == QEvent::UpdateRequest;
        isPaintDue_ = isPaintDue_ || isRequest;
        return isRequest;
    }

    QWidget& widget_;
    bool isPaintDue_ = false;
};

void collectVisible(DisplayObject& object, std::vector<DisplayObject*>& found)
{
    if (!object.isVisible() || object.alpha() <= 0) {
        return;
    }
    found.push_back(&object);
    if (const auto* container = dynamic_cast<Sprite*>(&object)) {
        for (const auto& child : container->children()) {
            collectVisible(*child, found);
        }
    }
}

} // namespace

Driver::Driver(const QString& device, bool landscape) : window_(Device::named(device).value(), landscape)
{
    window_.show();
    window_.widget().activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window_.widget()));
}

Driver::~Driver() = default;

void Driver::finishActivities()
{
    const auto isDone = [this] { return Activity::count() <= stalledActivities(); };
    const QDeadlineTimer deadline(kLongestRealWork);
    const auto left = [&] {
        return std::chrono::duration_cast<Duration>(deadline.remainingTimeAsDuration());
    };
    const Duration limit = Settings::current().network.timeout;
    if (waitUntil(isDone, &clock_, std::min(kNetworkLimitsBeforeTheAppGivesUp * limit, left()))) {
        return;
    }
    // The move would also end a transfer that is still receiving data, whose time is measured on the same
    // clock: it waits until all work has been still for the network limit, as a running app's time would.
    const bool isStill =
        waitUntil([&] { return isDone() || Activity::sinceLatestProgress().value_or(limit) >= limit; },
                  &clock_, left());
    if (isStill && !isDone()) {
        const QStringList before = Activity::underWay();
        clock_.advance(limit);
        std::cout << "moved the clock on by the network limit, which ended: "
                  << missing(before, Activity::underWay()).join("; ").toStdString() << std::endl;
    }
    const bool finished = waitUntil(isDone, &clock_, left());
    ASSERT_TRUE(finished) << Activity::count() << " requests, decodes or page loads did not finish: "
                          << Activity::underWay().join("; ").toStdString();
}

void Driver::wait(Duration span)
{
    waitFor([] { return false; }, span);
}

bool Driver::waitFor(const std::function<bool()>& condition, Duration limit)
{
    // Nobody sees the frames in between, and painting them would take most of the tests' time.
    const PaintingPause pause(window_.widget());
    const Duration end = Clock::elapsed() + limit;
    bool isMet = false;
    while (!testing::Test::HasFatalFailure()) {
        finishActivities();
        isMet = condition();
        const Duration left = end - Clock::elapsed();
        if (isMet || left <= 0ms) {
            break;
        }
        clock_.advance(std::min(clock_.nextWait().value_or(left), left));
    }
    return isMet;
}

bool Driver::waitForText(const QString& text, Duration limit)
{
    return waitFor([&] { return shows(text); }, limit);
}

void Driver::press(QPointF point)
{
    QTest::mousePress(window_.widget().windowHandle(), Qt::LeftButton, {}, point.toPoint());
}

void Driver::move(QPointF point)
{
    QTest::mouseMove(window_.widget().windowHandle(), point.toPoint());
}

void Driver::release(QPointF point)
{
    QTest::mouseRelease(window_.widget().windowHandle(), Qt::LeftButton, {}, point.toPoint());
}

void Driver::tap(QPointF point)
{
    press(point);
    release(point);
}

void Driver::tap(const DisplayObject& object)
{
    const QRectF area = inView(object);
    ASSERT_FALSE(area.isEmpty()) << "What should be tapped is out of view";
    tap(area.center());
}

void Driver::hold(const DisplayObject& object, Duration span, const std::function<void()>& whileHeld)
{
    const QRectF area = inView(object);
    ASSERT_FALSE(area.isEmpty()) << "What should be held is out of view";
    press(area.center());
    wait(span);
    whileHeld();
    release(area.center());
}

void Driver::tap(const QString& text)
{
    const DisplayObject* object = find(text);
    ASSERT_NE(object, nullptr) << "Nothing shows \"" << text.toStdString() << "\", only "
                               << texts().join(" | ").toStdString();
    tap(*object);
}

void Driver::drag(QPointF from, QPointF to, Duration span, Duration pause)
{
    const auto steps = std::max<Duration::rep>(span / kInputStep, 1);
    press(from);
    for (int step = 1; step <= steps; ++step) {
        wait(kInputStep);
        move(from + (to - from) * step / static_cast<double>(steps));
    }
    wait(pause);
    release(to);
}

void Driver::swipe(int direction, std::optional<double> y)
{
    const QPointF middle(stage().stageWidth() / 2.0, y.value_or(stage().stageHeight() / 2.0));
    const QPointF reach(direction * stage().stageWidth() / 4.0, 0);
    drag(middle - reach, middle + reach, 100ms, 0ms);
}

void Driver::wheel(QPointF point, int notches)
{
    QWheelEvent event(point, window_.widget().mapToGlobal(point), {},
                      {0, notches * QWheelEvent::DefaultDeltasPerStep}, Qt::NoButton, {}, Qt::NoScrollPhase,
                      false);
    QCoreApplication::sendEvent(window_.widget().windowHandle(), &event);
}

void Driver::pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(window_.widget().windowHandle(), key, modifiers);
}

void Driver::type(const QString& text)
{
    for (const char32_t character : text.toUcs4()) {
        QTest::sendKeyEvent(QTest::Click, window_.widget().windowHandle(), Qt::Key_unknown,
                            QString::fromUcs4(&character, 1), {});
    }
}

std::vector<DisplayObject*> Driver::visibleObjects()
{
    std::vector<DisplayObject*> found;
    collectVisible(stage(), found);
    return found;
}

double Driver::shownAlpha(const DisplayObject& object)
{
    return object.alpha() * (object.parent() ? shownAlpha(*object.parent()) : 1);
}

QRectF Driver::inView(const DisplayObject& object)
{
    // Only a clip makes a container's bounds smaller than its children's.
    return object.parent() ? object.stageBounds() & inView(*object.parent()) : object.stageBounds();
}

DisplayObject* Driver::find(const QString& text)
{
    DisplayObject* exact = nullptr;
    DisplayObject* partial = nullptr;
    for (DisplayObject* object : visibleObjects()) {
        const QString shown = object->plainText().simplified();
        const bool isExact = shown == text || object->name() == text;
        if ((isExact || shown.contains(text)) && !inView(*object).isEmpty()) {
            (isExact ? exact : partial) = object;
        }
    }
    return exact ? exact : partial;
}

QStringList Driver::texts()
{
    QStringList found;
    for (const DisplayObject* object : visibleObjects()) {
        if (const QString shown = object->plainText().simplified();
            !shown.isEmpty() && !inView(*object).isEmpty()) {
            found.append(shown);
        }
    }
    return found;
}

QRect Driver::webPage()
{
    for (const QWidget* view : window_.widget().findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (view->isVisible() && view->inherits("QWebEngineView")) {
            return view->geometry();
        }
    }
    return {};
}

QImage Driver::screenshot()
{
    // A web page is drawn by another process, which takes real time to catch up.
    const bool showsWebPage = !webPage().isEmpty();
    QImage picture = window_.screenshot();
    QImage before;
    for (int tries = kMostGrabs; showsWebPage && picture != before && tries > 0; --tries) {
        QTest::qWait(kWebPageCatchUp);
        before = std::exchange(picture, window_.screenshot());
    }
    return picture;
}

void Driver::saveScreenshot(const QString& name)
{
    if (const QString folder = qEnvironmentVariable("KORVESSA_SCREENSHOTS"); !folder.isEmpty()) {
        QDir().mkpath(folder);
        EXPECT_TRUE(screenshot().save(folder + '/' + name + ".png"));
    }
}

} // namespace korvessa
