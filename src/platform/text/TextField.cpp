/*
 * Keeps the source text and its settings, and derives a TextLayout from them when a measure, a hit
 * test or painting first needs one. A setter that affects line breaking or looks drops the layout,
 * and the next use builds it again. Layout coordinates start at the text's top left, so points are
 * shifted by the gutter on the way in and out.
 */
#include "platform/text/TextField.h"

#include "platform/text/Markup.h"
#include "platform/text/TextLayout.h"

#include <QPainter>

namespace korvessa {
namespace {

constexpr QPointF kTextOrigin(TextField::kGutter, TextField::kGutter);
constexpr double kGutters = 2 * TextField::kGutter;

} // namespace

TextField::TextField(const QString& text, TextFormat format) : source_(text), format_(std::move(format))
{
    setTouchEnabled(false);
    listen(*this, PointerEvent::CLICK, [this](const PointerEvent& click) { followLink(click); });
}

// Defined here because destroying `layout_` needs the complete TextLayout, which the header only
// declares.
TextField::~TextField() = default;

// Setting an equal value keeps the layout. A shared pointer compares by address, so another sheet
// with the same styles still causes a new layout.
template <class T>
void TextField::change(T& property, T value)
{
    if (property != value) {
        property = std::move(value);
        layout_.reset();
        contentChanged();
    }
}

void TextField::setText(const QString& text)
{
    setSource(text, false);
}

void TextField::setHtmlText(const QString& markup)
{
    setSource(markup, true);
}

QString TextField::plainText() const
{
    return layout().text();
}

void TextField::setFormat(const TextFormat& format)
{
    change(format_, format);
}

void TextField::setStyleSheet(std::shared_ptr<const StyleSheet> styleSheet)
{
    change(styleSheet_, std::move(styleSheet));
}

void TextField::setFontScale(double fontScale)
{
    change(fontScale_, fontScale);
}

void TextField::setAutoSize(AutoSize autoSize)
{
    change(autoSize_, autoSize);
}

void TextField::setWordWrap(bool wordWrap)
{
    change(wordWrap_, wordWrap);
}

void TextField::setMultiline(bool multiline)
{
    change(multiline_, multiline);
}

void TextField::setCondenseWhite(bool condenseWhite)
{
    change(condenseWhite_, condenseWhite);
}

void TextField::setWidth(double width)
{
    change(box_, {std::max(width, 0.0), box_.height()});
}

// The height plays no part in breaking or aligning lines, so the layout stays.
void TextField::setHeight(double height)
{
    box_.setHeight(std::max(height, 0.0));
    contentChanged();
}

double TextField::textWidth() const
{
    return layout().size().width();
}

double TextField::textHeight() const
{
    return layout().size().height();
}

int TextField::numLines() const
{
    return layout().lineCount();
}

int TextField::lineOffset(int line) const
{
    return layout().lineOffset(line);
}

QString TextField::lineText(int line) const
{
    return layout().lineText(line);
}

std::optional<int> TextField::charIndexAtPoint(QPointF point) const
{
    return layout().characterAt(point - kTextOrigin);
}

QRectF TextField::contentBounds() const
{
    return {0, 0, takesTextWidth() ? textWidth() + kGutters : box_.width(),
            autoSize_ == AutoSize::None ? box_.height() : textHeight() + kGutters};
}

void TextField::paint(QPainter& painter) const
{
    const QRectF box = contentBounds();
    painter.save();
    painter.setClipRect(box, Qt::IntersectClip);
    // The height counts from the text's origin, one gutter down. In a box 100 high a line may
    // reach 98 there, which is the box's lower edge.
    layout().paint(painter, kTextOrigin, box.height() - kGutter);
    painter.restore();
}

void TextField::setSource(const QString& source, bool isMarkup)
{
    source_ = source;
    isMarkup_ = isMarkup;
    layout_.reset();
    contentChanged();

    // The box must take the new width here, because the next text is measured against it. If it
    // goes from 100 to 60 at scale 1, x moves by 40 for Right and by 20 for Center, which keeps
    // that edge or the middle in place. The layout stays valid, as it was built without the box's
    // width.
    if (takesTextWidth() && autoSize_ != AutoSize::Left) {
        const double newWidth = contentBounds().width();
        const double shrinkage = (box_.width() - newWidth) * scaleX();
        box_.setWidth(newWidth);
        setX(x() + (autoSize_ == AutoSize::Right ? shrinkage : shrinkage / 2));
    }
}

StyledText TextField::styledText() const
{
    StyledText styled =
        isMarkup_ ? parseMarkup(source_, {format_, styleSheet_.get(), condenseWhite_, multiline_})
                  : StyledText{source_, {{.length = static_cast<int>(source_.size()), .format = format_}}};
    // Only the size is scaled, after the markup has set its own: 12 at scale 1.5 becomes 18, while
    // leading and letter spacing stay.
    if (fontScale_ != 1) {
        for (TextRun& run : styled.runs) {
            run.format.size *= fontScale_;
        }
    }
    return styled;
}

const TextLayout& TextField::layout() const
{
    if (!layout_) {
        // Without a width the longest line sets it. A box 100 wide leaves 96 between the gutters.
        const auto width = takesTextWidth() ? std::nullopt : std::optional(box_.width() - kGutters);
        layout_ = std::make_unique<TextLayout>(styledText(), width, wordWrap_);
    }
    return *layout_;
}

void TextField::followLink(const PointerEvent& click)
{
    // `link` is a copy, so a listener may replace the text, and with it the layout, during the
    // event.
    if (const auto link = layout().linkAt(mapFromStage(click.position) - kTextOrigin)) {
        dispatch(TextEvent(*link));
    }
}

} // namespace korvessa
