#pragma once

#include "app/view/SnapshotPageView.h"

namespace korvessa {

class SubNavigationView;

/// The design that the shop and donate pages share: a photo, a block of copy, and a button that opens a web
/// page. They are stacked in portrait and side by side in landscape.
class PromoPageView : public SnapshotPageView {
public:
    /// The page takes no shared scroller: it answers none, and leaves the one it is handed alone.
    void setMainScroller(QNXScroller*) override {}

protected:
    struct Design {
        QString title;
        /// The symbols are this followed by "CopyPortrait", "CopyLandscape" and "Button".
        QString art;
        QString photo;
        bool smoothsPhoto = true;
        QString address;
        /// The photo's share of a phone's view port.
        double phonePhotoShare = 0.5;
        /// Whether the landscape copy fills its half of the page instead of keeping its size.
        bool stretchesCopy = false;
    };

    explicit PromoPageView(Design design);

private:
    void layOut() override;
    void didEnter() override;

    void layOutPortrait();
    void layOutLandscape();

    Design design_;
    DisplayObjectPtr gradient_;
    std::shared_ptr<Sprite> photoFrame_;
    std::shared_ptr<Bitmap> photo_;
    DisplayObjectPtr portraitCopy_;
    DisplayObjectPtr landscapeCopy_;
    std::shared_ptr<Sprite> button_;
    std::shared_ptr<SubNavigationView> bar_;
};

class TeamArvaniaShopPageView final : public PromoPageView {
public:
    TeamArvaniaShopPageView();
};

class DonatePageView final : public PromoPageView {
public:
    DonatePageView();
};

} // namespace korvessa
