#pragma once

#include "demo/world/Configuration.h"

/// The addresses under which `MediaService` paints pictures. Each has the form
/// /pictures/KIND/SUBJECT/SIZE.jpg.
namespace korvessa::demo {

/// The sport's venue alone.
inline QString vistaPath(const Sport& sport, int seed, const QString& size)
{
    return QString("/pictures/vista/%1.%2/%3.jpg").arg(sport.slug).arg(seed).arg(size);
}

/// The sport's pictogram in its venue; each `seed` gives another one.
inline QString scenePath(const Sport& sport, int seed, const QString& size)
{
    return QString("/pictures/scene/%1.%2/%3.jpg").arg(sport.slug).arg(seed).arg(size);
}

/// Even numbers are women. The athletes have their roster numbers.
inline QString portraitPath(int person, const QString& size)
{
    return QString("/pictures/portrait/%1/%2.jpg").arg(person).arg(size);
}

inline QString badgePath(const Sport& sport, const QString& size)
{
    return QString("/pictures/badge/%1/%2.jpg").arg(sport.slug, size);
}

} // namespace korvessa::demo
