#pragma once

#include <QCache>
#include <QImage>

#include <optional>

namespace korvessa {

/// Pictures by address, for the cells of a list. When it is full, the one unused for longest goes.
class ImageCache {
public:
    explicit ImageCache(int capacity) : images_(capacity) {}

    std::optional<QImage> find(const QString& address) const
    {
        const QImage* image = images_.object(address);
        return image ? std::optional(*image) : std::nullopt;
    }

    void insert(const QString& address, const QImage& image) { images_.insert(address, new QImage(image)); }

private:
    QCache<QString, QImage> images_;
};

} // namespace korvessa
