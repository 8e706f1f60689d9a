#pragma once

#include "demo/world/Newsroom.h"
#include "demo/world/Roster.h"

#include <QJsonObject>

/// The content service's JSON records. Their addresses lie under `origin`.
namespace korvessa::demo {

QJsonObject lightweightRecord(const Athlete& athlete, const QString& origin);
QJsonObject fullRecord(const Athlete& athlete, const QString& origin);
QJsonObject fullRecord(const Article& article, const QString& origin);

} // namespace korvessa::demo
