#pragma once

#include "content/net/api/AbstractService.h"
#include "content/net/services/ServiceEvents.h"

#include <QDate>

// The seven calls of the content web service. Pages count from 1.

namespace korvessa {

/// One page of the athlete list, which it also writes into the store. A failure gives an empty list;
/// only a page that is good and empty marks the store as synced.
class GetAthletesService final : public AbstractService {
public:
    GetAthletesService() { init(); }

    /// `filter` is a ready query that begins with "?".
    void load(int page, int pageSize, const QString& filter);

private:
    void deserialize(const QJsonObject& object) override;
    void onError(const Http::Body& event) override;
};

class SearchArticlesService final : public AbstractService {
public:
    void load(const QString& text, int page, int pageSize);

private:
    void deserialize(const QJsonObject& object) override;
    void onError(const Http::Body& event) override;

    QString text_;
};

class GetContentByNGBService final : public AbstractService {
public:
    void load(const QString& guid, int page, int pageSize);

private:
    void deserialize(const QJsonObject& object) override;
    void onError(const Http::Body& event) override;

    QString guid_;
};

/// Leaves out the articles that have no body.
class GetLatestNewsService final : public AbstractService {
public:
    void load(int page, int pageSize);

private:
    void deserialize(const QJsonObject& object) override;
    void onError(const Http::Body& event) override;
};

class GetContentByTagsService final : public AbstractService {
public:
    void load(const QStringList& tags, int page, int pageSize);

private:
    void deserialize(const QJsonObject& object) override;
    void onError(const Http::Body& event) override;

    QStringList tags_;
};

/// The article of an id, or else its athlete.
class GetItemService final : public AbstractService {
public:
    void load(const QString& guid);

private:
    void deserialize(const QJsonObject& object) override;
    void onError(const Http::Body& event) override;

    QString guid_;
};

/// A day's featured articles, with only their id, title, tile picture and media. The featured athlete is
/// the store's full record of the one that the answer names.
class GetMobileFeaturedContentService final : public AbstractService {
public:
    /// An invalid date means today.
    void load(QDate date = {}, int page = 1, int pageSize = 3);

private:
    void deserialize(const QJsonObject& object) override;
    void onError(const Http::Body& event) override;

    QString urlDate_;
};

} // namespace korvessa
