/*
 * Hands styled text to a QTextLayout, which shapes it and breaks it into lines, and places those
 * lines itself. The constructor does all the work in a fixed order: formats decide the breaks, and
 * the breaks give the widths that alignment needs. Later calls only read the result. Offsets are
 * the same in `text_` and in Qt's copy.
 */
#include "platform/text/TextLayout.h"

#include "platform/text/Fonts.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace korvessa {
namespace {

constexpr double kUnlimitedWidth = 1e6;

double shareOfSlack(TextAlign align)
{
    if (align == TextAlign::Center) {
        return 0.5;
    }
    return align == TextAlign::Right ? 1 : 0;
}

} // namespace

TextLayout::TextLayout(StyledText text, std::optional<double> width, bool wrap) : text_(std::move(text))
{
    // An empty text keeps zero lines and a zero size, and its runs are never looked at.
    if (text_.text.isEmpty()) {
        return;
    }
    // Qt sets every line flush left, because the alignment differs from run to run and
    // alignLines() applies it.
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(Qt::LeftToRight);
    option.setUseDesignMetrics(true);
    layout_.setTextOption(option);
    layout_.setCacheEnabled(true);
    // QTextLayout breaks at a line separator, not at '\n'. The swap is one character for one, so
    // offsets hold.
    layout_.setText(QString(text_.text).replace('\n', QChar::LineSeparator));

    applyFormats();
    breakLines(wrap && width ? std::max(*width, 1.0) : kUnlimitedWidth);
    alignLines(width.value_or(size_.width()));
}

int TextLayout::lineOffset(int line) const
{
    return line < lineCount() ? layout_.lineAt(std::max(line, 0)).textStart()
                              : static_cast<int>(text_.text.size());
}

QString TextLayout::lineText(int line) const
{
    return text_.text.mid(lineOffset(line), lineOffset(line + 1) - lineOffset(line));
}

std::optional<int> TextLayout::characterAt(QPointF point) const
{
    for (int index = 0; index < lineCount(); ++index) {
        const QTextLine line = layout_.lineAt(index);
        if (line.naturalTextRect().contains(point)) {
            const int offset = line.xToCursor(point.x(), QTextLine::CursorOnCharacter);
            // Past the middle of the line's end the cursor may land behind the last character. In
            // a line of 5 characters from offset 10, 15 becomes 14.
            return std::min(offset, line.textStart() + line.textLength() - 1);
        }
    }
    return std::nullopt;
}

std::optional<QString> TextLayout::linkAt(QPointF point) const
{
    const std::optional<int> offset = characterAt(point);
    return offset ? runAt(*offset).link : std::nullopt;
}

void TextLayout::paint(QPainter& painter, QPointF origin, double height) const
{
    for (int index = 0; index < lineCount(); ++index) {
        const QTextLine line = layout_.lineAt(index);
        if (index > 0 && line.rect().bottom() > height) {
            break;
        }
        line.draw(&painter, origin);
    }
}

// Alignment and leading are left out of the Qt formats; they are read from the runs when lines are
// placed.
void TextLayout::applyFormats()
{
    QList<QTextLayout::FormatRange> ranges;
    for (const TextRun& run : text_.runs) {
        QTextCharFormat format;
        format.setFont(Fonts::fontFor(run.format));
        format.setForeground(run.format.color);
        ranges.append({run.start, run.length, format});
    }
    // Empty lines take their height from the layout's own font.
    layout_.setFont(Fonts::fontFor(text_.runs.front().format));
    layout_.setFormats(ranges);
}

void TextLayout::breakLines(double width)
{
    double top = 0;
    layout_.beginLayout();
    for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
        line.setLineWidth(width);
        line.setPosition({0, top});
        // The leading after the last line is not counted: two lines of height 14 with leading 3
        // start at 0 and 17 and give a height of 31. The width is rounded up so that it is never
        // less than the text needs.
        size_ = size_.expandedTo({std::ceil(line.naturalTextWidth()), top + line.height()});
        top += line.height() + runAt(line.textStart()).format.leading;
    }
    layout_.endLayout();
}

void TextLayout::alignLines(double width)
{
    for (int index = 0; index < lineCount(); ++index) {
        QTextLine line = layout_.lineAt(index);
        // A line wider than the space starts at 0 instead of moving left. With 96 to fill and 56
        // of text, the slack of 40 moves a centred line by 20 and a right-aligned one by 40.
        const double slack = std::max(width - line.naturalTextWidth(), 0.0);
        line.setPosition({slack * shareOfSlack(runAt(line.textStart()).format.align), line.y()});
    }
}

// Finds the first run that starts after `offset` and steps back one: with runs at 0, 5 and 9,
// offset 7 gives the run at 5. This needs runs sorted by start, the first of them at 0.
const TextRun& TextLayout::runAt(int offset) const
{
    return *std::prev(std::ranges::upper_bound(text_.runs, std::max(offset, 0), {}, &TextRun::start));
}

} // namespace korvessa
