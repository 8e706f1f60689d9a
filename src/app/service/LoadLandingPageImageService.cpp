/*
 * Loads a photo into the shared backdrop model and then reports the end of the load, whether or
 * not there was a photo.
 */
#include "app/service/LoadLandingPageImageService.h"

#include "app/model/BackgroundImageModel.h"
#include "platform/io/ImageLoader.h"

namespace korvessa {

void LoadLandingPageImageService::loadImage(const QString& address)
{
    load_ = ImageLoader::load(address, [this](const QImage& photo) {
        if (!photo.isNull()) {
            BackgroundImageModel::api().setBD(photo);
        }
        // Sent after the model is set, so that listeners find the new backdrop there.
        dispatch(LandingPageImageEvent(LandingPageImageEvent::COMPLETE));
    });
}

} // namespace korvessa
