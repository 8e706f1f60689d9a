/*
 * Gathers the social and photo data that goes with a facade's answer and announces the whole to
 * the page. A command's execute stores the facade's content in fields, calls awaitReads with the
 * number of reads, then attaches its listeners and starts the readers. Finished reads call
 * readAnswered, and the last one makes announce ask pageData to build the result from the fields.
 * With no reads awaitReads announces on the spot, so the facade's content must be stored before
 * that call.
 */
#include "app/controller/PageDataReadyCommands.h"

#include "app/controller/events/FacebookEvent.h"
#include "app/controller/events/NavigationEvent.h"
#include "app/controller/events/TwitterEvent.h"
#include "app/model/PageKeys.h"
#include "app/model/api/IApplicationStateModel.h"
#include "app/model/api/ILandingPageModel.h"
#include "app/model/twitter/IUserTwitterModel.h"
#include "app/util/ScreenUtils.h"
#include "content/local/LocalData.h"

#include <QRandomGenerator>

namespace korvessa {
namespace {

constexpr int kTweetsOfTheDay = 3;
constexpr int kTweetsOfASport = 10;
constexpr int kTweetsOfAnAthlete = 2;

constexpr auto kHashtagQuery =
    "#GoTeamArvania OR #ArvSolaraTeam OR #ArvSolaraTrials OR #ArvParasolaraTeam OR "
    "#ArvParasolaraTrials OR #RoadtoHavenport OR #Hoistara OR #TeamArvaniaHoistara OR "
    "#TeamArvania";

// Expects a base address without extension: on a tablet with a scale of 2, day becomes
// day_Tablet_High.jpg; on a phone with a scale of 1, day_Mobile_Low.jpg.
QString photoAddress(const LandingPageVO& day)
{
    return day.imageURL + (ScreenUtils::isTablet() ? "_Tablet" : "_Mobile") +
           (ScreenUtils::dpiScale() > 1 ? "_High" : "_Low") + ".jpg";
}

QString pageName(const QString& facebookAddress)
{
    return facebookAddress.section('/', -1);
}

/// One tweet for each account, and the rest at random.
QList<int> spreadTweets(qsizetype accounts)
{
    QList<int> counts(accounts, 1);
    // With 4 accounts the loop hands out 6 more tweets, 10 in all. With 10 or more accounts it
    // does not run and each keeps its one. There must be at least one account, as bounded needs a
    // range above zero.
    for (qsizetype total = accounts; total < kTweetsOfASport; ++total) {
        ++counts[QRandomGenerator::global()->bounded(accounts)];
    }
    return counts;
}

// Gives a list of one or none, so that an optional record can be joined to other lists or passed
// as one.
template <class Record>
QList<Record> listOf(const std::optional<Record>& record)
{
    return record ? QList<Record>{*record} : QList<Record>();
}

/// Content that the facade did not have stays nothing, for the page to tell apart from an empty answer.
std::any itemOrNothing(const std::optional<QList<Article>>& articles)
{
    return articles ? std::any(*articles) : std::any();
}

// The media may come from more articles than the related ones, and are set even when the related
// articles are missing.
void setRelatedContent(PageData& data, const std::optional<QList<Article>>& related,
                       const QList<Article>& articlesWithMedia, const QList<Athlete>& athletesWithMedia = {})
{
    if (related) {
        data.set(PageKeys::ARTICLES, *related);
    } else {
        data.setNothing(PageKeys::ARTICLES);
    }
    data.set(PageKeys::PHOTOS, LocalData::getImages(articlesWithMedia, athletesWithMedia));
    data.set(PageKeys::VIDEOS, LocalData::getVideos(articlesWithMedia, athletesWithMedia));
}

} // namespace

void PageDataReadyCommand::enterRequestedState()
{
    auto& model = get<IApplicationStateModel>();
    model.setCurrentState(model.requestedState());
}

void PageDataReadyCommand::awaitReads(int count)
{
    openReads_ = count;
    if (count == 0) {
        announce();
        return;
    }
    detain();
    // This event means that another page is on its way, and releasing the command gives up the
    // wait.
    listen(bus(), NavigationEvent::REQUESTED_PAGE_READY, [this] { release(); });
}

void PageDataReadyCommand::readAnswered()
{
    // The reads may finish in whatever order; only the last answer brings the count to zero.
    if (--openReads_ == 0) {
        release();
        announce();
    }
}

void PageDataReadyCommand::announce()
{
    const auto& model = get<IApplicationStateModel>();
    dispatch(NavigationEvent(
        NavigationEvent::REQUESTED_PAGE_DATA_READY,
        {.state = model.requestedState(), .transition = model.requestedTransition(), .data = pageData()}));
    announced();
}

void LandingPageDataReadyCommand::execute(const LandingPageFacadeEvent& event)
{
    enterRequestedState();
    athlete_ = event.athlete;
    articles_ = event.articles;
    const auto& landing = get<ILandingPageModel>();
    // A date without an entry gives a blank day, and the three reads start all the same.
    const LandingPageVO day = landing.collection().find(landing.requestedDate()).value_or(LandingPageVO{});

    awaitReads(3);
    // The photo only counts as an answer; nothing of it goes into the page data.
    listen(photo_, LandingPageImageEvent::COMPLETE, [this] { readAnswered(); });
    listen(dayReader_, TwitterEvent::COMPLETE, [this](const TwitterEvent& read) {
        dayTweets_ = read.result;
        readAnswered();
    });
    listen(hashtagReader_, TwitterEvent::COMPLETE, [this](const TwitterEvent& read) {
        hashtagTweets_ = read.result;
        readAnswered();
    });
    photo_.loadImage(photoAddress(day));
    dayReader_.getUserTimeline(day.twitterHandle, kTweetsOfTheDay, &get<IUserTwitterModel>());
    hashtagReader_.searchTweets(kHashtagQuery);
}

PageDataPtr LandingPageDataReadyCommand::pageData() const
{
    // These items go by position: the empty second one keeps the two tweet lists in third and
    // fourth place.
    auto data = PageData::of(itemOrNothing(articles_), std::any(), dayTweets_, hashtagTweets_);
    if (athlete_) {
        data->set(PageKeys::ATHLETE, *athlete_);
    }
    const QList<Article> featured = articles_.value_or(QList<Article>());
    // Only the first video is passed on, and the key is not set when there is none.
    if (const auto videos = LocalData::getVideos(featured); !videos.isEmpty()) {
        data->set(PageKeys::VIDEO, videos.first());
    }
    data->set(PageKeys::IMAGES, LocalData::getImages(featured));
    return data;
}

void LandingPageDataReadyCommand::announced()
{
    // The current date moves only once the data has been announced, so a page abandoned while
    // loading leaves it as it was.
    auto& landing = get<ILandingPageModel>();
    landing.setCurrentDate(landing.requestedDate());
}

void ArticleListDataReadyCommand::passOn(PageDataPtr data)
{
    enterRequestedState();
    // awaitReads(0) asks for pageData straight away, so the data has to be in place first.
    data_ = std::move(data);
    awaitReads(0);
}

void MyTeamArvaniaPageDataReadyCommand::execute(const MyTeamFacadeEvent& event)
{
    passOn(PageData::of(itemOrNothing(event.news), itemOrNothing(event.content)));
}

void SportsDetailsPageDataReadyCommand::execute(const SportsDetailsFacadeEvent& event)
{
    enterRequestedState();
    const NGB sport = event.item.value_or(NGB{});
    articles_ = event.articles;
    handles_ = sport.twitterHandles;
    const bool hasHandles = !handles_.isEmpty();
    // A bare scheme counts as no page.
    const bool hasPage = !sport.facebookPage.isEmpty() && sport.facebookPage != "HTTP://";

    // The accounts together count as one read, since they are read one after another: 3 accounts
    // and a Facebook page make 2 reads.
    awaitReads(int{hasHandles} + int{hasPage});
    if (hasHandles) {
        tweetCounts_ = spreadTweets(handles_.size());
        listen(tweetReader_, TwitterEvent::COMPLETE, [this](const TwitterEvent& read) {
            tweets_.append(read.result);
            readNextHandle();
        });
        readNextHandle();
    }
    if (hasPage) {
        // Built here rather than with the command, because the page name is known only now.
        listen(postReader_.emplace(pageName(sport.facebookPage)), FacebookEvent::COMPLETE,
               [this](const FacebookEvent& read) {
                   posts_.append(read.result);
                   readAnswered();
               });
    }
}

void SportsDetailsPageDataReadyCommand::readNextHandle()
{
    // The number of lists received is also the index of the next account. Each answer adds one
    // list, even an empty one, so tweets_[i] belongs to handles_[i]. With 3 accounts the third
    // answer makes the size 3 and ends the read.
    if (const qsizetype next = tweets_.size(); next < handles_.size()) {
        tweetReader_.getUserTimeline(handles_[next], tweetCounts_[next], &get<IUserTwitterModel>());
    } else {
        readAnswered();
    }
}

PageDataPtr SportsDetailsPageDataReadyCommand::pageData() const
{
    auto data = PageData::of();
    setRelatedContent(*data, articles_, articles_.value_or(QList<Article>()));
    data->set(PageKeys::TWEETS, tweets_);
    data->set(PageKeys::FACEBOOK, posts_);
    return data;
}

void AthleteDetailsPageDataReadyCommand::execute(const AthleteDetailsFacadeEvent& event)
{
    enterRequestedState();
    athlete_ = event.athlete;
    articles_ = event.content;
    // Without an athlete there is nothing to read, and the page is announced at once.
    const bool hasHandle = athlete_ && !athlete_->twitterHandle.isEmpty();
    const bool hasPage = athlete_ && !athlete_->facebookPage.isEmpty();

    awaitReads(int{hasHandle} + int{hasPage});
    if (hasHandle) {
        listen(tweetReader_, TwitterEvent::COMPLETE, [this](const TwitterEvent& read) {
            tweets_ = read.result;
            readAnswered();
        });
        tweetReader_.getUserTimeline(athlete_->twitterHandle, kTweetsOfAnAthlete, &get<IUserTwitterModel>());
    }
    if (hasPage) {
        listen(wallReader_.emplace(pageName(athlete_->facebookPage)), FacebookEvent::COMPLETE,
               [this](const FacebookEvent& read) {
                   fanWall_ = read.result;
                   readAnswered();
               });
        wallReader_->init();
    }
}

PageDataPtr AthleteDetailsPageDataReadyCommand::pageData() const
{
    auto data = athlete_ ? PageData::of(*athlete_) : PageData::of();
    setRelatedContent(*data, articles_, articles_.value_or(QList<Article>()), listOf(athlete_));
    // Two tweets are asked for, but just the first is passed on; without any the key is not set.
    if (!tweets_.isEmpty()) {
        data->set(PageKeys::LATEST_TWEET, tweets_.first());
    }
    data->set(PageKeys::FAN_WALL, fanWall_);
    data->set(PageKeys::NGB_ID, athlete_ ? athlete_->ngb.id : QString());
    data->set(PageKeys::NGB_NAME, athlete_ ? athlete_->ngb.title : QString());
    data->set(PageKeys::EXTERNAL_LINK, QString());
    return data;
}

void ArticleDetailsPageDataReadyCommand::execute(const ArticleDetailsFacadeEvent& event)
{
    enterRequestedState();
    article_ = event.data;
    related_ = event.relatedArtilces;
    // Without an article nothing is removed, and missing related articles stay missing rather than
    // turning into an empty list.
    if (related_) {
        related_->removeIf([this](const Article& other) { return article_ && other.id == article_->id; });
    }
    awaitReads(0);
}

PageDataPtr ArticleDetailsPageDataReadyCommand::pageData() const
{
    auto data = article_ ? PageData::of(*article_) : PageData::of();
    // The article was taken out of the related ones, so it is added back here for its own photos
    // and videos to be found.
    setRelatedContent(*data, related_, related_.value_or(QList<Article>()) + listOf(article_));
    for (const PageKey<QString> key : {PageKeys::NGB_ID, PageKeys::NGB_NAME, PageKeys::EXTERNAL_LINK}) {
        data->set(key, QString());
    }
    return data;
}

} // namespace korvessa
