#pragma once

#include "platform/mvc/Singleton.h"

namespace korvessa {

// What the listings remember from one visit to the next. Pages count from 1.

class SportsListingModel : public Singleton<SportsListingModel> {
public:
    int currentPage = 1;
    bool isParasolara = false;

private:
    friend Singleton;
    SportsListingModel() = default;
};

class AthleteListingModel : public Singleton<AthleteListingModel> {
public:
    int currentPage = 1;

private:
    friend Singleton;
    AthleteListingModel() = default;
};

/// Shared by the latest news and the search results.
class ArticleListingModel : public Singleton<ArticleListingModel> {
public:
    int currentPage = 1;

private:
    friend Singleton;
    ArticleListingModel() = default;
};

} // namespace korvessa
