#pragma once

#include "content/net/api/CompletionEvent.h"
#include "content/vo/Article.h"
#include "content/vo/Athlete.h"
#include "content/vo/LightweightAthlete.h"
#include "content/vo/NGB.h"

#include <optional>

// The completion events of the facades, all dispatched on the bus. An optional list is missing when its
// call was not made, or failed with no stored list to answer with.

namespace korvessa {

/// The athlete sync has ended, in success or not.
struct AthletesSyncFacadeEvent : CompletionEvent<AthletesSyncFacadeEvent> {};

struct LandingPageFacadeEvent : CompletionEvent<LandingPageFacadeEvent> {
    std::optional<Athlete> athlete;
    std::optional<QList<Article>> articles;
};

struct MyTeamFacadeEvent : CompletionEvent<MyTeamFacadeEvent> {
    std::optional<QList<Article>> news;
    std::optional<QList<Article>> content; ///< Always missing: the latest news come without further content.
};

struct SearchArticlesFacadeEvent : CompletionEvent<SearchArticlesFacadeEvent> {
    QList<Article> data;
};

struct SportsDetailsFacadeEvent : CompletionEvent<SportsDetailsFacadeEvent> {
    std::optional<NGB> item;
    QList<LightweightAthlete> athletes;
    std::optional<QList<Article>> articles;
};

struct AthleteDetailsFacadeEvent : CompletionEvent<AthleteDetailsFacadeEvent> {
    std::optional<Athlete> athlete;
    std::optional<QList<Article>> content; ///< The articles tagged with the athlete's name.
};

struct ArticleDetailsFacadeEvent : CompletionEvent<ArticleDetailsFacadeEvent> {
    std::optional<Article> data;
    std::optional<QList<Article>> relatedArtilces; ///< May hold the article itself.
};

} // namespace korvessa
