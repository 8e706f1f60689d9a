#pragma once

#include "app/controller/events/VLTEvent.h"
#include "app/controller/events/VideoEvent.h"
#include "app/view/GalleryPageView.h"
#include "app/view/PageMediator.h"

namespace korvessa {

/// Relays the page's video and preloader requests. The context also captures the preloader's at the stage,
/// and the first to hear one puts it on the bus. The page container captures the tracking.
class GalleryPageViewMediator : public PageMediator<GalleryPageView> {
public:
    using PageMediator::PageMediator;

private:
    void onRegister() override
    {
        PageMediator::onRegister();
        relay(VideoEvent::PLAY_VIDEO);
        relay(VLTEvent::SHOW_PRELOADER);
        relay(VLTEvent::HIDE_PRELOADER);
    }
};

} // namespace korvessa
