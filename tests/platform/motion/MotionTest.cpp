/*
 * Checks timers, frame callbacks and tweens, mostly on a manual clock that moves only when
 * advanced, so that positions and moments can be compared exactly. Timers and tweens last as long
 * as their subscription, which a test holds itself or hands to a sprite through own.
 */
#include "platform/display/Sprite.h"
#include "platform/motion/Tween.h"
#include "support/Testing.h"

namespace korvessa {
namespace {

using testing::ElementsAre;

TEST(Clock, RunsTimersInOrderEachAtItsMoment)
{
    ManualClock clock(testMoment());
    std::vector<std::pair<char, int>> calls;
    const auto note = [&](char name) {
        return [&calls, name] { calls.emplace_back(name, Clock::elapsed().count()); };
    };
    Subscriptions timers;
    timers += Clock::after(250ms, note('a'));
    timers += Clock::every(100ms, note('r'));
    // Due at the same moment as 'a' and must follow it, since it was added later.
    timers += Clock::after(250ms, note('b'));
    Clock::after(10ms, note('x')).cancel();

    // The end of the span is included: the repeating timer still rings at 300.
    clock.advance(300ms);

    using Call = std::pair<char, int>;
    EXPECT_THAT(calls,
                ElementsAre(Call('r', 100), Call('r', 200), Call('a', 250), Call('b', 250), Call('r', 300)));
    EXPECT_EQ(Clock::now(), testMoment().addMSecs(300));
}

TEST(Clock, TheRealOneWakesTheEventLoop)
{
    int frames = 0;
    bool rang = false;
    const auto ticking = Clock::eachFrame([&] { ++frames; });
    const auto timer = Clock::after(5ms, [&] { rang = true; });

    // No manual clock exists here, so real time has to pass, and the frames and the timer must
    // wake the loop by themselves.
    EXPECT_TRUE(waitUntil([&] { return rang && frames >= 2; }));
}

TEST(Clock, ADestroyedOwnerGetsNoTimerOrTween)
{
    ManualClock clock(testMoment());
    const auto other = std::make_shared<Sprite>();
    auto owner = std::make_shared<Sprite>();
    owner->own(Clock::after(100ms, [] { FAIL(); }));
    owner->own(Clock::eachFrame([] { FAIL(); }));
    // The two tweens cover both ways to lose one: here its owner dies, and in the next line the
    // object that it moves.
    owner->own(tween(*other, 100ms, {.x = 10, .onComplete = [] { FAIL(); }}));
    other->own(tween(*owner, 100ms, {.x = 10, .onComplete = [] { FAIL(); }}));

    owner.reset();
    clock.advance(1s);

    EXPECT_EQ(other->x(), 0);
    EXPECT_EQ(clock.nextWait(), std::nullopt);
}

TEST(Tween, StartsAfterItsDelayAndArrivesOnTime)
{
    ManualClock clock(testMoment());
    const auto box = std::make_shared<Sprite>(QSizeF(100, 100), Qt::red);
    bool done = false;
    Subscription moving;
    // Cancels the tween from its own completion and then goes on, so the callback has to survive
    // the loss of its subscription.
    const auto finish = [&] {
        moving.cancel();
        done = true;
    };
    moving = tween(*box, 200ms, {.x = 100, .alpha = 0, .delay = 100ms, .onComplete = finish});

    clock.advance(100ms);
    EXPECT_EQ(box->x(), 0);
    clock.advance(100ms);
    // After the delay, 100 of 200 ms have passed. Easing out makes that three quarters of the way:
    // 1 - 0.5 * 0.5 = 0.75.
    EXPECT_NEAR(box->x(), 75, 1);
    clock.advance(99ms);
    EXPECT_FALSE(done);
    clock.advance(1ms);
    EXPECT_TRUE(done);
    EXPECT_EQ(box->x(), 100);
    EXPECT_EQ(box->alpha(), 0);
}

TEST(Tween, ScalesAboutTheCentreAndTakesATintOff)
{
    ManualClock clock(testMoment());
    const auto box = std::make_shared<Sprite>(QSizeF(100, 100), Qt::red);
    box->setTint(QColor(Qt::white));
    // The tint gives an amount but no colour, so the white is kept while it fades. On arrival the
    // tint is gone altogether instead of staying with an amount of 0.
    box->own(tween(*box, 200ms, {.scale = 0.5, .tint = Tint{.amount = 0}, .aboutCentre = true}));

    clock.advance(100ms);
    EXPECT_EQ(box->tint().value().colour, QColor(Qt::white));
    clock.advance(100ms);
    // Half of 100 is 50, and keeping the centre at 50, 50 moves the corner to 25, 25.
    EXPECT_EQ(box->stageBounds(), QRectF(25, 25, 50, 50));
    EXPECT_EQ(box->tint(), std::nullopt);
}

} // namespace
} // namespace korvessa
