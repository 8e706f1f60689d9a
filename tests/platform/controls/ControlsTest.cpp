/*
 * Tests the touch controls with simulated presses, drags and time: when a press becomes a tap, how
 * a pane scrolls, glides and bounces, how a list reuses its cells, and how a navigator slides its
 * views. Each test puts its control on the driver's stage, plays its gestures or changes and
 * compares the outcome, in places after a set wait, so that a movement can also be checked
 * halfway.
 */
#include "platform/controls/List.h"
#include "platform/controls/Tap.h"
#include "platform/controls/ViewNavigator.h"
#include "support/Driver.h"

#include <numeric>

namespace korvessa {
namespace {

using testing::ElementsAre;

TEST(Tap, ActsOnReleaseUnlessThePressStrays)
{
    using enum TapPolicy::Watch;
    struct Case {
        TapPolicy::Watch watch;
        QPointF travel;
        bool acts;
    };
    Driver driver;
    // The press starts at (50, 50) on a button of 100 by 100, so a travel of (40, 40) ends on it
    // and (200, 0) beyond it. On a watched axis 5 pixels are still a tap and 6 are not; Vertical
    // ignores the 40 sideways.
    for (const auto& [watch, travel, acts] : {Case{Nothing, {40, 40}, true},
                                              {Nothing, {200, 0}, false},
                                              {Vertical, {40, 5}, true},
                                              {Vertical, {0, 6}, false},
                                              {BothAxes, {5, 5}, true},
                                              {BothAxes, {-6, 0}, false}}) {
        const auto button = driver.stage().add<Sprite>(QSizeF(100, 100), Qt::red);
        bool acted = false;
        button->own(onTap(*button, [&] { acted = true; }, {.watch = watch}));

        driver.press({50, 50});
        EXPECT_EQ(button->alpha(), 0.5);
        driver.move(QPointF(50, 50) + travel);
        driver.release(QPointF(50, 50) + travel);

        EXPECT_EQ(acted, acts) << travel.x() << ',' << travel.y();
        EXPECT_EQ(button->alpha(), 1);
        button->removeFromParent();
    }
}

TEST(Tap, ThePolicySaysWhetherAPressOutlivesAMoveOffTheControl)
{
    using enum TapPolicy::OffControl;
    struct Case {
        TapPolicy::OffControl offControl;
        bool actsOnComingBack;
        double alphaAfterAReleaseElsewhere;
    };
    Driver driver;
    // Both points have the same y, so the vertical watch does not end the press and only
    // offControl decides.
    const QPointF onIt(50, 50);
    const QPointF offIt(250, 50);
    for (const auto& [offControl, actsOnComingBack, alphaAfter] :
         {Case{GivesUp, false, 1}, {Holds, true, 0.5}, {Continues, true, 1}}) {
        SCOPED_TRACE(static_cast<int>(offControl));
        const auto button = driver.stage().add<Sprite>(QSizeF(100, 100), Qt::red);
        int acted = 0;
        button->own(onTap(*button, [&] { ++acted; },
                          {.watch = TapPolicy::Watch::Vertical, .offControl = offControl}));

        driver.press(onIt);
        driver.move(offIt);
        driver.move(onIt);
        driver.release(onIt);
        EXPECT_EQ(acted, actsOnComingBack ? 1 : 0);
        EXPECT_EQ(button->alpha(), 1);

        driver.press(onIt);
        driver.move(offIt);
        driver.release(offIt);
        driver.wait(0ms);
        // With Holds the button stays dimmed after a release elsewhere; the other two restore it.
        // In no case does that release act.
        EXPECT_EQ(button->alpha(), alphaAfter);
        EXPECT_EQ(acted, actsOnComingBack ? 1 : 0);
        button->removeFromParent();
    }
}

class ScrollPaneTest : public testing::Test {
protected:
    ScrollPaneTest()
    {
        pane->setSize(400, 500);
        pane->setContent(content);
        content->own(onTap(*content, [this] { heard << "tap"; }));
        content->listen(*pane, ScrollEvent::SCROLL_BEGIN, [this] { heard << "begin"; });
        content->listen(*pane, ScrollEvent::SCROLL_END, [this] { heard << "end"; });
    }

    Driver driver;
    QStringList heard;
    // Comes after driver, since members are initialised in the order of declaration and this one
    // needs the stage. The content is 2000 tall in a pane of 500, so at rest the offset lies
    // between 0 and 1500.
    std::shared_ptr<ScrollPane> pane = driver.stage().add<ScrollPane>();
    std::shared_ptr<Sprite> content = std::make_shared<Sprite>(QSizeF(400, 2000), Qt::red);
};

TEST_F(ScrollPaneTest, ADragScrollsWithoutTappingAndATapAfterwardsWorks)
{
    driver.drag({200, 400}, {200, 100});
    driver.wait(100ms);
    driver.tap(QPointF(200, 200));

    EXPECT_EQ(pane->offset(), 300);
    EXPECT_THAT(heard, ElementsAre("begin", "end", "tap"));
}

TEST_F(ScrollPaneTest, AFlickGlidesOnUntilAPressCatchesIt)
{
    // The finger lifts without a pause, so the 200 pixels dragged are followed by a glide. The tap
    // then only stops that glide: the content hears no tap.
    driver.drag({200, 400}, {200, 200}, 100ms, 0ms);
    driver.wait(200ms);
    driver.tap(QPointF(200, 200));
    const double caught = pane->offset();
    driver.wait(2s);

    EXPECT_GT(caught, 400);
    EXPECT_EQ(pane->offset(), caught);
    EXPECT_THAT(heard, ElementsAre("begin", "end"));
}

TEST_F(ScrollPaneTest, BouncesBackFromTheEndsAndFollowsGrowingContent)
{
    driver.press({200, 100});
    driver.move({200, 300});
    EXPECT_LT(pane->offset(), 0);
    driver.release({200, 300});
    driver.wait(1s);
    EXPECT_EQ(pane->offset(), 0);

    // The range grows to 3000 - 500 = 2500, and the wheel runs against that new end.
    content->setHeight(3000);
    driver.wheel({200, 200}, -100);
    driver.wait(5s);
    EXPECT_NEAR(pane->offset(), 2500, 2);
    // No timer is left, so the pane has really come to rest.
    EXPECT_EQ(driver.clock().nextWait(), std::nullopt);
}

class NumberCell : public ListCell {
public:
    NumberCell() { ++made; }

    void setData(int number)
    {
        // A cell is handed one number after another, so the old drawing has to go first. The name
        // lets the driver find the cell by its number.
        clearGraphics();
        fillRect({{}, cellSize()}, Qt::red);
        setName(QString::number(number));
        setTouchEnabled(number != 502);
    }

    void setState(State newState) override { state = newState; }

    static inline int made = 0;
    State state = State::Up;
};

TEST(List, RecyclesItsCellsAndReportsAPickOnce)
{
    Driver driver;
    const auto list = driver.stage().add<List<int, NumberCell>>(ScrollDirection::Horizontal, 100);
    std::vector<int> numbers(1000);
    std::iota(numbers.begin(), numbers.end(), 0);
    list->setSize(500, 80);
    list->setItems(numbers);
    std::vector<int> picks;
    list->listen(*list, ListEvent<int>::ITEM_CLICKED,
                 [&](ListEvent<int>& event) { picks.push_back(event.data); });

    list->scrollToIndex(500);
    driver.drag({400, 40}, {250, 40});
    driver.wait(100ms);
    driver.tap("501");
    driver.tap("502");

    // 502 refuses touches, and the drag picks nothing.
    EXPECT_THAT(picks, ElementsAre(501));
    EXPECT_EQ(list->selectedIndex(), 501);
    EXPECT_EQ(dynamic_cast<NumberCell&>(*driver.find("501")).state, ListCell::State::Selected);
    // A list of 500 shows 5 cells of 100, or 6 when it stops between two, so 6 are enough for all
    // 1000 items.
    EXPECT_LE(NumberCell::made, 6);
}

TEST(ViewNavigator, SlidesEachChangeItsOwnWay)
{
    Driver driver;
    const auto navigator = driver.stage().add<ViewNavigator>();
    const auto view = [] { return std::make_shared<Sprite>(); };
    navigator->pushView(view());
    navigator->setSlideDuration(200ms);

    struct Case {
        Action change;
        bool leavesLeft;
        bool entersFromLeft;
        std::size_t depth;
    };
    // Each step starts from the stack that the last one left, so the order matters: the depth goes
    // from 1 to 2, 2, 2, 1, 2 and 1. popAllAndPush moves neither view to the left.
    for (const Case& step : std::vector<Case>{
             {[&] { navigator->pushView(view()); }, true, false, 2},
             {[&] { navigator->replaceView(view()); }, true, false, 2},
             {[&] { navigator->replaceView(view(), ViewNavigator::Direction::Reverse); }, false, true, 2},
             {[&] { navigator->popView(); }, false, true, 1},
             {[&] { navigator->pushView(view()); }, true, false, 2},
             {[&] { navigator->popAllAndPush(view()); }, false, false, 1}}) {
        const auto leaving = navigator->currentView();
        step.change();
        // Half of the 200 ms slide; the second wait completes it and leaves only the current view
        // as a child.
        driver.wait(100ms);
        EXPECT_EQ(leaving->x() < 0, step.leavesLeft);
        EXPECT_EQ(navigator->currentView()->x() < 0, step.entersFromLeft);
        driver.wait(100ms);
        EXPECT_THAT(navigator->children(), ElementsAre(navigator->currentView()));
        EXPECT_EQ(navigator->currentView()->x(), 0);
        EXPECT_EQ(navigator->views().size(), step.depth);
    }
}

} // namespace
} // namespace korvessa
