/*
 * Paints a mountain view from back to front, so each layer covers what lies behind it: `paintSky`
 * fills the whole picture and must come first, then `paintMountains` adds the far range, nearer
 * peaks, the summit and three rows of hills. `Light` supplies the colours and the places of sun,
 * summit and ground. All variation comes from the canvas's dice, and stars, clouds and hills span
 * `kReach` rather than the visible width, so a wider picture shows more of the same view.
 */
#include "demo/pictures/Landscape.h"

#include <cmath>

namespace korvessa::demo {
namespace {

constexpr double kSunRadius = 52;

void paintStars(Canvas& canvas, const Light& light)
{
    constexpr int kStars = 320;
    Dice& dice = canvas.dice();
    for (int count = 0; count < kStars; ++count) {
        const double depth = dice.between(0, 1);
        const QPointF place{dice.between(-Canvas::kReach, Canvas::kReach), depth * light.groundY * 0.55};
        const double radius = dice.between(0.5, 1.4);
        canvas.disc(place, radius, faded(Qt::white, (1 - depth) * dice.between(0.15, 0.6)));
    }
    const QPointF crestStar = light.summit - QPointF(0, 46);
    canvas.glow(crestStar, 42, 42, faded(light.sun, 0.45));
    canvas.fill(star(crestStar, 11), light.sun);
}

/// Long thin clouds, lit from below.
void paintClouds(Canvas& canvas, const Light& light)
{
    constexpr int kBanks = 14;
    Dice& dice = canvas.dice();
    for (int bank = 0; bank < kBanks; ++bank) {
        const double lowness = dice.between(0, 1);
        // Spreads the banks evenly from the left: bank 0 of 14 stands at -1250 and bank 7 at 0.
        // Lower banks take on more of the sun's colour and are denser.
        const QPointF centre{(bank * 2.0 / kBanks - 1) * Canvas::kReach,
                             light.groundY * (0.42 + lowness * 0.3)};
        const QColor colour =
            faded(mix(light.lowerSky, light.sun, 0.2 + lowness * 0.5), 0.22 + lowness * 0.2);
        for (int wisp = 0; wisp < 3; ++wisp) {
            const QPointF middle = centre + QPointF(dice.between(-70, 70), wisp * 7);
            const QPointF half(dice.between(60, 160), 0);
            const QPointF top = middle - QPointF(0, dice.between(8, 18));
            // A lens: the control point above bulges the top edge, the one only 5 below keeps the
            // underside nearly flat.
            canvas.fill(curve(middle - half, {{top, middle + half}, {middle + QPointF(0, 5), middle - half}}),
                        colour);
        }
    }
}

/// A broken line from `from` to `to` that strays sideways by up to `roughness` of each stretch's length.
QPolygonF jagged(Dice& dice, QPointF from, QPointF to, double roughness, int depth = 4)
{
    if (depth == 0) {
        return QPolygonF{from, to};
    }
    const QPointF step = to - from;
    const double along = dice.between(0.38, 0.62);
    // Moves the split point at right angles to the stretch. Since the offset is a share of the
    // length, it shrinks with each level; four levels give 16 stretches, and both ends stay exact.
    const QPointF middle =
        from + (step * along) + (QPointF(-step.y(), step.x()) * dice.between(-roughness, roughness));
    QPolygonF line = jagged(dice, from, middle, roughness, depth - 1);
    // The second half starts with the same point.
    line.removeLast();
    return line << jagged(dice, middle, to, roughness, depth - 1);
}

QPolygonF reversed(QPolygonF line)
{
    std::ranges::reverse(line);
    return line;
}

/// Everything above a ragged snow line.
QPainterPath snowfield(Dice& dice, QPointF summit, double depth)
{
    constexpr int kTongues = 9;
    QPolygonF field{summit + QPointF(2 * depth, -20), summit + QPointF(-2 * depth, -20)};
    for (int tongue = -kTongues; tongue <= kTongues; ++tongue) {
        // Long and short tongues alternate into a zigzag; x grows with the length, so at a depth
        // of 100 tongue 3 with 72 down lies 48 to the right.
        const double down = depth * (tongue % 2 == 0 ? dice.between(0.95, 1.3) : dice.between(0.6, 0.85));
        field << summit + QPointF(tongue * down * 2 / kTongues, down);
    }
    return outline(field);
}

/// A peak with a sunlit and a shaded face. `distance` runs from 0 to 1 and fades it into the sky.
void paintPeak(Canvas& canvas, const Light& light, QPointF summit, double distance)
{
    Dice& dice = canvas.dice();
    const double height = light.groundY - summit.y();
    const double sunward = light.sunCentre.x() > summit.x() ? 1 : -1;
    const auto slopeTo = [&](double spread, double roughness) {
        return jagged(dice, summit, {summit.x() + (spread * height), light.groundY + 10}, roughness);
    };
    const QPolygonF sunnySide = slopeTo(sunward * dice.between(1.15, 1.4), 0.085);
    const QPolygonF shadedSide = slopeTo(-sunward * dice.between(1.15, 1.5), 0.085);
    const QPolygonF spine = slopeTo(sunward * dice.between(0, 0.3), 0.2);
    // Both slopes start at the summit, so one is turned round: the outline climbs it and goes down
    // the other.
    const QPainterPath whole = outline(reversed(shadedSide) << sunnySide);
    const QPainterPath sunlit = outline(reversed(spine) << sunnySide);
    const QPainterPath snow = snowfield(dice, summit, height * 0.33);

    const auto seen = [&](const QColor& colour) { return mix(colour, light.lowerSky, distance); };
    const QColor mist = mix(light.lowerSky, light.horizon, 0.35);
    // The shaded colours cover the whole peak first; the lit face is painted over them and the
    // mist over all.
    canvas.fill(whole, seen(light.rock));
    canvas.fill(sunlit, seen(mix(light.rock, light.lowerSky, 0.42)));
    canvas.fill(whole & snow, seen(mix(light.upperSky, QColor(0xDCE6FF), 0.5)));
    canvas.fill(sunlit & snow, seen(mix(light.horizon, Qt::white, 0.45)));
    canvas.fill(whole, downwards(summit.y() + (height * 0.35), light.groundY,
                                 {{0, faded(mist, 0)}, {1, faded(mist, 0.85)}}));
}

/// Rolling hills up to `height` high, wooded when `treeHeight` is above 0.
void paintHills(Canvas& canvas, const Light& light, double height, const QColor& colour, double treeHeight)
{
    constexpr int kStep = 7;
    Dice& dice = canvas.dice();
    const double phase = dice.between(0, 100);
    QPolygonF hills{{Canvas::kReach, light.groundY + 2}, {-Canvas::kReach, light.groundY + 2}};
    for (int step = 0; step * kStep <= 2 * Canvas::kReach; ++step) {
        const double x = (step * kStep) - Canvas::kReach;
        // Lowers the hills below the sun: a quarter of the height there, the full height from 390
        // away.
        const double valley = std::min(1.0, 0.25 + std::abs(x - light.sunCentre.x()) / 520);
        // Stays between 0.36 and 1, so no hill rises above `height`.
        const double swell =
            0.68 + (0.22 * std::sin((x / 130) + phase)) + (0.1 * std::sin((x / 47) + (3 * phase)));
        hills << QPointF(x, light.groundY - (height * valley * swell));
        // Comparing a wave with a random bound groups the trees: above 0.4 a tree stands at each
        // step, near -1 only seldom. They are painted before the hill, which hides their feet.
        if (treeHeight > 0 && std::sin((x / 90) + (2 * phase)) > dice.between(-1.2, 0.4)) {
            paintPine(canvas, hills.last() + QPointF(0, 4), treeHeight * dice.between(0.6, 1.2), colour);
        }
    }
    canvas.fill(hills, downwards(light.groundY - height, light.groundY,
                                 {{0.45, colour}, {1, mix(colour, light.lowerSky, 0.3)}}));
}

} // namespace

void paintSky(Canvas& canvas, const Light& light)
{
    canvas.band(
        0, Canvas::kHeight,
        downwards(0, light.groundY,
                  {{0, light.zenith}, {0.36, light.upperSky}, {0.68, light.lowerSky}, {0.9, light.horizon}}));
    paintStars(canvas, light);
    canvas.glow(light.sunCentre, 520, 270, faded(light.horizon, 0.9));
    // The translucent discs overlap, so the halo brightens in three steps towards the sun.
    for (const double ring : {2.5, 1.95, 1.45}) {
        canvas.disc(light.sunCentre, kSunRadius * ring, faded(light.sun, 0.13));
    }
    canvas.disc(light.sunCentre, kSunRadius, light.sun);
    paintClouds(canvas, light);
}

void paintMountains(Canvas& canvas, const Light& light)
{
    Dice& dice = canvas.dice();
    const double height = light.groundY - light.summit.y();
    for (int place = -6; place <= 6; ++place) {
        // The far range dips where the sun stands.
        const double share = place == 0 ? 0.3 : dice.between(0.42, std::abs(place) == 1 ? 0.5 : 0.72);
        const double x = light.sunCentre.x() + (place * 200) + dice.between(-40, 40);
        paintPeak(canvas, light, {x, light.groundY - (height * share)}, 0.55);
    }
    const double away = light.summit.x() > light.sunCentre.x() ? 1 : -1;
    // Two peaks stand beyond the summit and two on the sun's far side, which keeps the sky around
    // the sun open: with the summit at 300 and the sun at -200 they are at 530, 920, -600 and
    // -930.
    for (const double x : {light.summit.x() + (away * 230), light.summit.x() + (away * 620),
                           light.sunCentre.x() - (away * 400), light.sunCentre.x() - (away * 730)}) {
        paintPeak(canvas, light, {x, light.summit.y() + (height * dice.between(0.2, 0.36))}, 0.25);
    }
    paintPeak(canvas, light, light.summit, 0);
    // Each nearer row is lower, so that the ones behind show above it.
    paintHills(canvas, light, 125, mix(light.rock, light.lowerSky, 0.22), 0);
    paintHills(canvas, light, 80, mix(light.rock, light.shadow, 0.35), 17);
    paintHills(canvas, light, 36, mix(light.rock, light.shadow, 0.8), 27);
}

void paintPine(Canvas& canvas, QPointF foot, double height, const QColor& colour)
{
    const int tiers = height > 60 ? 9 : 3;
    QPolygonF left{foot - QPointF(0, height)};
    QPolygonF right;
    for (int tier = 1; tier <= tiers; ++tier) {
        const double share = static_cast<double>(tier) / tiers;
        // The lowest tier ends 0.08 of the height above the foot, which leaves the trunk bare.
        const double y = height * (share * 0.92 - 1);
        const double reach = height * 0.21 * share;
        // The last notch is as wide as the trunk, so the outline runs straight down into it.
        const double notch = tier == tiers ? height * 0.015 : reach * 0.5;
        left << foot + QPointF(-reach, y) << foot + QPointF(-notch, y - (height * 0.015));
        right << foot + QPointF(reach, y + (height * 0.01)) << foot + QPointF(notch, y - (height * 0.008));
    }
    const QPointF trunk(height * 0.015, 0);
    canvas.fill(left << foot - trunk << foot + trunk << reversed(right), colour);
}

} // namespace korvessa::demo
