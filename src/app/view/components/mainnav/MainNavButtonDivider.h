#pragma once

#include "platform/display/Shape.h"

namespace korvessa {

/// The grey rule under a drawer row, in the row's own units. Each row takes a copy of its own, since a
/// display object stands in one place only.
class MainNavButtonDivider : public Shape {
public:
    static constexpr double kWidth = 268;
    static constexpr double kHeight = 0.75;

    MainNavButtonDivider();
};

} // namespace korvessa
