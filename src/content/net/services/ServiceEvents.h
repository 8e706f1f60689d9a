#pragma once

#include "content/net/api/CompletionEvent.h"
#include "content/vo/Article.h"
#include "content/vo/Athlete.h"
#include "content/vo/LightweightAthlete.h"

#include <optional>
#include <variant>

// The completion events of the content calls, each dispatched on its call object. An optional list is
// missing when the call failed and the store had no list to answer with.

namespace korvessa {

struct GetAthletesServiceEvent : CompletionEvent<GetAthletesServiceEvent> {
    QList<LightweightAthlete> data;
};

struct SearchArticlesServiceEvent : CompletionEvent<SearchArticlesServiceEvent> {
    QList<Article> data;
};

struct GetContentByNGBServiceEvent : CompletionEvent<GetContentByNGBServiceEvent> {
    std::optional<QList<Article>> data;
};

struct GetLatestNewsServiceEvent : CompletionEvent<GetLatestNewsServiceEvent> {
    std::optional<QList<Article>> data;
};

struct GetContentByTagsServiceEvent : CompletionEvent<GetContentByTagsServiceEvent> {
    QList<Article> data;
};

struct GetItemServiceEvent : CompletionEvent<GetItemServiceEvent> {
    std::variant<std::monostate, Article, Athlete> data;
};

struct GetMobileFeaturedContentServiceEvent : CompletionEvent<GetMobileFeaturedContentServiceEvent> {
    std::optional<Athlete> athlete;
    std::optional<QList<Article>> articles;
};

} // namespace korvessa
