#include "demo/pictures/Scene.h"

#include "demo/pictures/Landscape.h"
#include "demo/pictures/Venues.h"

#include <array>

namespace korvessa::demo {
namespace {

/// Dawns and dusks only: their skies are dark at the top, where pages put white text.
const auto kPalettes = std::to_array<Palette>({
    {0x04142E, 0x123C6B, 0x4F8FB5, 0xFAD9A0, 0xFFF8E1, 0x1B416E, 0x061A33}, // clear morning
    {0x061533, 0x243672, 0xC4587A, 0xFFB574, 0xFFF3D2, 0x2B2F66, 0x0B1230}, // rose dusk
    {0x031B2B, 0x0B4A5E, 0x3FA09A, 0xF7E3A1, 0xFFFCE8, 0x124A5C, 0x04202C}, // green dawn
    {0x140F33, 0x47246B, 0xD2555A, 0xFFB056, 0xFFF0C4, 0x40255E, 0x150D2B}, // ember
    {0x051637, 0x1D3F8C, 0x8A86D0, 0xFFC9BE, 0xFFF6EE, 0x283C85, 0x0A1640}, // lavender
    {0x02142B, 0x0F3A63, 0xB9776B, 0xFFC46B, 0xFFF5D6, 0x1C345A, 0x06152B}, // gold
    {0x020C24, 0x0B2F66, 0x2F7CC4, 0xA8E3F5, 0xF6FDFF, 0x14386F, 0x04122D}, // blue hour
});

Light chooseLight(Dice& dice, int seed, Framing framing)
{
    const bool isAction = framing == Framing::Action;
    const double side = dice.oneIn(2) ? 1 : -1;
    // A backdrop keeps both inside what a phone shows; an action picture leaves its middle to the pictogram.
    const double spread = isAction ? dice.between(330, 440) : dice.between(120, 170);
    const double groundY = isAction ? 690 : 590;
    return {inTurn(kPalettes, std::abs(seed % static_cast<int>(kPalettes.size()))),
            groundY,
            {side * (spread + 25), groundY - dice.between(135, 175)},
            {-side * spread, groundY - dice.between(290, 325)}};
}

struct Placing {
    QPointF centre;
    double side;
};

Placing placeFigure(const Canvas& canvas, Framing framing)
{
    if (framing == Framing::Thumb) {
        return {{70, 600}, 520}; // clear of the day's number in the top left corner
    }
    if (2 * canvas.edge() < Canvas::kHeight) {
        return {{0, 340}, 400}; // an upright picture gets a caption over its lower part
    }
    return {{0, 465}, 550};
}

void paintFigure(Canvas& canvas, const Light& light, const Discipline& discipline, Framing framing)
{
    const auto [centre, side] = placeFigure(canvas, framing);
    canvas.glow(centre, side * 0.95, side * 0.95, faded(light.shadow, 0.6));
    canvas.pictogram(discipline.pictogram, centre + QPointF(6, 9), side, faded(light.shadow, 0.55));
    canvas.pictogram(discipline.pictogram, centre, side, Qt::white);
}

} // namespace

QImage paintScene(const Discipline& discipline, int seed, QSize size, Framing framing)
{
    Canvas canvas(size, seed);
    const Light light = chooseLight(canvas.dice(), seed, framing);
    paintSky(canvas, light);
    paintMountains(canvas, light);
    paintVenue(canvas, light, discipline.venue);
    if (framing != Framing::Backdrop) {
        paintFigure(canvas, light, discipline, framing);
    }
    return canvas.finish();
}

QImage paintBadge(const Discipline& discipline, QSize size)
{
    Canvas canvas(size, 0);
    canvas.band(0, Canvas::kHeight,
                downwards(0, Canvas::kHeight, {{0, QColor(0x14508C)}, {1, QColor(0x002B54)}}));
    canvas.pictogram(discipline.pictogram, {0, Canvas::kHeight / 2}, 640, Qt::white);
    return canvas.finish();
}

} // namespace korvessa::demo
