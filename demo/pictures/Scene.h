#pragma once

#include "demo/world/Disciplines.h"

#include <QImage>

namespace korvessa::demo {

enum class Framing : std::uint8_t {
    /// A landscape to lay a page over: its top is dark and calm, and its subject survives a crop to either
    /// side.
    Backdrop,
    /// The backdrop's landscape with the sport's pictogram, to be known at a glance when small.
    Thumb,
    /// The sport's pictogram, large, in its venue.
    Action,
};

/// Paints the sport's venue among Arvania's mountains. The same arguments always give the same picture, and
/// one seed gives the same place and light at every size. Any thread may call it.
QImage paintScene(const Discipline& discipline, int seed, QSize size, Framing framing);

/// The sport's pictogram on the team's navy, for an avatar.
QImage paintBadge(const Discipline& discipline, QSize size);

} // namespace korvessa::demo
