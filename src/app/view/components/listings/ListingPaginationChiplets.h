#pragma once

#include "platform/display/DisplayObject.h"

namespace korvessa {

/// A row of page dots with the current one lit. Its origin is the centre of the first dot.
///
/// The dots are painted rather than kept as objects. Shrunk so far that they would run together, they become
/// a line with one mark on it, so that the row costs the same whatever their number.
class ListingPaginationChiplets : public DisplayObject {
public:
    ListingPaginationChiplets();

    /// The width and height of one dot at full size.
    static double dotSize();

    /// No dot is lit when `current` is not within 1 to `total`.
    void update(int total, int current);
    int total() const { return total_; }
    int current() const { return current_; }

    /// Centres the row across the screen, shrunk in proportion if it is wider than `availableWidth`.
    void centreWithin(double availableWidth);

protected:
    QRectF contentBounds() const override;
    void paint(QPainter& painter) const override;

private:
    double rowWidth() const;
    /// A dot's radius in own units, which grows when the row is shrunk too far for it to be seen.
    double markRadius() const;

    int total_ = 0;
    int current_ = 1;
};

} // namespace korvessa
