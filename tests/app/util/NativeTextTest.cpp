/*
 * Drives a text input whose live editor shows above the stage's own drawing and which, once
 * frozen, is shown by bitmaps among its children. The fixture puts one input on a test stage, and
 * its tests run once for a single line and once for three. Results are read back from the input,
 * from events collected in local variables, or from screenshots cropped to the view port. The last
 * test uses no fixture: it freezes a field on a phone and counts the bands of ink in the picture.
 */
#include "app/util/NativeText.h"

#include "app/util/ScreenUtils.h"
#include "platform/display/Bitmap.h"
#include "platform/text/TextField.h"
#include "support/Driver.h"

namespace korvessa {
namespace {

// One pixel that is not white is enough to count as ink. The conversion comes first because
// QImages of different formats do not compare equal, even when they look the same.
bool showsInk(const QImage& picture)
{
    const QImage plain = picture.convertToFormat(QImage::Format_RGB32);
    return plain != makeBitmap(picture.size(), Qt::white);
}

// The parameter is the number of lines handed to the input's constructor.
class NativeTextTest : public testing::TestWithParam<int> {
protected:
    NativeTextTest()
    {
        input->setFontSize(18);
        // The fraction is deliberate: a width of exactly 200 is expected later, so it has to be
        // cut off, where rounding would give 201.
        input->setWidth(200.9);
        input->moveTo(50, 100);
        driver.stage().addChild(input);
    }

    // The namespace has to be spelled out, since this member hides the free function of the same
    // name.
    bool showsInk(const QRect& area) { return korvessa::showsInk(driver.screenshot().copy(area)); }

    // A child that is not a Bitmap yields a null entry instead of being skipped, so the size is
    // the number of children and an empty result means there are none. The pointers own nothing
    // and must not be used after the children are removed.
    std::vector<const Bitmap*> pictures() const
    {
        std::vector<const Bitmap*> found;
        for (std::size_t child = 0; child < input->children().size(); ++child) {
            found.push_back(dynamic_cast<const Bitmap*>(input->children().at(child).get()));
        }
        return found;
    }

    // Members are built in this order and destroyed in reverse, so the driver exists before the
    // input is made and outlives the fixture's hold on it.
    Driver driver;
    std::shared_ptr<NativeText> input = std::make_shared<NativeText>(GetParam());
};

TEST_P(NativeTextTest, IsSizedByItsFontLinesAndBorder)
{
    const int lines = GetParam();
    // Measured with the font at hand, so the expected sizes do not depend on how high one machine
    // draws a line.
    const double line = TextField("QQQ", {.size = 18}).textHeight();
    for (const int border : {0, 3}) {
        SCOPED_TRACE(border);
        input->setBorderThickness(border);
        input->setBorderColor(Qt::red);
        input->setBorderCornerSize(8);
        // A height set by hand must have no effect: the check below derives it from lines and
        // border alone. Going from border 0 to 3 adds exactly 6.
        input->setHeight(500);
        EXPECT_EQ(input->width(), 200);
        EXPECT_EQ(input->height(), static_cast<int>(line * lines + 2 * border + 4));
        // With border 3 the view port starts at (53, 103) and is qRound(192.5) = 193 wide; without
        // a border it starts at (50, 100) and is 200 wide. Its height does not depend on the
        // border.
        EXPECT_EQ(input->viewPort(), QRect(50 + border, 100 + border, qRound(200 - 2.5 * border),
                                           qRound((2 * line - 18) * lines)));
        // The outline's left edge, half way down.
        const QPoint edge(50, 100 + input->height() / 2);
        EXPECT_EQ(driver.screenshot().pixelColor(edge) == Qt::red, border > 0);

        // The picture takes in what of the border lies over the view port: here its right edge.
        input->freeze();
        const QImage picture = pictures().back()->image();
        const QColor rim = picture.pixelColor(picture.width() - 1, picture.height() / 2);
        // A pixel that is partly see-through or blended still passes, as long as red outweighs
        // green. White or empty pixels fail, which is what border 0 expects.
        EXPECT_EQ(rim.alpha() > 0 && rim.red() > rim.green(), border > 0);
        // Drops the picture, so that the next border starts from a live field.
        input->unfreeze();
    }
}

TEST_P(NativeTextTest, TakesTypingAtTheCaretAndLeavesOnlyEscapeToTheStage)
{
    QString changedTo;
    std::vector<Key> keys;
    input->listen(*input, TextInputEvent::CHANGE, [&] { changedTo = input->text(); });
    input->listen(driver.stage(), KeyEvent::KEY_DOWN,
                  [&](const KeyEvent& event) { keys.push_back(event.key); });

    input->setText("@fan !");
    // Index 5 lies between the space and the exclamation mark. Two typed letters move the caret to
    // 7, and an anchor equal to the active index means that nothing is selected.
    input->selectRange(5, 5);
    input->assignFocus();
    driver.wait(0ms);
    // Setting text, selecting and focusing raise no CHANGE; only typing does.
    EXPECT_EQ(changedTo, "");

    driver.type("go");
    driver.back();
    driver.wait(0ms);
    EXPECT_EQ(changedTo, "@fan go!");
    // The letters g and o stay with the field. Only the key sent by driver.back() gets through to
    // the stage.
    EXPECT_EQ(keys, std::vector{Key::Back});
    EXPECT_EQ(input->selectionActiveIndex(), 7);
    EXPECT_EQ(input->selectionAnchorIndex(), 7);
    EXPECT_EQ(input->multiline(), GetParam() > 1);
}

TEST_P(NativeTextTest, RaisesTheEditorsEventsOnItself)
{
    QStringList heard;
    // A template because each event class has its own EventType. The type is captured by value,
    // since the parameter is gone by the time the event arrives.
    const auto hear = [&]<class E>(EventType<E> type) {
        input->listen(*input, type, [&heard, type] { heard << QString::fromLatin1(type.name); });
    };
    hear(TextInputEvent::CHANGE);
    hear(FocusEvent::FOCUS_IN);
    hear(FocusEvent::FOCUS_OUT);
    hear(KeyboardEvent::KEY_DOWN);
    hear(KeyboardEvent::KEY_UP);
    hear(SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATING);
    hear(SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATE);
    hear(SoftKeyboardEvent::SOFT_KEYBOARD_DEACTIVATE);
    hear(PointerEvent::PRESS);

    input->assignFocus();
    driver.type("a");
    input->freeze(); // takes the focus away
    driver.wait(0ms);
    // The order matters as well as the content. The activate and deactivate events are listened
    // for too, and must be missing here.
    EXPECT_EQ(heard,
              QStringList({"focusIn", "softKeyboardActivating", "keyDown", "change", "keyUp", "focusOut"}));

    // A system with a keyboard on the screen raises these on the editor.
    heard.clear();
    input->st()->dispatch(SoftKeyboardEvent(SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATE));
    input->st()->dispatch(SoftKeyboardEvent(SoftKeyboardEvent::SOFT_KEYBOARD_DEACTIVATE));
    // A press is dispatched on the editor and then on the input, yet one PRESS is expected: the
    // editor's own press is not repeated on the input, unlike its soft keyboard events.
    input->st()->dispatch(PointerEvent(PointerEvent::PRESS, {}));
    input->dispatch(PointerEvent(PointerEvent::PRESS, {}));
    EXPECT_EQ(heard, QStringList({"softKeyboardActivate", "softKeyboardDeactivate", "PRESS"}));
}

TEST_P(NativeTextTest, FollowsMovesAndOnlyItsFrozenPicturesCanBeCovered)
{
    input->setText("Arvania");
    input->moveTo(300, 400);
    // Read after the move, so the ink checks look at the new place.
    const QRect area = input->viewPort();
    // Added after the input and therefore in front of it, yet the live text still shows.
    const auto cover = driver.stage().add<Shape>(QSizeF(768, 1024), Qt::white);
    EXPECT_TRUE(showsInk(area));

    input->freeze();
    input->setText("Solara");
    // Freezing again without unfreezing adds a second picture beside the first. Each keeps the
    // text of its own moment, which is why the two must differ.
    input->freeze();
    EXPECT_FALSE(showsInk(area));
    ASSERT_EQ(pictures().size(), 2);
    for (const Bitmap* picture : pictures()) {
        EXPECT_EQ(picture->stageBounds(), QRectF(area));
        EXPECT_TRUE(korvessa::showsInk(picture->image()));
    }
    EXPECT_NE(pictures()[0]->image(), pictures()[1]->image());
    cover->removeFromParent();
    EXPECT_TRUE(showsInk(area));

    input->unfreeze();
    EXPECT_TRUE(pictures().empty());
    input->setVisible(false);
    EXPECT_FALSE(showsInk(area));
    input->setVisible(true);
    EXPECT_TRUE(showsInk(area));

    input->removeFromParent();
    driver.stage().addChild(input);
    // After leaving the stage and coming back, the input still has its text but no editor, and so
    // paints nothing.
    EXPECT_FALSE(showsInk(area));
    EXPECT_EQ(input->text(), "Solara");
    EXPECT_EQ(input->st(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Lines, NativeTextTest, testing::Values(1, 3));

/// The rows of `picture` that hold ink, as runs: one for each line of text, and one for a scroll bar.
int inkedBands(const QImage& picture)
{
    int bands = 0;
    bool wasInked = false;
    for (int row = 0; row < picture.height(); ++row) {
        bool isInked = false;
        for (int column = 0; column < picture.width() && !isInked; ++column) {
            isInked = qAlpha(picture.pixel(column, row)) > 0;
        }
        // A band is counted where ink begins, so one that reaches the last row needs no special
        // case. Rows that are blank, inked, inked, blank, inked give 2.
        bands += isInked && !wasInked ? 1 : 0;
        wasInked = isInked;
    }
    return bands;
}

TEST(NativeText, AThreeLineFieldShowsThreeWholeLinesAndNoScrollBar)
{
    Driver driver("phone");
    // Has to come before the dp calls below, which use the scale it sets.
    ScreenUtils::setScaleMatrix(driver.stage());
    const QString reply =
        "@MiraOnTheWater What a day out on the water, three races and three wins. See you all "
        "in Solara soon, and thank you!";
    // With the caret at either end of the text, a line cut in half would add a band, and a scroll
    // bar running past the gaps would join bands together.
    for (const int caret : {0, static_cast<int>(reply.size())}) {
        SCOPED_TRACE(caret);
        const auto field = std::make_shared<NativeText>(3);
        field->setFontFamily("Arial");
        field->setFontSize(qRound(dp(15)));
        field->setWidth(dp(197));
        field->moveTo(dp(73), dp(300));
        field->setText(reply);
        driver.stage().addChild(field);
        field->selectRange(caret, caret);
        field->freeze();
        EXPECT_EQ(inkedBands(dynamic_cast<const Bitmap&>(*field->children().at(0)).image()), 3);
        field->removeFromParent();
    }
}

} // namespace
} // namespace korvessa
