/*
 * Turns a text format into a Qt font: the format's font name picks a face of an embedded family,
 * and its size, style and spacing are applied to that. The embedded files are registered on first
 * use, so fontFor can be called without preparation once the application object exists.
 */
#include "platform/text/Fonts.h"

#include <QDir>
#include <QFontDatabase>

#include <algorithm>
#include <array>
#include <mutex>

namespace korvessa::Fonts {
namespace {

struct Face {
    const char* name;
    const char* family;
    QFont::Weight weight;
    /// Added to the letter spacing, as a share of the size.
    double tracking = 0;
};

// The first face also serves unknown names, so HelveticaRegular must stay in front.
constexpr std::array kFaces{
    Face{"HelveticaRegular", "Inter", QFont::Normal},
    Face{"SystemSans", "Inter", QFont::Normal},
    Face{"HelveticaUltraLight", "Inter", QFont::ExtraLight},
    Face{"HelveticaLight", "Inter", QFont::Light},
    Face{"HelveticaMedium", "Inter", QFont::Medium},
    Face{"HelveticaBold", "Inter", QFont::Bold},
    Face{"HelveticaBlack", "Inter", QFont::Black},
    Face{"HelveticaExtended", "Inter", QFont::Medium, 0.08},
    Face{"Aachen", "Roboto Slab", QFont::Bold},
};

constexpr double kLargestSize = 1000;

const Face& faceNamed(const QString& name)
{
    const auto* found =
        std::ranges::find_if(kFaces, [&](const Face& face) { return name == QLatin1String(face.name); });
    return found == kFaces.end() ? kFaces.front() : *found;
}

} // namespace

void registerEmbedded()
{
    static std::once_flag once;
    std::call_once(once, [] {
        for (const QFileInfo& file : QDir(":/fonts").entryInfoList(QDir::Files)) {
            QFontDatabase::addApplicationFont(file.filePath());
        }
    });
}

QFont fontFor(const TextFormat& format)
{
    registerEmbedded();
    const Face& face = faceNamed(format.font);
    QFont font(face.family);
    // Qt accepts no pixel size below 1, so smaller sizes are raised to it.
    font.setPixelSize(qRound(std::clamp(format.size, 1.0, kLargestSize)));
    // Bold lifts a lighter face to Bold but leaves HelveticaBlack at its greater weight.
    font.setWeight(format.bold ? std::max(face.weight, QFont::Bold) : face.weight);
    font.setItalic(format.italic);
    font.setUnderline(format.underline);
    // Needs the pixel size set above: at 20 pixels HelveticaExtended adds 0.08 * 20 = 1.6 pixels.
    font.setLetterSpacing(QFont::AbsoluteSpacing, format.letterSpacing + face.tracking * font.pixelSize());
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

} // namespace korvessa::Fonts
