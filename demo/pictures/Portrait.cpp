#include "demo/pictures/Portrait.h"

#include "demo/pictures/Scene.h"

namespace korvessa::demo {

QImage paintPortrait(int person, QSize size)
{
    return paintScene({}, person, size, Framing::Thumb);
}

} // namespace korvessa::demo
