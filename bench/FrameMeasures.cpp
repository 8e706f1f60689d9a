/*
 * Times the app's frames in two situations, a slide between pages and a finger scrolling a page,
 * against a bare painting of two images. The app is moved by hand: one change is made, then
 * pending events are processed, so that the painting falls inside the timed span. The slide gives
 * one median over the frames of all its pages, the scroll the highest of its pages' medians.
 */
#include "app/view/ContentContainerView.h"
#include "bench/Measure.h"

#include <QCoreApplication>

namespace korvessa::bench {
namespace {

using enum ApplicationStates;

/// The time for a change and for painting it.
double frameOf(const Action& change)
{
    return millisecondsOf([&] {
        change();
        QCoreApplication::processEvents();
    });
}

double scrollFrameOf(AppDriver& driver)
{
    constexpr int kFrames = 61;
    constexpr double kStep = 3;
    // Low enough to be below the sport page's qualifiers, where a press never scrolls the page.
    constexpr double kPressHeight = 0.75;
    QPointF finger(driver.stage().stageWidth() / 3.0, driver.stage().stageHeight() * kPressHeight);
    driver.press(finger);
    finger.ry() -= 40;
    driver.move(finger);

    const qint64 paintedBefore = driver.window().paintedPixels();
    const double frame = medianOf(kFrames, [&] {
        // The samples move the finger up by 61 x 3 = 183 in total, on top of the untimed 40 above.
        finger.ry() -= kStep;
        return frameOf([&] { driver.stage().pointer().move(finger); });
    });
    const QSize screen = driver.stage().stageSize();
    // Guards against timing a page that stands still: the 61 frames must have painted at least as
    // many pixels as a quarter of 61 full screens.
    if (driver.window().paintedPixels() - paintedBefore <
        qint64{screen.width()} * screen.height() * kFrames / 4) {
        throw std::runtime_error("The page " + driver.state().toStdString() + " did not scroll");
    }
    driver.release(finger);
    return frame;
}

} // namespace

Result slideFrame()
{
    AppDriver driver("tablet-hd");
    driver.launch();
    const auto& pages = *driver.find<ContentContainerView>();

    Samples frames;
    Samples bare;
    for (const auto state :
         {SPORTS_LISTING, SETTINGS, LANDING, EVENTS_SCHEDULE, TEAM_ARVANIA_SHOP, LANDING}) {
        driver.context().bus().dispatch(NavigationEvent::requestPage({.state = state}));
        driver.waitFor([&] { return pages.isSliding(); });
        while (pages.isSliding()) {
            const double before = driver.page().x();
            // Jumps straight to the clock's next due moment. The dereference relies on a wait
            // being pending for as long as a slide runs.
            const double frame = frameOf([&] { driver.clock().advance(*driver.clock().nextWait()); });
            // Steps that leave the page in place, and the one that ends the slide, are not frames
            // of movement and would distort the median.
            if (pages.isSliding() && driver.page().x() != before) {
                frames.push_back(frame);
            }
        }
        driver.settle();
        bare.push_back(bareFrame(driver.stage().stageSize()));
    }
    return {median(frames), median(bare)};
}

Result scrollFrame()
{
    // On its side the tablet is too short for any of the three pages.
    AppDriver driver("tablet-hd", true, DemoOptions().athletes);
    driver.launch();

    Result worst{.baseline = bareFrame(driver.stage().stageSize())};
    for (const auto state : {LANDING, ATHLETE_DETAILS, SPORTS_DETAILS}) {
        driver.open(requestFor(driver, state));
        const double frame = scrollFrameOf(driver);
        worst.value = std::max(worst.value, frame);
        worst.remark += QString("%1 %2; ").arg(nameOf(state)).arg(frame, 0, 'f', 2);
    }
    return worst;
}

} // namespace korvessa::bench
