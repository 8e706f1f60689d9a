#pragma once

#include "demo/http/DemoRequest.h"
#include "demo/http/Response.h"

#include <QCache>
#include <QImage>

#include <mutex>

namespace korvessa::demo {

class World;

/// The media server: `config.xml`, the days' photos and everything under /pictures/. Pictures are painted
/// when first asked for. Safe to use from any thread; the world must outlive it.
class MediaService {
public:
    explicit MediaService(const World& world);

    Answer answer(const DemoRequest& request);

private:
    /// Null when the name or path is not that of a picture.
    [[nodiscard]] QImage paintDay(const QString& fileName) const;
    [[nodiscard]] QImage paintPicture(const QStringList& path) const;
    QByteArray cached(const QString& path);

    const World* world_;
    std::mutex mutex_;
    QCache<QString, QByteArray> cache_;
};

} // namespace korvessa::demo
