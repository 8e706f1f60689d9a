#pragma once

#include "app/controller/events/VideoEvent.h"
#include "app/view/GalleryPageView.h"
#include "app/view/PageMediator.h"

namespace korvessa {

/// The page's preloader and tracking events need no relay: the context and the page container capture them.
class GalleryPageViewMediator : public PageMediator<GalleryPageView> {
public:
    using PageMediator::PageMediator;

private:
    void onRegister() override
    {
        PageMediator::onRegister();
        relay(VideoEvent::PLAY_VIDEO);
    }
};

} // namespace korvessa
