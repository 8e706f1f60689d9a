#include "app/managers/GetNGBIconManager.h"

#include "app/model/values/NGBIconsVO.h"

namespace korvessa {

std::shared_ptr<Artwork> GetNGBIconManager::getIcon(const QString& key)
{
    return std::make_shared<Artwork>(NGBIconsVO::icons().value(key));
}

} // namespace korvessa
