#pragma once

#include "app/model/twitter/TweetVO.h"
#include "app/view/components/details/BackdropDetailsContainer.h"
#include "content/vo/Article.h"
#include "content/vo/NGB.h"

namespace korvessa {

class DetailsPageChatterComponent;
class ForwardButton;
struct LightweightAthlete;
class QualifiersComponent;
class RecentArticlesComponent;

/// A sport: its name and description, the button to its selection procedures and its qualifiers; then, once
/// the remote data has come, the articles that it is given and the chatter.
///
/// It raises `WebViewEvent::LOAD_WEB_VIEW`, which does not bubble.
class SportsDetailContainer final : public BackdropDetailsContainer {
public:
    /// `athletes` are all of the sport's, qualified or not. Without any there is no carousel. The tweets, the
    /// wall posts and the articles are kept until `setRemoteData` replaces them; nothing is built from them.
    SportsDetailContainer(NGB ngb, QList<QList<TweetVO>> tweets, QList<QList<StatusVO>> facebook,
                          const QList<LightweightAthlete>& athletes = {}, QList<Article> articles = {});

    void setRemoteData(const QList<QList<TweetVO>>& tweets, const QList<QList<StatusVO>>& facebook,
                       const QList<Article>& articles = {}) override;

    /// The sport's record.
    const NGB& detailVO() const { return detailVO_; }

    /// Frees the background and stops keeping touches on the carousel from the scroller.
    void destroy() override;

    /// Labels the button to the selection procedures, which shows only when the sport has them, and centres
    /// the label on it.
    void setSearchButtonLabel(const QString& label);

private:
    void addQualifiers(const QList<LightweightAthlete>& athletes);
    bool hasProcedures() const { return !detailVO_.procedures.isEmpty(); }

    double layOut(int width) override;
    double layOutHeading(int width);
    QImage drawBackdrop(int width) const override;

    NGB detailVO_;
    QList<QList<TweetVO>> tweetsArray_;
    QList<QList<StatusVO>> facebookArray_;
    QList<Article> articles_;
    int margin_;
    std::shared_ptr<TextField> title_;
    std::shared_ptr<TextField> description_;
    std::shared_ptr<ForwardButton> selectionProcedureLink_;
    Subscription procedures_;
    std::shared_ptr<QualifiersComponent> qualifiersComponent_;
    Subscription touchGuard_;
    std::shared_ptr<RecentArticlesComponent> recentArticles_;
    std::shared_ptr<DetailsPageChatterComponent> chatterComponent_;
};

} // namespace korvessa
