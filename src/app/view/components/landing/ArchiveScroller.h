#pragma once

#include "app/view/components/landing/AbstractHorizontalScroller.h"

namespace korvessa {

class Artwork;

/// Raised on the drawer when a slide has ended. It does not bubble.
struct ArchiveMenueEvent : EventOf<ArchiveMenueEvent> {
    static constexpr Type OPEN{"OPEN"};
    static constexpr Type CLOSED{"CLOSED"};
    using EventOf::EventOf;
};

/// The drawer of past days at the bottom edge of the screen, which its tab slides up and down. There is one
/// for the whole run, and each landing page takes it in turn.
class ArchiveScroller : public AbstractHorizontalScroller {
public:
    /// In pixels, at every density.
    static constexpr int kHeight = 236;
    static constexpr int kColumnWidth = 140;

    explicit ArchiveScroller(int width);

    /// True from the tap that opens the drawer until the tap that closes it.
    bool isOpen() const { return isOpen_; }

    /// Also closes the drawer, at once and without an event.
    void activateList(int index) override;
    /// A slide under way jumps to its end, and raises no event.
    void resizeTo(int width, double height = 0) override;

private:
    void archiveButtonMouseUp();
    void toggleState();
    void comeToRest();
    double restingY() const;

    std::shared_ptr<Bitmap> background_ = std::make_shared<Bitmap>();
    std::shared_ptr<Sprite> archiveButton_ = add<Sprite>();
    std::shared_ptr<TextField> archiveText_;
    std::shared_ptr<Artwork> topBorder_;
    std::shared_ptr<Bitmap> listSnapshot_ = add<Bitmap>();
    bool isOpen_ = false;
    Subscription sliding_;
};

} // namespace korvessa
