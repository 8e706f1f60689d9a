#pragma once

#include "demo/world/Roster.h"

#include <QDateTime>

namespace korvessa::demo {

struct Article {
    [[nodiscard]] QString id() const;

    /// The position in the news, newest first.
    int number = 0;
    const Sport* sport = nullptr;
    QString title;
    /// HTML, with picture addresses relative to the site's root.
    QString text;
    QString author;
    QStringList tags;
    /// May be invalid.
    QDateTime published;
    bool hasPictures = true;
    bool hasVideo = false;
};

/// Four articles about each sport, newest first. A few of the older ones lack a picture, a date, an author,
/// tags or a text.
std::vector<Article> writeArticles(const std::vector<Sport>& sports);

} // namespace korvessa::demo
