#include "app/managers/GetNGBIconManager.h"

#include "app/model/values/NGBIconsVO.h"

namespace korvessa {

std::shared_ptr<Artwork> GetNGBIconManager::getIcon(const QString& key)
{
    return std::make_shared<Artwork>(NGBIconsVO::icons().value(key));
}

std::shared_ptr<Artwork> GetNGBIconManager::getIcon(const QString& key, QSizeF box)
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
