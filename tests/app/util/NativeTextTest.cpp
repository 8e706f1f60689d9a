#include "app/util/NativeText.h"

#include "platform/text/TextField.h"
#include "support/Driver.h"

namespace korvessa {
namespace {

class NativeTextTest : public testing::TestWithParam<int> {
protected:
    NativeTextTest()
    {
        input->setFontSize(18);
        input->setWidth(200.9);
        input->moveTo(50, 100);
        driver.stage().addChild(input);
    }

    bool showsInk(const QRect& area)
    {
        const QImage picture = driver.screenshot().copy(area).convertToFormat(QImage::Format_RGB32);
        return picture != makeBitmap(area.size(), Qt::white);
    }

    Driver driver;
    std::shared_ptr<NativeText> input = std::make_shared<NativeText>(GetParam());
};

TEST_P(NativeTextTest, IsSizedByItsFontAndLines)
{
    const double line = TextField("QQQ", {.size = 18}).textHeight();
    input->setHeight(500);
    EXPECT_EQ(input->height(), static_cast<int>(line * GetParam() + 4));
    EXPECT_EQ(input->viewPort(), QRect(50, 100, 200, qRound((2 * line - 18) * GetParam())));
}

TEST_P(NativeTextTest, TakesTypingAtTheCaretAndLeavesOnlyEscapeToTheStage)
{
    QString changedTo;
    std::vector<Key> keys;
    input->listen(*input, TextInputEvent::CHANGE, [&] { changedTo = input->text(); });
    input->listen(driver.stage(), KeyEvent::KEY_DOWN,
                  [&](const KeyEvent& event) { keys.push_back(event.key); });

    input->setText("@fan !");
    input->selectRange(5, 5);
    input->assignFocus();
    driver.wait(0ms);
    EXPECT_EQ(changedTo, "");

    driver.type("go");
    driver.back();
    driver.wait(0ms);
    EXPECT_EQ(changedTo, "@fan go!");
    EXPECT_EQ(keys, std::vector{Key::Back});
}

TEST_P(NativeTextTest, FollowsMovesAndOnlyItsFrozenPictureCanBeCovered)
{
    input->setText("Arvania");
    input->moveTo(300, 400);
    const QRect area = input->viewPort();
    const auto cover = driver.stage().add<Shape>(QSizeF(768, 1024), Qt::white);
    EXPECT_TRUE(showsInk(area));

    input->freeze();
    EXPECT_FALSE(showsInk(area));
    cover->removeFromParent();
    EXPECT_TRUE(showsInk(area));

    input->unfreeze();
    input->setVisible(false);
    EXPECT_FALSE(showsInk(area));
    input->setVisible(true);
    EXPECT_TRUE(showsInk(area));

    input->removeFromParent();
    driver.stage().addChild(input);
    EXPECT_FALSE(showsInk(area));
    EXPECT_EQ(input->text(), "Arvania");
}

INSTANTIATE_TEST_SUITE_P(Lines, NativeTextTest, testing::Values(1, 3));

} // namespace
} // namespace korvessa
