#pragma once

#include "platform/text/TextFormat.h"

#include <QFont>

/// The fonts compiled into the program, under the names that style sheets and formats use:
/// Aachen, SystemSans, HelveticaExtended, HelveticaBlack, HelveticaLight, HelveticaUltraLight,
/// HelveticaRegular, HelveticaMedium and HelveticaBold. Any other name gives HelveticaRegular.
namespace korvessa::Fonts {

/// Makes the font files known to Qt; later calls do nothing. From then on SVG art can name the
/// families behind the names, "Inter" and "Roboto Slab". Needs the application object.
void registerEmbedded();

/// The font of `format`. It is unhinted, so text measures the same at whatever scale it is drawn.
QFont fontFor(const TextFormat& format);

} // namespace korvessa::Fonts
