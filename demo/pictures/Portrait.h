#pragma once

#include <QImage>

namespace korvessa::demo {

/// Paints head and shoulders in the team's jacket. A number always gives the same person; even ones are
/// women. Any thread may call it.
QImage paintPortrait(int person, QSize size);

} // namespace korvessa::demo
