#pragma once

#include "app/model/PageData.h"
#include "app/model/facebook/StatusVO.h"
#include "app/model/twitter/TweetVO.h"
#include "app/service/LoadLandingPageImageService.h"
#include "app/service/facebook/FacebookReaders.h"
#include "app/service/twitter/TweetReaders.h"
#include "content/net/facades/FacadeEvents.h"
#include "platform/mvc/Command.h"

namespace korvessa {

/// Completes a facade's answer with what else the page needs, and announces `REQUESTED_PAGE_DATA_READY` once
/// every read has answered. When another page is requested first, the reads and the data are dropped.
class PageDataReadyCommand : public Command {
public:
    using Command::Command;

protected:
    /// Makes the requested state the current one. Each command does so as it starts.
    void enterRequestedState();

    /// Starts waiting for that many reads; with none, the data is announced at once.
    void awaitReads(int count);
    void readAnswered();

    /// The page's remote data; asked for when everything has answered.
    virtual PageDataPtr pageData() const = 0;
    virtual void announced() {}

private:
    void announce();

    int openReads_ = 0;
};

/// Adds the day's photo, the tweets of the day's account and one of the team's hashtags.
class LandingPageDataReadyCommand final : public PageDataReadyCommand {
public:
    using PageDataReadyCommand::PageDataReadyCommand;

    void execute(const LandingPageFacadeEvent& event);

private:
    PageDataPtr pageData() const override;
    void announced() override;

    std::optional<Athlete> athlete_;
    std::optional<QList<Article>> articles_;
    QList<TweetVO> dayTweets_;
    QList<TweetVO> hashtagTweets_;
    LoadLandingPageImageService photo_;
    GetTweetsByHandle dayReader_;
    GetTweetsBySearch hashtagReader_;
};

/// Passes on lists of articles as they are.
class ArticleListDataReadyCommand : public PageDataReadyCommand {
public:
    using PageDataReadyCommand::PageDataReadyCommand;

protected:
    void passOn(PageDataPtr data);

private:
    PageDataPtr pageData() const override { return data_; }

    PageDataPtr data_;
};

/// The latest news, then the facade's further content, which is always missing.
class MyTeamArvaniaPageDataReadyCommand final : public ArticleListDataReadyCommand {
public:
    using ArticleListDataReadyCommand::ArticleListDataReadyCommand;

    void execute(const MyTeamFacadeEvent& event);
};

class SearchPageDataReadyCommand final : public ArticleListDataReadyCommand {
public:
    using ArticleListDataReadyCommand::ArticleListDataReadyCommand;

    void execute(const SearchArticlesFacadeEvent& event) { passOn(PageData::of(event.data)); }
};

/// Adds ten tweets, spread over the sport's accounts, and the posts of its Facebook page.
class SportsDetailsPageDataReadyCommand final : public PageDataReadyCommand {
public:
    using PageDataReadyCommand::PageDataReadyCommand;

    void execute(const SportsDetailsFacadeEvent& event);

private:
    PageDataPtr pageData() const override;
    void readNextHandle();

    std::optional<QList<Article>> articles_;
    QStringList handles_;
    QList<int> tweetCounts_;
    QList<QList<TweetVO>> tweets_;
    QList<QList<StatusVO>> posts_;
    GetTweetsByHandle tweetReader_;
    std::optional<GetFacebookPostsService> postReader_;
};

/// Adds the athlete's latest tweet and fan wall.
class AthleteDetailsPageDataReadyCommand final : public PageDataReadyCommand {
public:
    using PageDataReadyCommand::PageDataReadyCommand;

    void execute(const AthleteDetailsFacadeEvent& event);

private:
    PageDataPtr pageData() const override;

    std::optional<Athlete> athlete_;
    std::optional<QList<Article>> articles_;
    QList<TweetVO> tweets_;
    QList<StatusVO> fanWall_;
    GetTweetsByHandle tweetReader_;
    std::optional<GetFacebookCommentsService> wallReader_;
};

/// Takes the article itself out of its related articles.
class ArticleDetailsPageDataReadyCommand final : public PageDataReadyCommand {
public:
    using PageDataReadyCommand::PageDataReadyCommand;

    void execute(const ArticleDetailsFacadeEvent& event);

private:
    PageDataPtr pageData() const override;

    std::optional<Article> article_;
    std::optional<QList<Article>> related_;
};

} // namespace korvessa
