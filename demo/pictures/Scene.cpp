#include "demo/pictures/Scene.h"

#include <QPainter>

namespace korvessa::demo {

QImage paintScene(const Discipline& /*discipline*/, int seed, QSize size, Framing /*framing*/)
{
    QImage picture(size, QImage::Format_RGB32);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setStops({{0, QColor(0x002B54)}, {1, QColor::fromHsv(std::abs(seed % 10) * 36, 140, 220)}});
    QPainter(&picture).fillRect(picture.rect(), sky);
    return picture;
}

QImage paintBadge(const Discipline& discipline, QSize size)
{
    return paintScene(discipline, 0, size, Framing::Thumb);
}

} // namespace korvessa::demo
