#pragma once

#include "demo/pictures/Canvas.h"
#include "demo/pictures/Light.h"

/// Everything above the level ground, from back to front.
namespace korvessa::demo {

/// The sky with its sun and clouds, and the star of Arvania's crest over the summit.
void paintSky(Canvas& canvas, const Light& light);
void paintMountains(Canvas& canvas, const Light& light);
void paintPine(Canvas& canvas, QPointF foot, double height, const QColor& colour);

} // namespace korvessa::demo
