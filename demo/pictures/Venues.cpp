/*
 * Paints the ground from light.groundY down, together with the stadium, boats, pines or markings
 * that belong to the venue. paintVenue() picks one painter, which builds its picture from shared
 * pieces such as the stadium, the water and the lawn. onGround() gives these pieces a common
 * perspective, and the Light tints them to suit the sky. The order of calls inside a painter
 * matters: later pieces cover earlier ones, and water mirrors what is already there.
 */
#include "demo/pictures/Venues.h"

#include "demo/pictures/Landscape.h"

#include <cmath>

namespace korvessa::demo {
namespace {

const QColor kTeamRed(0xC41230);
const QColor kGrass(0x2F8A57);

/// A point of the ground in perspective. `nearness` runs from 0 at the far edge to 1 at the picture's bottom,
/// where `across` is the point's x.
QPointF onGround(const Light& light, double across, double nearness)
{
    // Points with the same `across` form a straight line that closes in on x 0: 400 at the bottom
    // is 88 at the far edge. Equal steps of `nearness` are equal steps on the picture, not on the
    // ground, so callers square their counters to crowd things towards the horizon.
    return {across * std::lerp(0.22, 1.0, nearness), std::lerp(light.groundY, Canvas::kHeight, nearness)};
}

/// A strip that runs away from the viewer.
QPolygonF strip(const Light& light, double across, double width, double from = 0)
{
    // The corners go round the outline in order, so the polygon doesn't cross itself. A width of
    // 200 is 44 at the far edge; `from` moves the far end only.
    return QPolygonF{onGround(light, across - (width / 2), from), onGround(light, across + (width / 2), from),
                     onGround(light, across + (width / 2), 1), onGround(light, across - (width / 2), 1)};
}

/// A surface that takes the sky's colour far off and sinks into shadow close by.
QLinearGradient surface(const Light& light, const QColor& colour)
{
    return downwards(light.groundY, Canvas::kHeight,
                     {{0, mix(colour, light.horizon, 0.35)},
                      {0.3, mix(colour, light.rock, 0.25)},
                      {1, mix(colour, light.shadow, 0.72)}});
}

QLinearGradient chalk(const Light& light)
{
    return downwards(light.groundY, Canvas::kHeight,
                     {{0, faded(light.sun, 0.8)}, {1, faded(light.sun, 0.35)}});
}

void paintSheen(Canvas& canvas, const Light& light)
{
    canvas.glow({light.sunCentre.x(), light.groundY + 70}, 300, 70, faded(light.horizon, 0.45));
}

/// The floodlit stadium, with flags along its roof.
void paintStadium(Canvas& canvas, const Light& light)
{
    constexpr int kBays = 13;
    constexpr double kBay = 12;
    const QPointF foot(light.summit.x() * 0.55, light.groundY + 1);
    const auto at = [&](double x, double up) { return foot + QPointF(x, -up); };
    // Has to follow the curve of the rim, which is drawn separately: at bay 13 both are 52.9 high,
    // at bay 0 they are 36 and 38. Change them together, or windows and flagpoles come away from
    // the roof.
    const auto roofHeight = [](int bay) { return 36 + (0.1 * bay * bay); };

    // The masts go first, so the bowl hides the feet of the inner two.
    for (const double x : {-195.0, -110.0, 110.0, 195.0}) {
        const QPointF lamp = at(x, std::abs(x) > 150 ? 96 : 84);
        canvas.line(at(x, 0), lamp, light.shadow, 2);
        canvas.glow(lamp, 44, 44, faded(light.sun, 0.7));
        canvas.line(lamp - QPointF(6, 0), lamp + QPointF(6, 0), QColor(Qt::white), 6);
    }
    QPainterPath bowl = curve(at(-176, 57), {{at(0, 19), at(176, 57)}});
    bowl.lineTo(at(160, 0));
    bowl.lineTo(at(-160, 0));
    canvas.fill(bowl, light.shadow);
    for (int bay = -kBays; bay <= kBays; ++bay) {
        const double x = bay * kBay;
        canvas.line(at(x * 0.96, 8), at(x, roofHeight(bay) - 9), mix(light.horizon, light.sun, 0.4), 4);
        // Even bays carry a flag, and those divisible by 4 a red one, so the two colours
        // alternate.
        if (bay % 2 == 0) {
            const QPointF top = at(x, roofHeight(bay) + 17);
            canvas.line(at(x, roofHeight(bay)), top, light.shadow, 1);
            canvas.fill(QPolygonF{top, top + QPointF(11, 3.5), top + QPointF(0, 7)},
                        bay % 4 == 0 ? kTeamRed : light.sun);
        }
    }
    canvas.stroke(curve(at(-178, 57), {{at(0, 19), at(178, 57)}}), light.sun, 2.5);
}

/// Still water that mirrors the landscape, with the sun's glitter on it.
void paintWater(Canvas& canvas, const Light& light, const QColor& tint)
{
    constexpr int kRipples = 260;
    Dice& dice = canvas.dice();
    // Whatever should be reflected must be on the canvas by now. Boats and lane ropes are painted
    // after paintWater() and so have no reflection.
    canvas.mirrorAt(light.groundY);
    canvas.band(light.groundY, Canvas::kHeight,
                downwards(light.groundY, Canvas::kHeight,
                          {{0, faded(tint, 0.3)}, {1, faded(mix(tint, light.shadow, 0.7), 0.8)}}));
    canvas.band(light.groundY, light.groundY + 1.5, faded(light.horizon, 0.6));
    for (int ripple = 0; ripple < kRipples; ++ripple) {
        const bool glitters = ripple % 3 == 0;
        // Squaring moves ripples towards the far edge: a draw of 0.55 lands at about 0.30.
        // Glittering ones stay below the sun, in a path that widens from about 26 to 135 on either
        // side as it comes closer.
        const double nearness = std::pow(dice.between(0.1, 1), 2);
        const double spread = glitters ? 25 + (110 * nearness) : Canvas::kReach;
        const QPointF centre{light.sunCentre.x() + dice.between(-spread, spread),
                             onGround(light, 0, nearness).y()};
        canvas.oval(
            centre, dice.between(12, 50) * (0.5 + nearness), 0.6 + (1.3 * nearness),
            faded(glitters ? light.sun : light.horizon, (glitters ? 0.65 : 0.22) * (1 - nearness * 0.8)));
    }
}

// Offsets are multiples of `size` counted from `keel`, the bottom of the hull, with up as
// positive: at size 112 the mainsail's tip is about 123 above it.
void paintBoat(Canvas& canvas, const Light& light, QPointF keel, double size, const QColor& jib)
{
    const auto at = [&](double x, double up) { return keel + (QPointF(x, -up) * size); };
    canvas.glow(at(0, -0.06), size * 0.7, size * 0.1, faded(light.shadow, 0.7));
    canvas.fill(QPolygonF{at(-0.4, 0.09), at(0.42, 0.1), at(0.3, 0), at(-0.34, 0)}, light.shadow);
    canvas.fill(curve(at(0, 0.14), {{at(0, 0.5), at(0, 1.1)}, {at(-0.3, 0.6), at(-0.36, 0.16)}}), light.sun);
    canvas.fill(curve(at(0.04, 0.14), {{at(0.08, 0.5), at(0.03, 0.95)}, {at(0.36, 0.55), at(0.38, 0.16)}}),
                jib);
}

/// Dark banks with tall pines in both near corners.
void paintNearPines(Canvas& canvas, const Light& light)
{
    // Trees are placed from the canvas's edge, so they keep to the corners whatever the picture's
    // shape. Before the random factor, heights fall from 0.95 to 0.35 of the ground's depth
    // towards the middle, which keeps the view open.
    Dice& dice = canvas.dice();
    const QColor colour = light.shadow.darker(135);
    for (const double side : {-1.0, 1.0}) {
        const double edge = side * canvas.edge();
        canvas.oval({edge, Canvas::kHeight + 20}, 360, 110, colour);
        for (int tree = 0; tree < 5; ++tree) {
            const double height =
                (Canvas::kHeight - light.groundY) * (0.95 - tree * 0.15) * dice.between(0.8, 1.1);
            paintPine(canvas, {edge - (side * (15 + tree * 52)), 950.0 + (tree * 7)}, height, colour);
        }
    }
}

void paintLake(Canvas& canvas, const Light& light)
{
    paintWater(canvas, light, light.upperSky);
    const double side = light.sunCentre.x() > 0 ? 1 : -1;
    // The boats go from far to near, larger as they come down the picture, and swap sides with the
    // sun.
    paintBoat(canvas, light, {side * 290, light.groundY + 22}, 34, light.horizon);
    paintBoat(canvas, light, {side * -190, light.groundY + 44}, 56, light.horizon);
    paintBoat(canvas, light, {side * 70, light.groundY + 105}, 112, kTeamRed);
    paintNearPines(canvas, light);
}

void paintPool(Canvas& canvas, const Light& light)
{
    constexpr int kFloats = 64;
    // Comes before the water so that the stadium is mirrored in it.
    paintStadium(canvas, light);
    paintWater(canvas, light, QColor(0x0A9BD0));
    // The 18 ropes stand at odd multiples of 200, which leaves a lane in the middle. The
    // outermost, at 3400, matter only far off, where they close in to about 750. Along a rope, the
    // integer division by 5 changes the colour every five floats.
    for (int rope = -9; rope <= 8; ++rope) {
        for (int count = 4; count <= kFloats; ++count) {
            const double nearness = std::pow(static_cast<double>(count) / kFloats, 2);
            const double radius = 1.6 + (10 * nearness);
            const QColor colour = (count / 5) % 2 == 0 ? kTeamRed.lighter(115) : light.sun;
            canvas.oval(onGround(light, (rope + 0.5) * 400, nearness), radius, radius * 0.7,
                        mix(colour, light.shadow, 0.1 + (nearness * 0.4)));
        }
    }
}

void paintLawn(Canvas& canvas, const Light& light)
{
    canvas.band(light.groundY, Canvas::kHeight, surface(light, kGrass));
    for (int stripe = -14; stripe <= 14; ++stripe) {
        canvas.fill(strip(light, stripe * 400, 200), faded(light.shadow, 0.13));
    }
}

void paintCentreMarks(Canvas& canvas, const Light& light)
{
    QPainterPath circle;
    circle.addEllipse(onGround(light, 0, 0.36), 300, (Canvas::kHeight - light.groundY) * 0.17);
    canvas.stroke(circle, chalk(light), 3.5);
    canvas.fill(strip(light, 0, 9, 0.05), chalk(light));
    const double farLine = onGround(light, 0, 0.05).y();
    canvas.band(farLine - 1, farLine + 1, chalk(light));
}

void paintField(Canvas& canvas, const Light& light)
{
    paintLawn(canvas, light);
    paintCentreMarks(canvas, light);
    paintSheen(canvas, light);
    paintStadium(canvas, light);
}

void paintCourt(Canvas& canvas, const Light& light)
{
    const QColor wood(0xD08A48);
    paintStadium(canvas, light);
    canvas.band(light.groundY, Canvas::kHeight,
                surface(light, canvas.dice().oneIn(2) ? wood : QColor(0x2E6FC0)));
    for (int board = -60; board <= 60; ++board) {
        canvas.fill(strip(light, board * 90, 90), faded(light.shadow, canvas.dice().between(0, 0.12)));
    }
    // Same centre and radii as the ring in paintCentreMarks(), which outlines this disc; change
    // them together.
    canvas.oval(onGround(light, 0, 0.36), 300, (Canvas::kHeight - light.groundY) * 0.17,
                faded(kTeamRed, 0.55));
    paintCentreMarks(canvas, light);
    paintSheen(canvas, light);
}

/// The lanes come from the far side and sweep round the bend towards the viewer.
void paintTrack(Canvas& canvas, const Light& light)
{
    constexpr int kLanes = 8;
    const double depth = Canvas::kHeight - light.groundY;
    const double side = light.sunCentre.x() > 0 ? 1 : -1;
    // Edge 0 is the inside of the bend, and each further edge encloses the one before. Far off the
    // lanes are evenly narrow, while close by they widen: edge 8 lies at 0.034 of the depth on the
    // far side and at 1.668, below the picture, on the near one. An edge 10 would touch the
    // horizon.
    const auto laneEdge = [&](int lane) {
        const double top = light.groundY + (depth * (0.17 - lane * 0.017));
        const double bottom = light.groundY + (depth * (0.42 + lane * 0.06 + lane * lane * 0.012));
        QPainterPath edge({-side * Canvas::kReach, top});
        edge.lineTo(-side * 260, top);
        edge.cubicTo({side * (90 + lane * 125), top}, {side * (90 + lane * 125), bottom},
                     {-side * 420, bottom});
        edge.lineTo(-side * Canvas::kReach, bottom);
        return edge;
    };
    paintLawn(canvas, light);
    // Taking the inner edge's area from the outer one's leaves the band of lanes. Eight lanes need
    // nine edges, hence the <= below.
    canvas.fill(laneEdge(kLanes) - laneEdge(0), surface(light, QColor(0xD2402F)));
    for (int lane = 0; lane <= kLanes; ++lane) {
        canvas.stroke(laneEdge(lane), chalk(light), 2.2);
    }
    paintSheen(canvas, light);
    paintStadium(canvas, light);
}

/// A road that winds through meadows towards the sun.
void paintRoad(Canvas& canvas, const Light& light)
{
    constexpr int kSteps = 90;
    canvas.band(light.groundY, Canvas::kHeight, surface(light, kGrass));
    for (int meadow = 1; meadow <= 4; ++meadow) {
        const double y = onGround(light, 0, meadow * meadow * 0.045).y();
        canvas.oval({meadow % 2 == 0 ? -620.0 : 620.0, y + 300}, 1200, 305, faded(light.shadow, 0.15));
    }
    // `offset` and `width` are multiples of half the road's width, which grows from 5 at the
    // horizon to 275 at the bottom. Left points are prepended and right ones appended, so the
    // polygon runs once round its outline. At step 0 the road's middle is the sun's x, and the
    // bends swing wider as `along` grows.
    const auto ribbon = [&](double offset, double width, int first, int last) {
        QPolygonF shape;
        for (int step = first; step <= last; ++step) {
            const double along = static_cast<double>(step) / kSteps;
            const double nearness = along * along;
            const double middle = (light.sunCentre.x() * (1 - along)) + (std::sin(along * 9) * 190 * along);
            const double scale = 5 + (270 * nearness);
            const double y = onGround(light, 0, nearness).y();
            shape.prepend({middle + ((offset - width) * scale), y});
            shape.append({middle + ((offset + width) * scale), y});
        }
        return shape;
    };
    canvas.fill(ribbon(0, 1, 0, kSteps), surface(light, mix(light.rock, light.lowerSky, 0.4)));
    for (const double offset : {-0.93, 0.93}) {
        canvas.fill(ribbon(offset, 0.02, 0, kSteps), chalk(light));
    }
    // Two steps painted, two left out. As `ribbon` squares the steps, the dashes lengthen towards
    // the viewer; the condition makes the last one end at step 87.
    for (int dash = 1; dash + 2 <= kSteps; dash += 4) {
        canvas.fill(ribbon(0, 0.022, dash, dash + 2), chalk(light));
    }
    paintSheen(canvas, light);
    paintNearPines(canvas, light);
}

} // namespace

void paintVenue(Canvas& canvas, const Light& light, Venue venue)
{
    // There is no default, so a venue without a case here would leave the ground unpainted.
    switch (venue) {
    case Venue::Water:
        return paintLake(canvas, light);
    case Venue::Pool:
        return paintPool(canvas, light);
    case Venue::Track:
        return paintTrack(canvas, light);
    case Venue::Field:
        return paintField(canvas, light);
    case Venue::Road:
        return paintRoad(canvas, light);
    case Venue::Hall:
        return paintCourt(canvas, light);
    }
}

} // namespace korvessa::demo
