#pragma once

#include "demo/world/Disciplines.h"

#include <QDate>
#include <QStringList>

#include <vector>

namespace korvessa::demo {

struct Sport {
    QString id;
    QString title;
    /// The sport's name in addresses: "track-and-field".
    QString slug;
    QString description;
    QString facebookName;
    QStringList twitterHandles;
    bool isParasolara = false;
    Discipline discipline;
};

struct Day {
    int countdown = 0;
    QDate date;
    QString image;
    QString sportId;
};

/// The app's packaged `config.xml`, which is also the demo's list of sports and days.
struct Configuration {
    /// The served copy has its links pointed at `origin`. It is dated now, so that the app prefers it to the
    /// packaged copy and to one stored from an earlier server. With more `days` than the packaged copy lists,
    /// earlier days are added before its first, one a day, featuring its sports in turn.
    static Configuration load(const QString& origin, int days = 0);

    QByteArray served;
    std::vector<Sport> sports;
    std::vector<Day> days;
};

} // namespace korvessa::demo
