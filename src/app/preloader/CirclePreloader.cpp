/*
 * Draws a ring of bars that grow fainter from one to the next and, while on the stage, turns it by
 * one bar every 30 ms, so that the fade seems to run round. Leaving the stage cancels the clock,
 * and returning starts a new one.
 */
#include "app/preloader/CirclePreloader.h"

#include "platform/motion/Clock.h"

#include <QtMath>

namespace korvessa {
namespace {

constexpr int kFullTurn = 360;
constexpr QRectF kBar(-1, 0, 2, 6);
constexpr double kFadePerBar = 0.1;
constexpr double kFaintest = 0.2;
constexpr Duration kStepTime = 30ms;

} // namespace

CirclePreloader::CirclePreloader(int barCount, int radius, const QColor& color)
{
    for (int index = barCount - 1; index >= 0; --index) {
        const int degrees = index * (kFullTurn / barCount);
        const auto bar = add<Shape>();
        bar->fillRoundedRect(kBar, kBar.width() / 2, color);
        // Bar 0 is opaque, bar 3 has 0.7, and from bar 8 on the floor of 0.2 holds.
        bar->setAlpha(std::max(kFaintest, 1 - kFadePerBar * index));
        bar->moveTo(std::sin(qDegreesToRadians(degrees)) * radius,
                    std::cos(qDegreesToRadians(degrees)) * radius);
        bar->setRotation(-degrees);
    }

    // With 12 bars a step is 30 degrees, so a full turn takes 360 ms.
    const double step = static_cast<double>(kFullTurn) / barCount;
    listen(*this, DisplayEvent::ADDED_TO_STAGE, [this, step] {
        spinning_ =
            Clock::every(kStepTime, [this, step] { setRotation(std::fmod(rotation() + step, kFullTurn)); });
    });
    listen(*this, DisplayEvent::REMOVED_FROM_STAGE, [this] { spinning_.cancel(); });
}

} // namespace korvessa
