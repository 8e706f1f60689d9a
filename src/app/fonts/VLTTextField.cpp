/*
 * Builds text fields whose looks come from the one style sheet held by VLTStyleManager. TextStyle
 * wraps text in a tag named after a style, and the field functions attach the sheet that gives the
 * tag its look. create() sets a field up and then fills it, and addTo() hands the finished field
 * to a parent. The sheet can still be missing at set-up, so filling the field attaches it again.
 */
#include "app/fonts/VLTTextField.h"

#include "app/fonts/VLTStyleManager.h"
#include "app/util/ScreenUtils.h"
#include "platform/display/Sprite.h"
#include "platform/text/Markup.h"

namespace korvessa {

QString TextStyle::text(const QString& plainText) const
{
    // Escaped before it is wrapped, so that only the style's own tag works as markup and an angle
    // bracket in the text shows as itself.
    return markup(escapeMarkup(plainText));
}

QString TextStyle::markup(const QString& html) const
{
    return '<' + name + '>' + html + "</" + name + '>';
}

namespace {

/// Leaves the field as it is until the start-up has loaded the sheet.
void attachStyleSheet(TextField& field)
{
    if (const auto& sheet = VLTStyleManager::getInstance().styleSheet()) {
        field.setStyleSheet(sheet);
    }
}

} // namespace

TextStyle densityStyle(const QString& stem)
{
    // Where runtimeDPI() is 320, the stem tweetTime gives tweetTime320, and the sheet needs an
    // entry of that name for the style to show.
    return {stem + QString::number(ScreenUtils::runtimeDPI())};
}

void VLTTextField::initTextField(TextField& field, AutoSize autoSize, double width, double height,
                                 bool condenseWhite, bool mouseWheelEnabled, bool mouseEnabled,
                                 bool selectable, bool multiline, bool wordWrap, bool useStyleSheet)
{
    initTextField(field, {.autoSize = autoSize,
                          .width = width,
                          .height = height,
                          .condenseWhite = condenseWhite,
                          .mouseWheelEnabled = mouseWheelEnabled,
                          .mouseEnabled = mouseEnabled,
                          .selectable = selectable,
                          .multiline = multiline,
                          .wordWrap = wordWrap,
                          .useStyleSheet = useStyleSheet});
}

void VLTTextField::initTextField(TextField& field, const TextFieldOptions& options)
{
    // A width of 0 leaves the height alone too, whatever options.height says.
    if (options.width > 0) {
        field.setSize(options.width, options.height);
    }
    field.setCondenseWhite(options.condenseWhite);
    field.setTouchEnabled(options.mouseEnabled);
    field.setMultiline(options.multiline);
    field.setWordWrap(options.wordWrap);
    field.setAutoSize(options.autoSize);
    if (options.useStyleSheet) {
        attachStyleSheet(field);
    }
}

void VLTTextField::setText(TextField& field, const QString& html, bool scaleFonts, double factor)
{
    attachStyleSheet(field);
    field.setHtmlText(html);
    field.setCacheAsBitmap(true);
    // The styles are kept while the sizes they give are scaled: the field applies its sheet as it lays the
    // text out, so letting go of the sheet would take the looks away along with the sizes.
    field.setFontScale(scaleFonts ? (factor == 0 ? ScreenUtils::dpiScale() : factor) : 1);
}

std::shared_ptr<TextField> VLTTextField::create(const QString& html, const TextFieldOptions& options)
{
    auto field = std::make_shared<TextField>();
    initTextField(*field, options);
    // Empty text skips setText(), so such a field is neither cached as a bitmap nor given a font
    // scale here until it is filled.
    if (!html.isEmpty()) {
        setText(*field, html);
    }
    return field;
}

std::shared_ptr<TextField> VLTTextField::addTo(Sprite& parent, const QString& html,
                                               const TextFieldOptions& options)
{
    auto field = create(html, options);
    parent.addChild(field);
    return field;
}

} // namespace korvessa
