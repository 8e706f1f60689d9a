/*
 * Takes the native text editor through typing, input method queries, selection and capture. The
 * parameterised tests run once with a single-line and once with a multi-line editor, as the flag
 * given to create decides. Their fixture leaves the editor visible and focused, because the
 * queries go to whichever object holds the focus.
 */
#include "platform/native/NativeTextInput.h"

#include "support/Driver.h"

#include <QGuiApplication>
#include <QInputMethodQueryEvent>

namespace korvessa {
namespace {

class NativeTextInputTest : public testing::TestWithParam<bool> {
protected:
    NativeTextInputTest()
    {
        input->setViewPort({20, 20, 300, 90});
        input->setVisible(true);
        input->assignFocus();
    }

    QString typed(const QString& text)
    {
        driver.type(text);
        driver.wait(0ms);
        return input->text();
    }

    /// Asks the editor that has the focus, as an input method does.
    static QVariant ask(Qt::InputMethodQuery query)
    {
        // The receiver writes its answer into the event itself. sendEvent returns only after
        // delivery, so the event can live on the stack and be read straight away; a query left
        // unanswered gives an invalid QVariant.
        QInputMethodQueryEvent question(query);
        QCoreApplication::sendEvent(QGuiApplication::focusObject(), &question);
        return question.value(query);
    }

    // Declared before the editor, so that it exists when the editor is made and is destroyed after
    // it.
    Driver driver;
    std::unique_ptr<NativeTextInput> input = NativeTextInput::create(GetParam());
};

TEST_P(NativeTextInputTest, LimitsWhatTheUserTypes)
{
    struct Case {
        const char* name;
        std::function<void(NativeTextInput&)> setUp;
        QString result;
    };
    // A leading ^ excludes, and a later ^ takes characters back out: "a-z^a" drops the capitals,
    // the digit, the spaces and each small a, which leaves "orvni". A backslash makes ^ and -
    // plain characters, so of the escaped set only the 2 occurs in the text. The limit of 5 counts
    // spaces too.
    for (const Case& each : std::vector<Case>{
             {"no limits", [](NativeTextInput&) {}, "Go 2 Arvania"},
             {"longest", [](NativeTextInput& field) { field.setMaxChars(5); }, "Go 2 "},
             {"letters", [](NativeTextInput& field) { field.setRestrict("a-zA-Z"); }, "GoArvania"},
             {"no digits", [](NativeTextInput& field) { field.setRestrict("^0-9"); }, "Go  Arvania"},
             {"small, not a", [](NativeTextInput& field) { field.setRestrict("a-z^a"); }, "orvni"},
             {"escaped", [](NativeTextInput& field) { field.setRestrict("\\^\\-2"); }, "2"},
             {"read only", [](NativeTextInput& field) { field.setEditable(false); }, ""},
         }) {
        SCOPED_TRACE(each.name);
        // A fresh editor for each case keeps the limits of one from reaching the next.
        input = NativeTextInput::create(GetParam());
        input->setViewPort({20, 20, 300, 90});
        input->setVisible(true);
        each.setUp(*input);
        input->assignFocus();
        EXPECT_EQ(typed("Go 2 Arvania"), each.result);
    }
}

TEST_P(NativeTextInputTest, TellsTheInputMethodHowToHelp)
{
    input->setReturnKeyLabel(ReturnKeyLabel::Done);
    input->setLocale("de-CH");
    input->setAutoCorrect(false);
    input->setSoftKeyboardType(SoftKeyboardType::Email);
    driver.wait(0ms);
    EXPECT_EQ(ask(Qt::ImEnterKeyType).value<Qt::EnterKeyType>(), Qt::EnterKeyDone);
    EXPECT_EQ(ask(Qt::ImPreferredLanguage).toString(), "de-CH");
    const auto hints = ask(Qt::ImHints).value<Qt::InputMethodHints>();
    EXPECT_TRUE(hints.testFlag(Qt::ImhEmailCharactersOnly));
    EXPECT_TRUE(hints.testFlag(Qt::ImhNoPredictiveText));
    // No setter above asks for this by name; it has to follow from the other settings.
    EXPECT_TRUE(hints.testFlag(Qt::ImhNoAutoUppercase));
}

TEST_P(NativeTextInputTest, ReportsTheSelectionBothWays)
{
    input->setText("Arvania");
    EXPECT_EQ(input->multiline(), GetParam());
    // The text has 7 characters, so {-2, 99} is held to 0 and 7. {5, 2} must keep its anchor
    // behind its active end instead of being sorted, and {3, 3} is a bare caret.
    for (const auto& [anchor, active] : std::vector<std::pair<int, int>>{{5, 2}, {1, 4}, {3, 3}, {-2, 99}}) {
        input->selectRange(anchor, active);
        EXPECT_EQ(input->selectionAnchorIndex(), std::clamp(anchor, 0, 7));
        EXPECT_EQ(input->selectionActiveIndex(), std::clamp(active, 0, 7));
    }
}

TEST(NativeTextInput, HidesAPasswordAndItsHiddenEditorStillDrawsItself)
{
    Driver driver;
    const auto input = NativeTextInput::create(false);
    input->setViewPort({20, 20, 300, 40});
    input->setVisible(true);
    input->setText("Arvania");
    const QImage plain = input->capture();
    input->setDisplayAsPassword(true);
    const QImage hidden = input->capture();
    EXPECT_NE(plain, hidden);
    // Being hidden must not alter the picture: this capture has to match the one taken while the
    // password was on show, pixel for pixel.
    input->setVisible(false);
    EXPECT_EQ(input->capture(), hidden);
    EXPECT_EQ(hidden.size(), QSize(300, 40));
}

INSTANTIATE_TEST_SUITE_P(Kinds, NativeTextInputTest, testing::Values(false, true));

} // namespace
} // namespace korvessa
