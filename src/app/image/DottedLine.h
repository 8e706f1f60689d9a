#pragma once

#include "platform/display/Shape.h"

namespace korvessa {

/// A horizontal dotted rule: `DottedLine({.width = 300, .color = Qt::black, .spacing = 6})`.
class DottedLine : public Shape {
public:
    struct Style {
        double width = 100; ///< pixels
        double height = 1;  ///< dp
        QColor color = rgb(0x777777);
        double alpha = 1;
        double dotWidth = 1; ///< dp
        double spacing = 1;  ///< pixels
    };

    explicit DottedLine(const Style& style);
    /// The same, with the settings one by one in their customary order.
    explicit DottedLine(double width = 100, double height = 1, const QColor& color = rgb(0x777777),
                        double alpha = 1, double dotWidth = 1, double spacing = 1);

    /// Makes the rule longer or shorter; the dots stay as they are.
    void setWidth(double width) override;

private:
    QImage tile_;
};

} // namespace korvessa
