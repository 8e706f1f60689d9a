/*
 * Draws vector symbols through bitmaps rendered at the pixel size they take on the device. One
 * shared library keeps the loaded SVG drawings, and holds the rendered bitmaps in a bounded cache
 * keyed by symbol, part and size. An Artwork remembers its unscaled size and its last bitmap, and
 * asks the library again when the pixel size changes.
 */
#include "platform/display/Artwork.h"

#include "platform/display/Drawing.h"
#include "platform/mvc/Singleton.h"
#include "platform/text/Fonts.h"

#include <QCache>
#include <QFile>
#include <QLoggingCategory>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>
#include <map>

namespace korvessa {
namespace {

Q_LOGGING_CATEGORY(artLog, "korvessa.art", QtWarningMsg)

class ArtLibrary : public Singleton<ArtLibrary> {
public:
    QSizeF size(const QString& symbol)
    {
        const QSvgRenderer& svg = drawing(symbol);
        return svg.isValid() ? svg.defaultSize() : QSize(0, 0);
    }

    QSvgRenderer& drawing(const QString& symbol)
    {
        const auto [entry, isNew] = drawings_.try_emplace(symbol);
        // A failed load leaves an empty renderer in the map, so the warning comes once for a
        // symbol, and its size is zero.
        if (isNew && !symbol.isEmpty()) {
            const QString path = ":/art/" + symbol + ".svg";
            if (!QFile::exists(path) || !entry->second.load(path)) {
                qCWarning(artLog) << "No artwork for" << symbol;
            }
        }
        return entry->second;
    }

    QImage raster(const QString& symbol, const QString& child, QSize pixels)
    {
        const QString key =
            QString("%1#%2@%3x%4").arg(symbol, child).arg(pixels.width()).arg(pixels.height());
        if (const QImage* cached = rasters_.object(key)) {
            return *cached;
        }
        QImage image = makeBitmap(pixels);
        if (!image.isNull()) {
            QPainter painter(&image);
            useQuality(painter, Quality::High);
            if (child.isEmpty()) {
                drawing(symbol).render(&painter, image.rect());
            } else {
                drawing(symbol).render(&painter, child, image.rect());
            }
        }
        // The cache owns its copy and deletes it at once if it costs more than the whole limit, so
        // the local image is returned.
        rasters_.insert(key, new QImage(image), image.sizeInBytes());
        return image;
    }

private:
    friend Singleton;
    ArtLibrary() { Fonts::registerEmbedded(); }

    static constexpr qsizetype kCacheBytes = qsizetype{32} << 20;

    // Map nodes stay in place, so references from drawing() survive later additions.
    std::map<QString, QSvgRenderer> drawings_;
    QCache<QString, QImage> rasters_{kCacheBytes};
};

} // namespace

Artwork::Artwork(const QString& symbol, double scale) : symbol_(symbol), size_(ArtLibrary::api().size(symbol))
{
    setName(symbol);
    setScale(scale);
}

std::shared_ptr<Artwork> Artwork::child(const QString& symbol, const QString& child)
{
    const QRectF area = ArtLibrary::api().drawing(symbol).boundsOnElement(child);
    auto part = std::make_shared<Artwork>(symbol);
    part->child_ = child;
    part->size_ = area.size();
    // The part sits where it lies in the whole drawing, so parts of one symbol line up in a common
    // parent.
    part->moveTo(area.topLeft());
    return part;
}

QImage Artwork::image(const QString& symbol, double scale)
{
    ArtLibrary& library = ArtLibrary::api();
    return library.raster(symbol, {}, (library.size(symbol) * scale).toSize());
}

void Artwork::paint(QPainter& painter) const
{
    if (size_.isEmpty()) {
        return;
    }
    const auto upright = uprightPixels(painter.transform(), contentBounds());
    const QTransform& toDevice = painter.transform();
    // Otherwise the lengths of the transformed axes count: 20 by 10 at scale 2, turned by 45
    // degrees, needs 40 by 20 pixels.
    const QSize pixels = upright ? upright->size()
                                 : QSizeF(size_.width() * std::hypot(toDevice.m11(), toDevice.m12()),
                                          size_.height() * std::hypot(toDevice.m21(), toDevice.m22()))
                                       .toSize();
    // Repaints at the same size reuse the bitmap held here, even after the cache has dropped its
    // own.
    if (raster_.size() != pixels) {
        raster_ = ArtLibrary::api().raster(symbol_, child_, pixels);
    }
    if (upright) {
        blit(painter, upright->topLeft(), raster_);
    } else {
        painter.drawImage(contentBounds(), raster_);
    }
}

} // namespace korvessa
