#pragma once

#include "app/model/ApplicationStates.h"
#include "app/model/NavigationTransitionTypes.h"
#include "app/model/PageData.h"

#include <QDate>
#include <QImage>
#include <QList>

namespace korvessa {

struct Article;
struct Athlete;
struct GalleryMedia;
struct LightweightAthlete;
struct NGB;
struct StatusVO;
struct TweetVO;

/// The keys of page data. The items by position are:
///
///     state             request                  local (`setData`)               remote
///     LANDING           QDate, or none: today    day number, sport name and id   QList<Article>, nothing,
///                                                (QString each),                 the day's QList<TweetVO>,
///                                                QList<LandingPageVO>            the hashtags'
///                                                QList<TweetVO>
///     MY_TEAM_ARVANIA   -                        -                               QList<Article>
///     SEARCH_RESULTS    QString text             as requested                    QList<Article>
///     SPORTS_LISTING    -                        QList<NGB>
///     ATHLETES_LISTING  -                        QList<LightweightAthlete>,
///                                                shared_ptr<AthleteFilterModel>
///     ATHLETE_SEARCH    QList<NGB>               as requested
///     SPORTS_DETAILS    QString id               NGB                             -
///     ATHLETE_DETAILS   QString id, QString name as requested                    Athlete, if found
///     ARTICLE_DETAILS   QString id               QString id                      Article, if found
///     galleries         QList<GalleryMedia>      as requested
///     TWITTER_DETAILS   TweetVO                  as requested
///     FACEBOOK_DETAILS  StatusVO                 as requested
namespace PageKeys {

// On every page.
constexpr PageKey<ApplicationStates> STATE{"STATE"};
constexpr PageKey<NavigationTransitionTypes> TRANSITION_TYPE{"TRANSITION_TYPE"};

// The landing page: local, then remote.
constexpr PageKey<QDate> REQUESTED_DATE{"REQUESTED_DATE"};
constexpr PageKey<int> CURRENT_INDEX{"CURRENT_INDEX"};
constexpr PageKey<Athlete> ATHLETE{"ATHLETE"};
constexpr PageKey<GalleryMedia> VIDEO{"VIDEO"};
constexpr PageKey<QList<GalleryMedia>> IMAGES{"IMAGES"};

// A sport, local.
constexpr PageKey<QList<LightweightAthlete>> ATHLETES{"athletes"};
constexpr PageKey<QList<NGB>> NGBS{"ngbs"};
constexpr PageKey<QString> NGB_ID{"NGB_ID"};
constexpr PageKey<QString> NGB_NAME{"NGB_NAME"};
constexpr PageKey<QString> EXTERNAL_LINK{"EXTERNAL_LINK"};

// The details pages, remote: all three, a sport, an athlete.
constexpr PageKey<QList<Article>> ARTICLES{"articles"};
constexpr PageKey<QList<GalleryMedia>> PHOTOS{"PHOTOS"};
constexpr PageKey<QList<GalleryMedia>> VIDEOS{"VIDEOS"};
constexpr PageKey<QList<QList<TweetVO>>> TWEETS{"tweets"};
constexpr PageKey<QList<QList<StatusVO>>> FACEBOOK{"facebook"};
constexpr PageKey<TweetVO> LATEST_TWEET{"LATEST_TWEET"};
/// The fans' posts, and last the record of the athlete's page.
constexpr PageKey<QList<StatusVO>> FAN_WALL{"FAN_WALL"};

// The compose page, local.
constexpr PageKey<QImage> USERS_IMAGE{"USERS_IMAGE"};

} // namespace PageKeys
} // namespace korvessa
