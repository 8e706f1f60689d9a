/*
 * Drives the scroller with simulated drags and reads the result from the content's place on the
 * stage. The calls follow one cycle: set the view port, init with a page, set the content, scroll,
 * destroy. One scroller goes through this cycle several times, so the tests also show what
 * destroy() lets go (the content and the page's children) and what it keeps (the view port).
 */
#include "app/scroll/QNXScroller.h"

#include "support/Driver.h"

namespace korvessa {
namespace {

TEST(QNXScroller, MovesFromPageToPageAndStandsStillWhilePaused)
{
    Driver driver;
    const auto content = std::make_shared<Sprite>(QSizeF(400, 3000), Qt::red);
    QNXScroller scroller;
    int ends = 0;
    const auto counting = scroller.on(ScrollEvent::SCROLL_END, [&] { ++ends; });
    // Returns how far the content moved up, after a second in which the movement can come to rest.
    // A drag from 400 to 200 should give 200.
    const auto scrolledByADrag = [&] {
        const double before = content->stageBounds().top();
        driver.drag({200, 400}, {200, 200});
        driver.wait(1s);
        return before - content->stageBounds().top();
    };

    for (const auto& page : {driver.stage().add<Sprite>(), driver.stage().add<Sprite>()}) {
        scroller.setScrollY(100);
        scroller.setScrollWidth(400);
        scroller.setScrollHeight(400);
        scroller.init(*page);
        scroller.setContent(content);
        EXPECT_EQ(content->stageBounds().top(), 100);

        scroller.pauseScrolling();
        // With true, the update leaves the pause in force, so the drag moves nothing. The plain
        // update() further down ends it.
        scroller.update(true);
        EXPECT_EQ(scrolledByADrag(), 0);
        scroller.update();
        EXPECT_EQ(scrolledByADrag(), 200);

        scroller.destroy();
        EXPECT_EQ(page->numChildren(), 0);
        EXPECT_EQ(content->parent(), nullptr);
    }
    // One end for each of the two pages. The drags made during the pause must not report any.
    EXPECT_EQ(ends, 2);
}

TEST(QNXScroller, HoldsOneContentAndScrollsTheWayItIsSetTo)
{
    Driver driver;
    const auto page = driver.stage().add<Sprite>();
    const auto first = std::make_shared<Sprite>(QSizeF(400, 3000), Qt::red);
    const auto second = std::make_shared<Sprite>(QSizeF(400, 3000), Qt::blue);
    QNXScroller scroller;
    scroller.setScrollWidth(400);
    scroller.setScrollHeight(400);
    scroller.setDirection(ScrollDirection::None);
    scroller.init(*page);
    scroller.setContent(first);
    // The second content takes the place of the first, which has to lose its parent.
    scroller.setContent(second);
    EXPECT_EQ(scroller.getContent(), second);
    EXPECT_EQ(first->parent(), nullptr);

    driver.drag({200, 300}, {200, 100});
    driver.wait(1s);
    EXPECT_EQ(second->stageBounds().top(), 0);

    scroller.destroy();
    EXPECT_EQ(scroller.getContent(), nullptr);
    // Nothing is held after destroy(), so this call has to be harmless, and the scroller must
    // still be usable afterwards.
    scroller.removeContent();
    scroller.setDirection(ScrollDirection::Vertical);
    scroller.init(*page);
    scroller.setContent(first);
    driver.drag({200, 300}, {200, 100});
    driver.wait(1s);
    EXPECT_EQ(first->stageBounds().top(), -200);
}

TEST(QNXScroller, KeepsItsViewPortAfterDestroyAndBringsTheContentBackIntoRangeOnUpdate)
{
    Driver driver;
    const auto content = std::make_shared<Sprite>(QSizeF(400, 3000), Qt::red);
    QNXScroller scroller;
    scroller.setScrollX(20);
    scroller.setScrollY(100);
    scroller.setScrollWidth(400);
    scroller.setScrollHeight(400);
    // The view port is set once, ahead of the loop, so the second page gets the right place only
    // if destroy() keeps it.
    for (const auto& page : {driver.stage().add<Sprite>(), driver.stage().add<Sprite>()}) {
        scroller.init(*page);
        scroller.setContent(content);
        EXPECT_EQ(content->stageBounds().topLeft(), QPointF(20, 100)) << "the same place on every page";
        scroller.destroy();
    }
    EXPECT_EQ(scroller.scrollX(), 20);
    EXPECT_EQ(scroller.scrollY(), 100);

    // Scrolled to the end of a long content, which then shrinks: the update brings its end into view.
    scroller.init(*driver.stage().add<Sprite>());
    scroller.setContent(content);
    // Ten drags of 300 ask for 3000, more than the 3000 - 400 = 2600 that the content can move, so
    // the end is reached for certain.
    for (int drag = 0; drag < 10; ++drag) {
        driver.drag({200, 450}, {200, 150});
        driver.wait(1s);
    }
    ASSERT_EQ(content->stageBounds().bottom(), 100 + 400);
    content->clearGraphics();
    content->fillRect({0, 0, 400, 1000}, Qt::red);
    // The content's top is at 500 - 3000 = -2500. Cut to a height of 1000, it would end at -1500,
    // far above the view port, so the update has to move its top to -500.
    scroller.update();
    EXPECT_EQ(content->stageBounds().bottom(), 100 + 400);
}

} // namespace
} // namespace korvessa
