#pragma once

#include "content/net/facades/FacadeEvents.h"
#include "content/net/services/ContentServices.h"
#include "platform/mvc/Actor.h"

// One facade for each page with remote content. A `load` returns at once and ends in exactly one
// completion event on the bus, unless another `load` of the same facade comes first and drops it.

namespace korvessa {

class LandingPageFacade final : public Actor {
public:
    explicit LandingPageFacade(Context& context);

    void load(QDate date, int page = 1, int pageSize = 3);

private:
    GetMobileFeaturedContentService featured_;
};

/// The latest news.
class MyTeamFacade final : public Actor {
public:
    explicit MyTeamFacade(Context& context);

    /// Asks for the latest news: always the first page of 16, whatever the three arguments.
    void load(const QStringList& tags, int page, int pageSize);

private:
    GetLatestNewsService news_;
};

class SearchArticlesFacade final : public Actor {
public:
    explicit SearchArticlesFacade(Context& context);

    void load(const QString& text, int page, int pageSize);

private:
    SearchArticlesService search_;
};

/// A sport and its athletes from the store, and its articles from the service.
class SportsDetailsFacade final : public Actor {
public:
    explicit SportsDetailsFacade(Context& context);

    void load(const QString& ngbId);

private:
    GetContentByNGBService content_;
    QString ngbId_;
};

/// A record fetched by its id, and then the articles that share one of its tags, answered together in one
/// `Event`: the record and the articles, the record alone when it has no tags, or neither when it cannot
/// be had. A new fetch drops the one before it.
template <class Record, class Event>
class RecordWithRelatedFacade : public Actor {
public:
    explicit RecordWithRelatedFacade(Context& context);

protected:
    /// Drops whatever is under way.
    void stop();
    /// Fetches the record from the service.
    void fetch(const QString& guid);
    /// Takes `record`, wherever it came from, and looks for the articles that `tags` find.
    void findRelated(const Record& record, const QStringList& tags);

private:
    /// Called with the fetched record; ends, one way or another, in `findRelated`.
    virtual void onRecord(const Record& record) = 0;

    GetItemService item_;
    GetContentByTagsService related_;
    std::optional<Record> record_;
};

/// An athlete and the articles tagged with the athlete's name, which it also sends as a page view.
class AthleteDetailsFacade final : public RecordWithRelatedFacade<Athlete, AthleteDetailsFacadeEvent> {
public:
    using RecordWithRelatedFacade::RecordWithRelatedFacade;

    /// Takes the athlete from the store when it is there.
    void load(const QString& guid);

private:
    void onRecord(const Athlete& athlete) override;
};

/// An article and those that share a tag with it. It sends the article's title as a page view.
class ArticleDetailsFacade final : public RecordWithRelatedFacade<Article, ArticleDetailsFacadeEvent> {
public:
    using RecordWithRelatedFacade::RecordWithRelatedFacade;

    void load(const QString& guid) { fetch(guid); }

private:
    void onRecord(const Article& article) override;
};

} // namespace korvessa
