/*
 * Builds small trees of display objects and compares the events heard, bounds, hit tests or drawn
 * pixels with literal values. Tests that draw a detached tree pass its root to drawToBitmap and
 * need no stage. Tests about input, repainting or stage events own a Driver, whose stage, window
 * and clock they share. What on returns is held in a local variable for as long as the listener is
 * needed, while what listen returns is dropped.
 */
#include "platform/display/Bitmap.h"
#include "support/Driver.h"

namespace korvessa {
namespace {

using testing::ElementsAre;

struct Note : EventOf<Note> {
    static constexpr Type RAISED{"RAISED"};
    using EventOf::EventOf;
};

// The area is in the parent's coordinates: its size goes to the constructor and its corner to
// moveTo. The parent holds the box as well, so callers may drop the returned pointer and still
// find the box in the tree.
std::shared_ptr<Sprite> addBox(Sprite& parent, const QRectF& area, const QColor& colour = Qt::red)
{
    auto box = parent.add<Sprite>(area.size(), colour);
    box->moveTo(area.topLeft());
    return box;
}

TEST(DisplayTree, EventsDescendReachTheTargetAndBubbleOnlyWhenAsked)
{
    const auto root = std::make_shared<Sprite>();
    const auto middle = root->add<Sprite>();
    const auto leaf = middle->add<Sprite>();
    QStringList heard;
    // The first element is spelled as a std::pair because nested braces alone give the compiler no
    // type to deduce.
    for (const auto& [object, name] : {std::pair{root, "root"}, {middle, "middle"}, {leaf, "leaf"}}) {
        root->listen(
            *object, Note::RAISED, [&heard, name] { heard << QString("v ") + name; }, Phase::Capture);
        root->listen(*object, Note::RAISED, [&heard, name] { heard << name; });
    }

    leaf->dispatch(Note(Note::RAISED));
    // There is no "v leaf", since capture listeners run on the ancestors and not on the target.
    // The exchange also empties heard, so that the next dispatch starts from nothing.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("v root", "v middle", "leaf"));

    leaf->dispatch(Note(Note::RAISED, Bubbles::Yes));
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("v root", "v middle", "leaf", "middle", "root"));

    // This listener comes after the one that notes "middle", so that name is still written.
    // Stopping there keeps the event from the root, whose name would otherwise be last.
    root->listen(*middle, Note::RAISED, [](Note& note) { note.stopPropagation(); });
    leaf->dispatch(Note(Note::RAISED, Bubbles::Yes));
    EXPECT_EQ(heard.last(), "middle");
}

TEST(DisplayTree, AHandlerMayDestroyItsOwnTarget)
{
    Driver driver;
    // A weak pointer leaves the stage as the owner of the panel, so that taking the panel off the
    // stage destroys it, which the last line checks.
    const std::weak_ptr<Sprite> panel = driver.stage().add<Sprite>();
    Sprite* button = addBox(*panel.lock(), {10, 10, 50, 50}).get();
    bool bubbledOn = false;
    // Removing the panel drops the last lasting owner of the button too. The setAlpha call after
    // it works only if the dispatch holds its target until the handler returns.
    button->listen(*button, PointerEvent::PRESS, [button] {
        button->parent()->removeFromParent();
        button->setAlpha(0.5);
    });
    // The stage must still hear the press although the handler below has cut the button's way up
    // to it in the middle of the dispatch.
    const auto listening = driver.stage().on(PointerEvent::PRESS, [&] { bubbledOn = true; });

    driver.tap(QPointF(20, 20));

    EXPECT_TRUE(bubbledOn);
    EXPECT_TRUE(panel.expired());
}

TEST(DisplayTree, EachObjectHearsOnceThatItEnteredOrLeftTheStage)
{
    Driver driver;
    const auto page = std::make_shared<Sprite>();
    const auto late = std::make_shared<Sprite>();
    int added = 0;
    int removed = 0;
    // Adding a child from the parent's own arrival handler could announce it twice, once by
    // addChild and once when the children of page are visited. The count of 1 rules that out.
    page->listen(*page, DisplayEvent::ADDED_TO_STAGE, [&] { page->addChild(late); });
    page->listen(*late, DisplayEvent::ADDED_TO_STAGE, [&] { ++added; });
    page->listen(*late, DisplayEvent::REMOVED_FROM_STAGE, [&] { ++removed; });

    driver.stage().addChild(page);
    // Adding a child again to the parent it already has counts neither as leaving nor as entering,
    // so both counters stay as they were.
    driver.stage().addChild(page);
    EXPECT_EQ(std::pair(added, removed), std::pair(1, 0));

    page->removeFromParent();
    EXPECT_EQ(std::pair(added, removed), std::pair(1, 1));
    EXPECT_EQ(late->stage(), nullptr);
}

TEST(DisplayTree, SizeFollowsContentScaleAndClip)
{
    const auto group = std::make_shared<Sprite>();
    addBox(*group, {10, 10, 20, 20});
    const auto far = addBox(*group, {50, 40, 10, 10});
    // A sprite without content does not stretch the bounds, even at 500, 500. The two boxes span x
    // from 10 to 60 and y from 10 to 50, which gives 50 by 40.
    group->add<Sprite>()->moveTo(500, 500);
    EXPECT_EQ(group->bounds(), QRectF(10, 10, 50, 40));

    // The far box now reaches from 50 to 110, so the content is 110 - 10 = 100 wide, and the scale
    // of 2 makes it 200.
    far->setWidth(60);
    group->setScale(2);
    EXPECT_EQ(group->width(), 200);

    // The clip is measured before scaling and stands in for the content: 30 * 2 = 60. Content
    // within the clip runs only from 10 to 30 and would give 40.
    group->setClip(QRectF(0, 0, 30, 30));
    EXPECT_EQ(group->height(), 60);
}

TEST(DisplayTree, TouchesLandOnTheTopmostThingThatTakesThem)
{
    Driver driver;
    Stage& stage = driver.stage();
    const auto below = addBox(stage, {0, 0, 100, 100});
    // Being transparent does not let touches through: at 50, 50 this box is hit and not the red
    // one below it.
    const auto above = addBox(stage, {0, 0, 100, 100}, Qt::transparent);
    const auto inner = addBox(*above, {0, 0, 20, 20});
    // The bitmap covers x from 200 to 220, outside its parent's own box. A hit on it is reported
    // as the parent, while the gap at 150 belongs to the stage.
    above->add<Bitmap>(makeBitmap({20, 20}))->setX(200);

    EXPECT_EQ(stage.hitTest({10, 10}), inner.get());
    EXPECT_EQ(stage.hitTest({50, 50}), above.get());
    EXPECT_EQ(stage.hitTest({210, 10}), above.get());
    EXPECT_EQ(stage.hitTest({150, 10}), &stage);
    // With its children closed to touches, the parent takes the hits that inner would have had.
    // The steps that follow build on this state, so their order matters.
    above->setTouchChildren(false);
    EXPECT_EQ(stage.hitTest({10, 10}), above.get());
    above->setTouchEnabled(false);
    EXPECT_EQ(stage.hitTest({10, 10}), below.get());
    below->setVisible(false);
    EXPECT_EQ(stage.hitTest({10, 10}), &stage);
}

TEST(DisplayTree, EffectsShowInABitmapOfAnObjectOffTheStage)
{
    // The yellow ground makes the effects tell apart: it shows through the multiplied box and
    // around the mask.
    const auto scene = std::make_shared<Sprite>(QSizeF(200, 50), rgb(0xFFFF00));
    addBox(*scene, {0, 0, 40, 40})->setTint(rgb(0x0000FF));
    // Cyan multiplied by the yellow ground keeps only the green channel, hence 0x00FF00 at 70, 20.
    addBox(*scene, {50, 0, 40, 40}, rgb(0x00FFFF))->setBlendMode(BlendMode::Multiply);
    // An angle of 90 moves the shadow straight down, from rows 0 to 40 to rows 6 to 46. Row 43 is
    // therefore shadow without box, and no blur leaves it pure black.
    addBox(*scene, {100, 0, 40, 40})->setShadow(DropShadow{.distance = 6, .angle = 90, .blur = 0});
    const auto disc = std::make_shared<Shape>();
    disc->fillCircle({20, 20}, 20, Qt::black);
    // The disc lies in the box's coordinates, so its centre falls on 170, 20 of the scene. The
    // corner at 151, 1 is about 27 away, beyond the radius of 20, and shows the ground. The disc's
    // black never appears, as it gives the shape and not the colour.
    addBox(*scene, {150, 0, 40, 40})->setMask(disc);

    const QImage image = drawToBitmap(*scene, {200, 50});

    EXPECT_EQ(image.pixelColor(20, 20), rgb(0x0000FF));
    EXPECT_EQ(image.pixelColor(70, 20), rgb(0x00FF00));
    EXPECT_EQ(image.pixelColor(120, 43), rgb(0x000000));
    EXPECT_EQ(image.pixelColor(170, 20), rgb(0xFF0000));
    EXPECT_EQ(image.pixelColor(151, 1), rgb(0xFFFF00));
}

TEST(DisplayTree, WhatLiesBeneathAPictureShowsWhereverThatDoesNotHideIt)
{
    // An opaque white picture hides the red scene until one of these changes is made. Moving or
    // clipping by 1 bares just the first column, which is why the pixel at 0, 0 is examined. White
    // multiplied with red stays red, and the last entry swaps the picture for one made without a
    // colour.
    const std::vector<std::function<void(Sprite&)>> waysToUncover{
        [](Sprite& cover) { cover.setX(1); },
        [](Sprite& cover) { cover.setVisible(false); },
        [](Sprite& cover) { cover.setAlpha(0.01); },
        [](Sprite& cover) { cover.setClip(QRectF(1, 0, 400, 400)); },
        [](Sprite& cover) { cover.setBlendMode(BlendMode::Multiply); },
        [](Sprite& cover) { static_cast<Bitmap&>(*cover.children()[0]).setImage(makeBitmap({400, 400})); }};
    for (const auto& uncover : waysToUncover) {
        const auto scene = std::make_shared<Sprite>(QSizeF(400, 400), Qt::red);
        const auto cover = scene->add<Sprite>();
        cover->add<Bitmap>(makeBitmap({400, 400}, Qt::white));
        uncover(*cover);

        const QColor corner = drawToBitmap(*scene, {400, 400}, Qt::blue).pixelColor(0, 0);
        // Red gives 255, and a white cover at alpha 0.01 adds about 3 of blue, so about 252
        // remains. A hiding white cover would give 0, and blue in place of the red scene a
        // negative number.
        EXPECT_GT(corner.red() - corner.blue(), 240);
    }
}

TEST(DisplayTree, ACachedObjectShowsChangesDeepInside)
{
    const auto card = std::make_shared<Sprite>();
    const auto dot = addBox(*card->add<Sprite>(), {0, 0, 10, 10});
    card->setCacheAsBitmap(true);
    EXPECT_EQ(drawToBitmap(*card, {10, 10}).pixelColor(5, 5), QColor(Qt::red));

    // The dot is a grandchild of the cached card, so the change has to reach the cache through the
    // sprite between them. The first drawing matters, as it fills the cache that could go stale.
    dot->setTint(QColor(Qt::blue));
    EXPECT_EQ(drawToBitmap(*card, {10, 10}).pixelColor(5, 5), QColor(Qt::blue));
}

TEST(DisplayTree, ABitmapOfNoOrAbsurdSizeIsEmpty)
{
    // Half a pixel is too little for a picture, and NaN needs its own case because every ordered
    // comparison with it is false, so a plain range check can let it pass.
    for (const QSizeF size : {QSizeF(0, 10), {10, -1}, {0.5, 10}, {1e9, 1e9}, {std::nan(""), 10}}) {
        EXPECT_TRUE(makeBitmap(size).isNull());
        EXPECT_TRUE(drawToBitmap(Shape({10, 10}, Qt::red), size).isNull());
    }
}

TEST(DisplayTree, AScaledBitmapBlendsItsPixelsUnlessSmoothingIsOff)
{
    QImage stripes(4, 1, QImage::Format_RGB32);
    for (int x = 0; x < stripes.width(); ++x) {
        stripes.setPixelColor(x, 0, x % 2 == 0 ? Qt::black : Qt::white);
    }
    const auto holder = std::make_shared<Sprite>();
    Bitmap& bitmap = *holder->add<Bitmap>(stripes);
    bitmap.setScale(4);
    // Counts the different colours in one row of the enlarged picture. Unblended stripes give
    // exactly black and white, while blending adds greys between them.
    const auto shades = [&] {
        QSet<QRgb> found;
        const QImage drawn = drawToBitmap(*holder, {16, 4});
        for (int x = 0; x < drawn.width(); ++x) {
            found << drawn.pixel(x, 1);
        }
        return found.size();
    };

    EXPECT_GT(shades(), 2);
    bitmap.setSmoothing(false);
    EXPECT_EQ(shades(), 2);
    // Switching back on shows that the setting takes effect in both directions and not just on the
    // first change.
    bitmap.setSmoothing(true);
    EXPECT_GT(shades(), 2);
}

TEST(Stage, PaintsOnlyWhatChangedAndNothingWhenIdle)
{
    Driver driver;
    const auto box = addBox(driver.stage(), {100, 100, 50, 50});
    // The first wait lets earlier painting finish before the counter is read. The long second one
    // also catches painting that goes on after the change.
    const auto paintedDuring = [&](const Action& change) {
        driver.wait(100ms);
        const qint64 before = driver.window().paintedPixels();
        change();
        driver.wait(5s);
        return driver.window().paintedPixels() - before;
    };

    EXPECT_EQ(paintedDuring([] {}), 0);
    // With nothing scheduled, the idle stage does not wake at intervals to find that it has no
    // work.
    EXPECT_EQ(driver.clock().nextWait(), std::nullopt);
    // The box has 50 * 50 = 2500 pixels, painted once where it was and once where it is now.
    // Painting the whole span from 100 to 350 would take 12500 and fail.
    EXPECT_THAT(paintedDuring([&] { box->setX(300); }), testing::AllOf(testing::Ge(5000), testing::Lt(7000)));
    EXPECT_THAT(paintedDuring([&] { box->clearGraphics(); }),
                testing::AllOf(testing::Ge(2500), testing::Lt(3500)));
}

TEST(Stage, AQuickSidewaysStrokeIsASwipeInsteadOfAClick)
{
    Driver driver;
    const auto page = addBox(driver.stage(), {0, 0, 768, 1024});
    QStringList heard;
    page->listen(*page, SwipeEvent::SWIPE,
                 [&](SwipeEvent& event) { heard << QString::number(event.offsetX); });
    page->listen(*page, PointerEvent::CLICK, [&] { heard << "click"; });
    page->listen(*page, TouchEvent::BEGIN, [&] { heard << "touch"; });

    driver.swipe(1);
    driver.stage().pointer().setInputMode(InputMode::Gestures);
    driver.swipe(1);
    driver.swipe(-1);
    // This stroke covers 300 pixels but takes 2 seconds, too slow for a swipe even in gesture
    // mode, so it counts as a click.
    driver.drag({100, 100}, {400, 100}, 2s);
    driver.stage().pointer().setInputMode(InputMode::TouchPoints);
    driver.swipe(1);

    // The first "click" comes from the mode the stage starts in, then two swipes and the slow drag
    // in gesture mode. The last two entries are from one stroke: touch points report its beginning
    // and still give a click.
    EXPECT_THAT(heard, ElementsAre("click", "1", "-1", "click", "touch", "click"));
}

TEST(Stage, TheOldestClaimTakesKeysAheadOfListeners)
{
    Driver driver;
    QStringList heard;
    const auto listening = driver.stage().on(
        KeyEvent::KEY_DOWN, [&](KeyEvent& event) { heard << (event.key == Key::Back ? "back" : "other"); });
    // Claims are served by age and one claim takes the key: while the first lasts, neither the
    // second nor the listener hears of it. Cancelling hands the keys to the next in line.
    auto first = driver.stage().claimKeys([&](Key) { heard << "first"; });
    auto second = driver.stage().claimKeys([&](Key) { heard << "second"; });

    driver.back();
    first.cancel();
    driver.back();
    second.cancel();
    driver.back();
    driver.pressKey(Qt::Key_A);

    EXPECT_THAT(heard, ElementsAre("first", "second", "back", "other"));
}

TEST(Stage, TurnsUnlessAListenerObjects)
{
    Driver driver;
    int resizes = 0;
    const auto counting = driver.stage().on(StageEvent::RESIZE, [&] { ++resizes; });

    driver.turn();
    // The veto is added after one turn has gone through, so the second is refused and the stage
    // keeps the size and the single resize of the first.
    const auto veto =
        driver.stage().on(StageEvent::ORIENTATION_CHANGING, [](Event& event) { event.preventDefault(); });
    driver.turn();
    // Gives a turn that was merely put off the time to show itself before the sizes are checked.
    driver.wait(1s);

    EXPECT_EQ(driver.stage().stageSize(), QSize(1024, 768));
    EXPECT_EQ(driver.screenshot().size(), QSize(1024, 768));
    EXPECT_EQ(resizes, 1);
}

} // namespace
} // namespace korvessa
