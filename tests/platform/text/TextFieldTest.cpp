/*
 * Checks how a text field measures, wraps, aligns and paints its text and reports taps on links,
 * and which faces font names lead to. Layout is judged by the field's own measures where they
 * suffice, and otherwise by the box round its painted pixels. Bounds are expected to be 4 larger
 * than the text in each direction.
 */
#include "platform/text/TextField.h"

#include "platform/display/Stage.h"
#include "platform/text/Fonts.h"
#include "support/Testing.h"

#include <QFontInfo>

namespace korvessa {
namespace {

const TextFormat kFormat{.size = 20};

std::shared_ptr<TextField> wrappedField(const QString& markup, double width)
{
    auto field = std::make_shared<TextField>(QString(), kFormat);
    field->setMultiline(true);
    field->setWordWrap(true);
    field->setWidth(width);
    field->setHtmlText(markup);
    return field;
}

/// The rectangle round everything that the field paints.
QRect inkOf(const TextField& field)
{
    // Whatever is painted beyond 400 by 200 is cut off and does not count.
    const QImage image = drawToBitmap(field, {400, 200});
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Uniting with a null rectangle changes nothing, so transparent pixels add nothing and
            // a field that paints nothing gives a null rectangle.
            ink |= qAlpha(image.pixel(x, y)) > 0 ? QRect(x, y, 1, 1) : QRect();
        }
    }
    return ink;
}

TEST(Fonts, NamesGiveTheEmbeddedFaces)
{
    const std::vector<std::tuple<QString, QString, int>> cases{
        {"Aachen", "Roboto Slab", QFont::Bold},      {"HelveticaLight", "Inter", QFont::Light},
        {"HelveticaMedium", "Inter", QFont::Medium}, {"HelveticaBlack", "Inter", QFont::Black},
        {"Unheard of", "Inter", QFont::Normal},
    };
    for (const auto& [name, family, weight] : cases) {
        // QFontInfo tells which face is really in use, where QFont would only repeat what was
        // asked for.
        const QFontInfo used(Fonts::fontFor({.font = name}));
        EXPECT_TRUE(used.family().startsWith(family)) << qPrintable(name);
        EXPECT_EQ(used.weight(), weight) << qPrintable(name);
    }
}

TEST(TextField, AutoSizeKeepsTheChosenEdgeInPlace)
{
    for (const auto& [autoSize, share] :
         {std::pair{AutoSize::Left, 0.0}, {AutoSize::Center, 0.5}, {AutoSize::Right, 1.0}}) {
        TextField field({}, kFormat);
        field.setWidth(300);
        field.setScale(2);
        field.setAutoSize(autoSize);
        for (const char* text : {"Short", "Rather a lot longer"}) {
            field.setText(text);
            EXPECT_EQ(field.bounds(), QRectF(0, 0, field.textWidth() + 4, field.textHeight() + 4));
            // The width of 300 at scale 2 covers 600 on the parent. The left edge must stay at 0,
            // the centre at 300 or the right edge at 600, whatever the length of the text.
            EXPECT_DOUBLE_EQ(field.x() + share * field.width(), share * 600);
        }
    }
}

TEST(TextField, WrapsAtItsWidthAndTellsItsLines)
{
    // At width 100 the first paragraph wraps: "first " takes the indices 0 to 5, "second" and its
    // line break 6 to 12, and "third" starts at 13. A line past the last reads as empty.
    const auto field = wrappedField("first <b>second</b><br/>third", 100);

    ASSERT_EQ(field->numLines(), 3);
    EXPECT_EQ(field->width(), 100);
    EXPECT_EQ((QStringList{field->lineText(0), field->lineText(1), field->lineText(2), field->lineText(3)}),
              (QStringList{"first ", "second\n", "third", ""}));
    EXPECT_EQ(field->lineOffset(2), 13);
    // Half the height falls into the middle line, whose first character has index 6. The next
    // point lies to the right of the first line's text and so hits no character.
    EXPECT_EQ(field->charIndexAtPoint({4, field->height() / 2}), 6);
    EXPECT_EQ(field->charIndexAtPoint({95, 10}), std::nullopt);

    const double threeLines = field->textHeight();
    field->setWidth(300);
    // At width 300 "first second" fits on one line, so two lines are left of three.
    EXPECT_DOUBLE_EQ(field->textHeight(), threeLines * 2 / 3);
}

TEST(TextField, AFixedHeightShowsNoHalfLine)
{
    const auto field = wrappedField("HHH<br/>HHH<br/>HHH", 100);
    const double line = field->textHeight() / 3;
    field->setAutoSize(AutoSize::None);
    // Room for 2.7 lines leaves the third one cut, so it must not be painted at all. The ink has
    // to end within the second line, give or take 2 pixels, though the field still counts three
    // lines.
    field->setHeight(2.7 * line);

    EXPECT_GT(inkOf(*field).bottom(), 1.5 * line);
    EXPECT_LT(inkOf(*field).bottom(), 2 * line + 2);
    EXPECT_EQ(field->numLines(), 3);
}

TEST(TextField, AlignsLinesWithinItsWidth)
{
    const auto field = wrappedField("HH", 200);
    field->setFormat({.size = 20, .align = TextAlign::Center});
    EXPECT_NEAR(inkOf(*field).center().x(), 100, 2);
    field->setFormat({.size = 20, .align = TextAlign::Right});
    EXPECT_NEAR(inkOf(*field).right(), 196, 2);
}

TEST(TextField, OnlyATapOnALinkOfATouchableFieldIsReported)
{
    const auto stage = std::make_shared<Stage>(Device{}, QSize(400, 400));
    const auto field = wrappedField("plain<br/><a href='event:there'>link</a>", 200);
    field->moveTo(100, 100);
    field->setScale(2);
    stage->addChild(field);
    QStringList followed;
    stage->listen(*stage, TextEvent::LINK, [&](const TextEvent& event) { followed << event.text; });
    const auto tap = [&](QPointF point) {
        stage->pointer().press(point);
        stage->pointer().release(point);
    };

    // With the field at (100, 100) and scale 2 this is its own point (10, 40), on the second line.
    // Of the taps below, (120, 120) meets the plain first line, and (350, 180) is inside the field
    // but to the right of the link.
    const QPointF onLink(120, 180);
    // Touch is not enabled yet, so even a tap right on the link has to go unreported.
    tap(onLink);
    field->setTouchEnabled(true);
    tap({120, 120});
    tap({350, 180});
    EXPECT_TRUE(followed.isEmpty());
    tap(onLink);
    EXPECT_EQ(followed, QStringList{"there"});
}

} // namespace
} // namespace korvessa
