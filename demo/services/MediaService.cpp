/*
 * Serves pictures that are painted on request, encoded as JPEG and kept by path. answer() sends
 * names below the media base to paintDay() and those under /pictures/ to paintPicture(). Both
 * return a null image for a name they cannot place, which becomes the not-found answer. The mutex
 * is held while the cache is read or filled, not while a picture is painted.
 */
#include "demo/services/MediaService.h"

#include "demo/pictures/Portrait.h"
#include "demo/pictures/Scene.h"
#include "demo/world/World.h"

#include <QBuffer>

namespace korvessa::demo {
namespace {

constexpr auto kMediaBase = "/sitecore/shell/sitecore/content/Applications/~/media/MobileWebContentImages/";
constexpr qsizetype kCacheBytes = qsizetype{64} * 1024 * 1024;
constexpr int kJpegQuality = 92;

/// The full-screen variants are square, so that one picture covers the screen whichever way it is held.
QSize daySize(const QString& variant)
{
    static const QMap<QString, QSize> kSizes{
        {"Mobile_Low.jpg", {800, 800}},   {"Mobile_High.jpg", {1280, 1280}},
        {"Tablet_Low.jpg", {1024, 1024}}, {"Tablet_High.jpg", {2048, 2048}},
        {"Thumb.jpg", {118, 125}},
    };
    // An unknown variant gives a default QSize, which is not valid; paintDay() refuses the name on
    // that ground.
    return kSizes.value(variant);
}

QSize pictureSize(const QString& fileName)
{
    static const QMap<QString, QSize> kSizes{
        {"300x125.jpg", {300, 125}}, {"300x250.jpg", {300, 250}},   {"300x375.jpg", {300, 375}},
        {"600x375.jpg", {600, 375}}, {"1200x800.jpg", {1200, 800}}, {"300x300.jpg", {300, 300}},
        {"426x444.jpg", {426, 444}}, {"normal.jpg", {96, 96}},      {"bigger.jpg", {146, 146}},
    };
    return kSizes.value(fileName);
}

QByteArray encoded(const QImage& picture)
{
    QBuffer buffer;
    picture.save(&buffer, "JPEG", kJpegQuality);
    return buffer.data();
}

} // namespace

MediaService::MediaService(const World& world) : world_(&world), cache_(kCacheBytes) {}

Answer MediaService::answer(const DemoRequest& request)
{
    const QStringList segments = request.segments();
    const QString path = '/' + segments.join('/');
    const bool isOnMediaBase = path.startsWith(kMediaBase);
    if (!isOnMediaBase && !path.startsWith("/pictures/")) {
        return std::nullopt;
    }
    if (isOnMediaBase && segments.last() == "config.xml") {
        return Response{kOk, "application/xml; charset=utf-8", world_->configXml(), {}};
    }
    QByteArray jpeg = cached(path);
    // Empty means not cached. Failures are not kept, so a wrong name is looked up afresh each
    // time.
    if (jpeg.isEmpty()) {
        const QImage picture = isOnMediaBase ? paintDay(segments.last()) : paintPicture(segments);
        if (picture.isNull()) {
            return Response::text("No such picture.", kNotFound);
        }
        jpeg = encoded(picture);
        // Locked only now, so that painting does not hold up other requests. Two threads may paint
        // the same picture, and the later insert replaces the earlier.
        const std::scoped_lock lock(mutex_);
        cache_.insert(path, std::make_unique<QByteArray>(jpeg).release(), jpeg.size());
    }
    return Response{kOk, "image/jpeg", jpeg, {}};
}

QImage MediaService::paintDay(const QString& fileName) const
{
    // The name splits at its first underscore: `day7_Mobile_Low.jpg` is image `day7` in the
    // variant `Mobile_Low.jpg`. A day's image name must therefore contain no underscore.
    const QSize size = daySize(fileName.section('_', 1));
    const Day* day = findBy(world_->days(), &Day::image, fileName.section('_', 0, 0));
    const Sport* sport = day != nullptr ? findBy(world_->sports(), &Sport::id, day->sportId) : nullptr;
    if (sport == nullptr || !size.isValid()) {
        return {};
    }
    const bool isThumb = fileName.endsWith("Thumb.jpg");
    return paintScene(sport->discipline, day->countdown, size, isThumb ? Framing::Thumb : Framing::Backdrop);
}

QImage MediaService::paintPicture(const QStringList& path) const
{
    const QString kind = path.value(1);
    const QString subject = path.value(2);
    const QSize size = pictureSize(path.value(3));
    if (!size.isValid()) {
        return {};
    }
    if (kind == "portrait") {
        // toInt() also gives 0 for text that is no number; without the flag such a subject would
        // get the portrait of person 0.
        bool isNumber = false;
        const int person = subject.toInt(&isNumber);
        return isNumber ? paintPortrait(person, size) : QImage();
    }
    // `luge.4` means the slug `luge` and scene number 4. Without a number the scene is 0.
    const Sport* sport = findBy(world_->sports(), &Sport::slug, subject.section('.', 0, 0));
    if (sport != nullptr && (kind == "scene" || kind == "vista")) {
        const Framing framing = kind == "scene" ? Framing::Action : Framing::Backdrop;
        return paintScene(sport->discipline, subject.section('.', 1).toInt(), size, framing);
    }
    return sport != nullptr && kind == "badge" ? paintBadge(sport->discipline, size) : QImage();
}

QByteArray MediaService::cached(const QString& path)
{
    const std::scoped_lock lock(mutex_);
    const QByteArray* jpeg = cache_.object(path);
    // Copied under the lock, since a later insert may evict the entry. The copy shares the bytes
    // and keeps them alive.
    return jpeg != nullptr ? *jpeg : QByteArray();
}

} // namespace korvessa::demo
