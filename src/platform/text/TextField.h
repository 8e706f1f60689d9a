#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/text/TextFormat.h"

namespace korvessa {

class StyleSheet;
class TextLayout;
struct StyledText;

struct TextEvent : EventOf<TextEvent> {
    /// A link in a text field has been tapped. It bubbles.
    static constexpr Type LINK{"link"};

    explicit TextEvent(QString address) : EventOf(LINK, Bubbles::Yes), text(std::move(address)) {}

    QString text; ///< the link's address without "event:"
};

/// Which edge of a field stays in place when the field takes the size of its text.
enum class AutoSize { None, Left, Center, Right };

/// Shows plain text in one format, or markup (see `parseMarkup`), inside a gutter of 2 on every side.
///
/// With auto-size the field is as high as its text and, unless it wraps, as wide. Without, it keeps the
/// size it was given and shows only the lines that fit whole. The text is laid out when it is first
/// measured or painted. A field takes no touches until `setTouchEnabled`, which makes its links work.
class TextField : public DisplayObject {
public:
    static constexpr double kGutter = 2;

    /// One line of plain text, auto-sized from the left.
    explicit TextField(const QString& text = {}, TextFormat format = {});
    ~TextField() override;

    void setText(const QString& text);
    void setHtmlText(const QString& markup);
    /// The characters shown, with '\n' for a line break. All offsets count in this text.
    QString plainText() const override;

    /// The look of plain text, and of whatever the markup leaves open.
    const TextFormat& format() const { return format_; }
    void setFormat(const TextFormat& format);
    void setStyleSheet(std::shared_ptr<const StyleSheet> styleSheet);
    /// Multiplies the size of every stretch of the text, however it got its look; 1 shows them as given.
    void setFontScale(double fontScale);

    void setAutoSize(AutoSize autoSize);
    void setWordWrap(bool wordWrap);
    /// These two concern markup only; see `MarkupOptions`.
    void setMultiline(bool multiline);
    void setCondenseWhite(bool condenseWhite);

    /// These size the field's box, in its own units, and never stretch the text.
    void setWidth(double width) override;
    void setHeight(double height) override;

    // Measures, in the field's own units. They take in the lines that are cut off.

    double textWidth() const;
    double textHeight() const;
    int numLines() const;
    /// The offset of a line's first character; the text's length for a line past the last.
    int lineOffset(int line) const;
    /// A line's characters with the blank or line break that ends it.
    QString lineText(int line) const;
    std::optional<int> charIndexAtPoint(QPointF point) const;

protected:
    QRectF contentBounds() const override;
    void paint(QPainter& painter) const override;
    bool isInteractive() const override { return true; }

private:
    template <class T>
    void change(T& property, T value);

    void setSource(const QString& source, bool isMarkup);
    bool takesTextWidth() const { return autoSize_ != AutoSize::None && !wordWrap_; }
    StyledText styledText() const;
    const TextLayout& layout() const;
    void followLink(const PointerEvent& click);

    QString source_;
    bool isMarkup_ = false;
    TextFormat format_;
    std::shared_ptr<const StyleSheet> styleSheet_;
    double fontScale_ = 1;
    AutoSize autoSize_ = AutoSize::Left;
    bool wordWrap_ = false;
    bool multiline_ = false;
    bool condenseWhite_ = false;
    QSizeF box_{100, 100};
    mutable std::unique_ptr<TextLayout> layout_;
};

} // namespace korvessa
