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
/// for the whole run, and each landing page takes it in turn. Its body is the same number of pixels high at
/// every density; only the tab follows the density.
///
/// The row is a picture while the drawer slides up, live while it is open and while it slides down, and off
/// after it has closed until the next activation or opening.
class ArchiveScroller : public AbstractHorizontalScroller {
public:
    /// "closed" from the tap that closes the drawer, "open" from the tap that opens it.
    enum class State { Closed, Open };

    static constexpr int kHeight = 236;

    /// The drawer starts closed, below the bottom edge of the screen but for its tab. An `index` of 0 or
    /// more selects that day.
    ArchiveScroller(std::optional<Collection<DayDateVO>> data, int width, int height,
                    int columnWidth = kColumnWidth, int index = -1);

    State currentState() const { return currentState_; }

    /// These also close the drawer, at once: no slide runs and no `CLOSED` is raised. An `index` of 0 or
    /// more selects that day and scrolls the row to it.
    void activateListData(const Collection<DayDateVO>& data, int width, int height,
                          int columnWidth = kColumnWidth, int index = -1) override;
    void activateList(int width, int height, int columnWidth = kColumnWidth, int index = -1) override;

    /// A slide under way stops at the end of the drawer's state, and raises no event. The open height stays
    /// `kHeight`, whatever `height` says.
    void resizeTo(int width, double height = 0) override;

    /// The tab's release: slides the drawer open or closed, and ignores the tab until the slide has ended.
    /// The event, when there is one, goes no further.
    void archiveButtonMouseUp(PointerEvent* event = nullptr);
    /// The end of a slide: the tab takes touches again, and `OPEN` or `CLOSED` is raised.
    void toggleState();

private:
    void setLabel();
    void activate(int index);
    void drawBackground(int width, int height);
    double restingY() const;

    State currentState_ = State::Closed;
    std::shared_ptr<Sprite> archiveButton_ = add<Sprite>();
    std::shared_ptr<TextField> archiveText_;
    std::shared_ptr<Artwork> topBorder_;
    std::shared_ptr<Bitmap> backgroundBmp_ = std::make_shared<Bitmap>();
    std::shared_ptr<Bitmap> bmList_ = std::make_shared<Bitmap>();
    Subscription sliding_;
};

/// "closed" or "open".
QString nameOf(ArchiveScroller::State state);

} // namespace korvessa
