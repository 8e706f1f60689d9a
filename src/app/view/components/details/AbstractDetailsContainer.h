#pragma once

#include "app/model/facebook/StatusVO.h"
#include "app/model/twitter/TweetVO.h"
#include "app/view/components/interfaces/IFluidWidth.h"
#include "content/vo/Article.h"
#include "platform/display/Sprite.h"

#include <QList>

namespace korvessa {

struct Athlete;

/// The body of a details page: everything below the bar. `resizeTo` is given the size of the area in which
/// the body shows, and follows every change of its content. Each body answers the calls that concern it.
class AbstractDetailsContainer : public Sprite, public IFluidWidth {
public:
    /// The Facebook sign-in state, given by the page before the remote data.
    bool isLoggedIntoFacebook() const { return isLoggedIntoFacebook_; }
    void setIsLoggedIntoFacebook(bool isLoggedIn) { isLoggedIntoFacebook_ = isLoggedIn; }

    // The remote data, given once. What was not found is null.
    virtual void setRemoteData(const QList<QList<TweetVO>>& /*tweets*/,
                               const QList<QList<StatusVO>>& /*facebook*/,
                               const QList<Article>& /*articles*/ = {})
    {
    }
    virtual void setArticle(const Article* /*article*/) {}
    /// The last item of `fanWall` is the record of the athlete's page.
    virtual void setAthlete(const Athlete* /*athlete*/, const TweetVO* /*tweet*/ = nullptr,
                            const QList<StatusVO>& /*fanWall*/ = {}, const QList<Article>& /*articles*/ = {})
    {
    }

    /// Puts a still picture in the place of the article's native view, so that things can be drawn over it.
    virtual void freezeArticle() {}
    /// Brings the native view back, and loads the article again if the view was dropped.
    virtual void unfreezeArticle() {}
    /// The page is about to slide out: freezes the article and drops its native view.
    virtual void transitionOut() {}
    /// Something lies over the page, or has gone. While it does the article shows as a still picture.
    virtual void setCovered(bool /*isCovered*/) {}

    /// Lets go of what the body holds. It is not laid out again afterwards.
    virtual void destroy() {}

private:
    bool isLoggedIntoFacebook_ = false;
};

} // namespace korvessa
