#pragma once

#include "platform/display/Sprite.h"

namespace korvessa {

/// One page dot: a filled circle 8 dp wide round its origin, light blue when on and grey when off.
class ListingPaginationChipletItem : public Shape {
public:
    /// Drawn off.
    ListingPaginationChipletItem();

    /// Returns the dot itself.
    ListingPaginationChipletItem& setOn();
    void setOff();
    bool isOn() const { return isOn_; }

private:
    void draw();

    bool isOn_ = false;
};

/// A row of page dots, one object each, with the current one lit. Its origin is the centre of the first dot,
/// and the dots are two dot widths apart, centre to centre.
class ListingPaginationChiplets : public Sprite {
public:
    ListingPaginationChiplets();

    /// The width and height of one dot at full size.
    static double dotSize();

    /// Makes the row `total` dots long, keeping its dots when their number is the same, and lights dot
    /// `current`, counted from 1. No dot is lit when `current` is not within 1 to `total`.
    void update(int total, int current);
    int total() const { return static_cast<int>(dots_.size()); }
    int current() const { return current_; }
    const std::vector<std::shared_ptr<ListingPaginationChipletItem>>& dots() const { return dots_; }

    /// Centres the row across the screen at its full size, or, if it is wider than `availableWidth`, shrunk
    /// uniformly to that width.
    void centreWithin(double availableWidth);

private:
    std::vector<std::shared_ptr<ListingPaginationChipletItem>> dots_;
    ListingPaginationChipletItem* lit_ = nullptr;
    int current_ = 1;
};

} // namespace korvessa
