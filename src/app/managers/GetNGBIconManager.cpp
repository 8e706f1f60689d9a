/*
 * Looks the key up in its own table and wraps the result in a new Artwork each time, so scaling
 * one icon leaves the others alone.
 */
#include "app/managers/GetNGBIconManager.h"

namespace korvessa {

std::shared_ptr<Artwork> GetNGBIconManager::getIcon(const QString& key) const
{
    return std::make_shared<Artwork>(table_.icons().value(key));
}

std::shared_ptr<Artwork> GetNGBIconManager::getIcon(const QString& key, QSizeF box) const
{
    auto icon = getIcon(key);
    if (icon->height() > icon->width()) {
        icon->scaleToHeight(box.height());
    } else {
        icon->scaleToWidth(box.width());
    }
    return icon;
}

} // namespace korvessa
