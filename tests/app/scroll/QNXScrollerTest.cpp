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
    const auto scrolledByADrag = [&] {
        const double before = content->stageBounds().top();
        driver.drag({200, 400}, {200, 200});
        driver.wait(1s);
        return before - content->stageBounds().top();
    };

    for (const auto& page : {driver.stage().add<Sprite>(), driver.stage().add<Sprite>()}) {
        scroller.scrollY = 100;
        scroller.scrollWidth = scroller.scrollHeight = 400;
        scroller.init(*page);
        scroller.setContent(content);
        EXPECT_EQ(content->stageBounds().top(), 100);

        scroller.pauseScrolling();
        scroller.update(true);
        EXPECT_EQ(scrolledByADrag(), 0);
        scroller.update();
        EXPECT_EQ(scrolledByADrag(), 200);

        scroller.destroy();
        EXPECT_EQ(page->numChildren(), 0);
        EXPECT_EQ(content->parent(), nullptr);
    }
    EXPECT_EQ(ends, 2);
}

} // namespace
} // namespace korvessa
