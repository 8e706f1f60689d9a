#pragma once

#include "app/view/components/details/AbstractDetailsContainer.h"

namespace korvessa {

class Bitmap;
class NativeWebView;
class TextField;

/// An article: its headline and byline, and below them its text in a native web view, which scrolls by
/// itself. Without an article the body stays empty.
///
/// A frozen article stays frozen when it is laid out, so that turning the device cannot put the native view
/// over an alert.
class ArticleDetailsContainer final : public AbstractDetailsContainer {
public:
    ArticleDetailsContainer();
    ~ArticleDetailsContainer() override;

    void setArticle(const Article* article) override;
    void resizeTo(int width, double height = 0) override;
    void freezeArticle() override;
    void unfreezeArticle() override;
    void transitionOut() override;

private:
    void layOut();
    void showWebView(const QRectF& area);

    int margin_;
    int screenWidth_ = 0;
    double screenHeight_ = 0;
    QString text_;
    std::shared_ptr<TextField> headline_;
    std::shared_ptr<TextField> posted_;
    std::shared_ptr<Bitmap> detailsCopy_;
    std::unique_ptr<NativeWebView> detailsWebView_;
    bool isFrozen_ = false;
};

} // namespace korvessa
