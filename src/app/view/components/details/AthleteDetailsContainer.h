#pragma once

#include "app/view/components/details/BackdropDetailsContainer.h"
#include "content/vo/Athlete.h"

namespace korvessa {

class LatestAthleteTweetComponent;
class RecentArticlesComponent;
class SocialChatterListComponent;

/// An athlete: the name at first, and once the remote data has come the head shot, the badge of a qualifier,
/// the latest tweet, the biography, the articles that it is given, and the cheer button with the fan wall.
///
/// It raises `CHEER` and `TESSARY` of `UserFacebookEvent`, which bubble.
class AthleteDetailsContainer final : public BackdropDetailsContainer {
public:
    /// `name` is used wherever the athlete is named; the record's own names are not read.
    explicit AthleteDetailsContainer(QString name);

    /// Without an athlete, an apology takes the place of the name.
    void setAthlete(const Athlete* athlete, const TweetVO* tweet = nullptr,
                    const QList<StatusVO>& fanWall = {}, const QList<Article>& articles = {}) override;

    /// Takes off the tweet and the fan wall, stops the loads under way and frees the background.
    void destroy() override;

    /// The record, and the parts that show it; each is null until it has been made.
    const std::optional<Athlete>& athlete() const { return athlete_; }
    const DisplayObjectPtr& qualifierBadge() const { return qualifierBadge_; }
    const std::shared_ptr<Bitmap>& profilePhoto() const { return profilePhoto_; }
    const std::shared_ptr<TextField>& govNameTxt() const { return govNameTxt_; }
    const std::shared_ptr<TextField>& locationTxt() const { return locationTxt_; }
    const std::shared_ptr<TextField>& birthTxt() const { return birthTxt_; }
    const std::shared_ptr<TextField>& bioTitle() const { return bioTitle_; }
    const std::shared_ptr<TextField>& bioBody() const { return bioBody_; }
    const std::shared_ptr<TextField>& wallPostsTitle() const { return wallPostsTitle_; }
    const std::shared_ptr<TextField>& tessaryTextfield() const { return tessaryTextfield_; }
    const std::shared_ptr<SocialChatterListComponent>& wallpostsList() const { return wallpostsList_; }
    const std::shared_ptr<LatestAthleteTweetComponent>& athleteTweet() const { return athleteTweet_; }
    const DisplayObjectPtr& cheerBtn() const { return cheerBtn_; }
    /// The record of the athlete's wall that a cheer goes to; none when the fan wall came empty.
    const std::optional<StatusVO>& cheerTarget() const { return cheerTarget_; }

private:
    void addHeader(const Athlete& athlete);
    void addTessaryLink();
    void addFanWall(QList<StatusVO> fanWall);
    /// The head shot or the logo has come.
    void arrived();
    std::shared_ptr<Sprite> addButton(const QString& symbol, Action action);

    double layOut(int width) override;
    // Each of these places its blocks from `y` on, if it takes one, and returns where the next may begin.
    double layOutPhoneHeader(int width);
    double layOutPhoneStory(int width, double y);
    double layOutPhoneWall(int width, double y);
    double layOutTabletHeader(int width);
    double layOutTabletStory(int width, double y);
    double layOutTabletWall(int width, double y);
    QImage drawBackdrop(int width) const override;

    QString athleteName_;
    /// Whether the external-profile link is offered, as the settings said when the body was made.
    bool hasTessary_;
    std::optional<Athlete> athlete_;
    std::shared_ptr<TextField> govNameTxt_;
    std::shared_ptr<TextField> locationTxt_;
    std::shared_ptr<TextField> birthTxt_;
    std::shared_ptr<Bitmap> profilePhoto_; ///< empty until the picture has come
    DisplayObjectPtr qualifierBadge_;
    std::shared_ptr<LatestAthleteTweetComponent> athleteTweet_;
    std::shared_ptr<TextField> bioTitle_;
    std::shared_ptr<TextField> bioBody_;
    std::shared_ptr<TextField> tessaryTextfield_;
    std::shared_ptr<Sprite> tessaryLogo_; ///< on the body once its picture has come
    Subscription tessaryLogoLoader_;
    Subscription headshotLoading_;
    std::shared_ptr<RecentArticlesComponent> recentArticles_;
    std::shared_ptr<TextField> wallPostsTitle_;
    DisplayObjectPtr cheerBtn_;
    std::optional<StatusVO> cheerTarget_;
    std::shared_ptr<SocialChatterListComponent> wallpostsList_;
};

} // namespace korvessa
