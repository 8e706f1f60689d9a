#pragma once

#include "app/view/components/details/AbstractDetailsContainer.h"
#include "content/vo/Article.h"

namespace korvessa {

class Bitmap;
class NativeWebView;
class TextField;

/// An article: its headline and byline, and below them its text in a native web view, which scrolls by
/// itself, under a touch or a mouse alike. Without an article the body stays empty.
///
/// Every layout places the live view anew, a frozen one too. Only while something lies over the page does
/// the article stay a still picture, whatever else happens: a native view would show through it.
class ArticleDetailsContainer final : public AbstractDetailsContainer {
public:
    ArticleDetailsContainer();
    ~ArticleDetailsContainer() override;

    void setArticle(const Article* article) override;
    /// The article shown, and its headline and byline; none before `setArticle` gives an article.
    const std::optional<Article>& article() const { return article_; }
    const std::shared_ptr<TextField>& headline() const { return headline_; }
    const std::shared_ptr<TextField>& posted() const { return posted_; }
    void resizeTo(int width, double height = 0) override;
    void freezeArticle() override;
    void unfreezeArticle() override;
    void transitionOut() override;
    void setCovered(bool isCovered) override;

private:
    void layOut();
    void createWebView();
    /// Draws what the live view shows into the still picture.
    void captureStill();

    int margin_;
    int screenWidth_ = 0;
    double screenHeight_ = 0;
    std::optional<Article> article_;
    std::shared_ptr<TextField> headline_;
    std::shared_ptr<TextField> posted_;
    std::shared_ptr<Bitmap> detailsCopy_;
    std::unique_ptr<NativeWebView> detailsWebView_;
    bool isHTMLLoaded_ = false;
    bool isCovered_ = false;
};

} // namespace korvessa
