/*
 * Checks the two pop-ups, the preloader and the alert dialog, for what they block, when they close
 * and how they lay out their text. The fixture puts a page and a key listener beneath them, so
 * input that slips past a pop-up lands in `heard`. Time moves only as the tests move it, which
 * lets expectAfter() pin an event to the millisecond. The AlertDialog tests at the end measure
 * positions on the screen instead.
 */
#include "app/chrome/ChromeDriver.h"
#include "app/preloader/PreloaderViewMediator.h"
#include "app/view/components/AlertDialogMediator.h"
#include "platform/text/StyleSheet.h"

namespace korvessa {
namespace {

class PopUps : public testing::Test, public ChromeDriver {
protected:
    PopUps()
    {
        // Larger than the stage either way up, so a press that gets past a pop-up always hits it.
        listen(*root->add<Sprite>(QSizeF(2000, 2000), Qt::gray), PointerEvent::PRESS, note("page"));
        listen(stage(), KeyEvent::KEY_DOWN, note("key"));
    }

    Action note(const QString& what)
    {
        // The action holds a copy of the text but a bare pointer to the fixture, so it must not
        // run after the fixture is gone.
        return [this, what] { heard << what; };
    }

    std::shared_ptr<AlertDialog> alert(const AlertContent& content)
    {
        const auto dialog = std::make_shared<AlertDialog>();
        dialog->fill(content);
        return show<AlertDialog, AlertDialogMediator>(dialog);
    }

    /// Checks that `what`, and nothing else, happens exactly `delay` from now.
    void expectAfter(Duration delay, const QString& what)
    {
        // Stopping 1 ms short catches an event that comes too early; the last millisecond must
        // then bring it. The list is left empty for the next check.
        wait(delay - 1ms);
        EXPECT_EQ(heard, QStringList());
        wait(1ms);
        EXPECT_EQ(std::exchange(heard, {}), QStringList{what});
    }

    QStringList heard;
};

TEST_F(PopUps, ThePreloaderBlocksAllInputEvenUnseenUntilItHasGone)
{
    const auto preloader = std::make_shared<PreloaderView>();
    listen(*preloader, DisplayEvent::REMOVED_FROM_STAGE, note("gone"));
    // The same preloader is shown twice, the second time invisible, and must block just as well.
    for (const bool isVisible : {true, false}) {
        preloader->setVisible(isVisible);
        show<PreloaderView, PreloaderViewMediator>(preloader);
        wait(400ms);
        EXPECT_EQ(shows("LOADING"), isVisible);
        // Centred on 768 by 1024: (768 - 120) / 2 = 324 and (1024 - 120) / 2 = 452.
        EXPECT_EQ(preloader->stageBounds(), QRectF(324, 452, 120, 120));

        context.bus().dispatch(NavigationEvent(NavigationEvent::VIEW_IS_READY_FOR_TRANSITON));
        wait(500ms);
        context.bus().dispatch(VLTEvent(VLTEvent::HIDE_PRELOADER));
        // The preloader is on its way out but still on the stage, so the tap, the key and even the
        // turn must have no effect until it is gone, 350 ms after the hide event.
        tap(QPointF(10, 10));
        back();
        turn();
        EXPECT_TRUE(ScreenUtils::isPortrait());
        expectAfter(350ms, "gone");
    }

    // The same tap and key now get through, which shows that they were blocked before and not
    // simply missed.
    tap(QPointF(10, 10));
    back();
    EXPECT_EQ(heard, (QStringList{"page", "key"}));
    // No timer may be left running once the preloader is gone.
    EXPECT_FALSE(clock().nextWait());
}

TEST_F(PopUps, AnActionRunsAfterTheSuccessMessageWhenTheDialogHasGone)
{
    const auto dialog = alert({"Reset", "Are you sure?", "No", {}, "Yes", note("yes"), "Done"});
    wait(200ms);
    turn();
    EXPECT_NEAR(placeOf("Are you sure?").center().x(), 512, 1);
    // Neither a press beside the dialog nor one that starts on a button and ends elsewhere may
    // close it or reach the page.
    tap(QPointF(1000, 10));
    drag(placeOf("No").center(), {10, 10});

    tap("Yes");
    EXPECT_TRUE(shows("Done"));
    // Once "Yes" is taken, the other button must not cut the success message short or cancel the
    // action.
    tap("No");
    expectAfter(2300ms, "yes");
    EXPECT_EQ(dialog->parent(), nullptr);
}

TEST_F(PopUps, AButtonWithoutAnActionClosesAtOnceAndASecondOneNeedsAnAction)
{
    alert({.title = "Title",
           .message = "a  <b>\n c",
           .btn1Label = "Cancel",
           .btn2Label = "Never",
           .successMessage = "Done",
           .autoCloseFunction = note("closed")});
    wait(200ms);
    // The second button has no action, so it is left out. Runs of white space in the message
    // shrink to one space, while the tag is shown as plain text.
    EXPECT_EQ(texts(), (QStringList{"Title", "a <b> c", "Cancel"}));
    tap("Cancel");
    // The closing function runs after a button too, although autoClose is not set.
    expectAfter(300ms, "closed");
}

TEST_F(PopUps, AnAutomaticCloseCountsFromThePopInOrFromTheFirstUpdate)
{
    alert({.message = "Sent", .autoClose = true, .autoCloseFunction = note("closed")});
    expectAfter(2500ms, "closed");

    for (const Duration updateTime : {100ms, 60'000ms}) {
        const auto dialog = alert({.message = "Sending..."});
        wait(updateTime);
        for (const char* message : {"Sent", "Sent at last"}) {
            // The second update changes the text but does not restart the countdown: 900 + 900 +
            // 500 gives 2300 ms from the first one, however long the dialog was open before.
            dialog->fill({.message = message, .autoClose = true, .autoCloseFunction = note("closed")});
            dialog->update();
            wait(900ms);
            EXPECT_EQ(texts(), QStringList{message});
        }
        EXPECT_TRUE(dialog->isOpen());
        expectAfter(500ms, "closed");
        EXPECT_FALSE(dialog->isOpen());
    }
}

TEST(AlertDialog, TheMessageGrowsAboutTheMiddleBetweenTitleAndButtonsAndIsShrunkOnlyToStayAboveThem)
{
    // In the box's units: the title field is 30 high from y 8, the buttons stand at y 108.
    constexpr double kMiddle = (8 + 30 + 108) / 2.0;
    struct Case {
        int sentences;
        bool isShrunk;
    };
    for (const char* device : {"tablet", "phone"}) {
        ChromeDriver driver(device);
        const double d = ScreenUtils::dpiScale();
        for (const auto& [sentences, isShrunk] : std::vector<Case>{{1, false}, {3, false}, {9, true}}) {
            SCOPED_TRACE(QString("%1 %2").arg(device).arg(sentences).toStdString());
            const QString message = QString("A message that goes on and on. ").repeated(sentences).trimmed();
            const auto dialog = std::make_shared<AlertDialog>();
            dialog->fill({"Title", message, "OK"});
            driver.show<AlertDialog, AlertDialogMediator>(dialog);
            driver.wait(200ms);
            const QRectF text = driver.placeOf(message);
            // The title stands 8 units below the top of the box, so the box is found from the
            // title's place on the screen.
            const double boxTop = driver.placeOf("Title").top() - 8 * d;
            // A text drawn lower than its own height times the screen scale has been shrunk.
            EXPECT_EQ(text.height() < driver.find(message)->bounds().height() * d, isShrunk);
            if (isShrunk) {
                // A shrunk text should fill the room it has, ending within 5% of the buttons' y
                // without passing it.
                EXPECT_NEAR(text.bottom(), boxTop + 108 * d, 0.05 * 108 * d);
                EXPECT_LE(text.bottom(), boxTop + 108 * d);
            } else {
                EXPECT_DOUBLE_EQ(text.center().y(), boxTop + kMiddle * d);
            }
            // Otherwise the next round would find two dialogs with the same title.
            dialog->removeFromParent();
        }
    }
}

TEST(AlertDialog, TakesTheStylesOfItsTextsFromTheStyleSheet)
{
    ChromeDriver driver;
    const auto heightOfTexts = [&] {
        // A new dialog for each measurement takes the styles in force at that moment.
        const auto dialog = std::make_shared<AlertDialog>();
        dialog->fill({"Title", "Message", "OK"});
        driver.show<AlertDialog, AlertDialogMediator>(dialog);
        driver.wait(200ms);
        const double height = driver.placeOf("Message").height();
        dialog->removeFromParent();
        return height;
    };
    const double usual = heightOfTexts();
    VLTStyleManager::getInstance().setStyleSheet(StyleSheet::parse("alertMessage { font-size: 30px; }"));
    EXPECT_GT(heightOfTexts(), 1.5 * usual);
}

} // namespace
} // namespace korvessa
