#include "content/net/facades/PageFacades.h"

#include "content/local/LocalData.h"
#include "content/net/facades/GATrackingEvent.h"

namespace korvessa {
namespace {

constexpr int kFirstPage = 1;
constexpr int kNewsCount = 16;
constexpr int kRelatedCount = 5;

} // namespace

LandingPageFacade::LandingPageFacade(Context& context) : Actor(context)
{
    listen(featured_, GetMobileFeaturedContentServiceEvent::COMPLETE, [this](const auto& answer) {
        dispatch(LandingPageFacadeEvent{{}, answer.athlete, answer.articles});
    });
}

void LandingPageFacade::load(QDate date, int page, int pageSize)
{
    featured_.load(date, page, pageSize);
}

MyTeamFacade::MyTeamFacade(Context& context) : Actor(context)
{
    listen(news_, GetLatestNewsServiceEvent::COMPLETE,
           [this](const auto& answer) { dispatch(MyTeamFacadeEvent{{}, answer.data}); });
}

void MyTeamFacade::load()
{
    news_.load(kFirstPage, kNewsCount);
}

SearchArticlesFacade::SearchArticlesFacade(Context& context) : Actor(context)
{
    listen(search_, SearchArticlesServiceEvent::COMPLETE,
           [this](const auto& answer) { dispatch(SearchArticlesFacadeEvent{{}, answer.data}); });
}

void SearchArticlesFacade::load(const QString& text, int page, int pageSize)
{
    search_.load(text, page, pageSize);
}

SportsDetailsFacade::SportsDetailsFacade(Context& context) : Actor(context)
{
    listen(content_, GetContentByNGBServiceEvent::COMPLETE, [this](const auto& answer) {
        const LocalData& store = LocalData::api();
        dispatch(
            SportsDetailsFacadeEvent{{}, store.getNGB(ngbId_), store.getAthletesByNGB(ngbId_), answer.data});
    });
}

void SportsDetailsFacade::load(const QString& ngbId)
{
    ngbId_ = ngbId;
    content_.load(ngbId, kFirstPage, kRelatedCount);
}

AthleteDetailsFacade::AthleteDetailsFacade(Context& context) : Actor(context)
{
    listen(item_, GetItemServiceEvent::COMPLETE, [this](const GetItemServiceEvent& answer) {
        if (const auto* athlete = std::get_if<Athlete>(&answer.data)) {
            onAthlete(*athlete);
        } else {
            dispatch(AthleteDetailsFacadeEvent());
        }
    });
    listen(related_, GetContentByTagsServiceEvent::COMPLETE, [this](const auto& answer) {
        dispatch(AthleteDetailsFacadeEvent{{}, std::exchange(athlete_, std::nullopt), answer.data});
    });
}

void AthleteDetailsFacade::load(const QString& guid)
{
    item_.cancel();
    related_.cancel();
    if (const auto stored = LocalData::api().getAthlete(guid)) {
        onAthlete(*stored);
    } else {
        item_.load(guid);
    }
}

void AthleteDetailsFacade::onAthlete(const Athlete& athlete)
{
    athlete_ = athlete;
    const QString name = athlete.firstName + ' ' + athlete.lastName;
    dispatch(GATrackingEvent(name));
    related_.load({name}, kFirstPage, kRelatedCount);
}

ArticleDetailsFacade::ArticleDetailsFacade(Context& context) : Actor(context)
{
    listen(item_, GetItemServiceEvent::COMPLETE, [this](const GetItemServiceEvent& answer) {
        if (const auto* article = std::get_if<Article>(&answer.data)) {
            onArticle(*article);
        } else {
            dispatch(ArticleDetailsFacadeEvent());
        }
    });
    listen(related_, GetContentByTagsServiceEvent::COMPLETE, [this](const auto& answer) {
        dispatch(ArticleDetailsFacadeEvent{{}, std::exchange(article_, std::nullopt), answer.data});
    });
}

void ArticleDetailsFacade::load(const QString& guid)
{
    related_.cancel();
    item_.load(guid);
}

void ArticleDetailsFacade::onArticle(const Article& article)
{
    if (!article.title.isEmpty()) {
        dispatch(GATrackingEvent(article.title));
    }
    if (article.tags.isEmpty()) {
        dispatch(ArticleDetailsFacadeEvent{{}, article, std::nullopt});
        return;
    }
    article_ = article;
    related_.load(article.tags, kFirstPage, kRelatedCount);
}

} // namespace korvessa
