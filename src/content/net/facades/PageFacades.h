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

    void load();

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

/// An athlete and the articles tagged with the athlete's name, which it also sends as a page view.
class AthleteDetailsFacade final : public Actor {
public:
    explicit AthleteDetailsFacade(Context& context);

    void load(const QString& guid);

private:
    void onAthlete(const Athlete& athlete);

    GetItemService item_;
    GetContentByTagsService related_;
    std::optional<Athlete> athlete_;
};

/// An article and those that share a tag with it. It sends the article's title as a page view.
class ArticleDetailsFacade final : public Actor {
public:
    explicit ArticleDetailsFacade(Context& context);

    void load(const QString& guid);

private:
    void onArticle(const Article& article);

    GetItemService item_;
    GetContentByTagsService related_;
    std::optional<Article> article_;
};

} // namespace korvessa
