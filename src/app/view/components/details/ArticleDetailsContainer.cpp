#include "app/view/components/details/ArticleDetailsContainer.h"

#include "app/fonts/VLTTextField.h"
#include "app/util/HTMLRenderer.h"
#include "app/util/ScreenUtils.h"
#include "content/util/DateText.h"
#include "content/vo/Article.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "platform/native/NativeWebView.h"
#include "platform/text/Markup.h"

namespace korvessa {
namespace {

// In dp.
constexpr double kTabletMargin = 28;
constexpr double kPhoneMargin = 10;
constexpr double kTopGap = 12;
constexpr double kHeaderGap = 7;
constexpr double kBottomGap = 10;

/// The headline does not scroll, so at its full size a long one would leave a phone no room for the text.
constexpr double kPhoneHeadlineScale = 0.8;

QString articlePage(const QString& text, int width)
{
    return QString(R"(<html><head><meta name="viewport" content="width=%1, maximum-scale=1">)").arg(width) +
           "<style>* { font-family:sans-serif; font-size: 16px; color: #4d4e53;} "
           "img { max-width:100% !important; height: auto !important; }</style></head><body>" +
           HTMLRenderer::api().formatWebviewHTML(text) + "</body></html>";
}

} // namespace

ArticleDetailsContainer::ArticleDetailsContainer()
    : margin_(wholeDp(ScreenUtils::isTablet() ? kTabletMargin : kPhoneMargin)), detailsCopy_(add<Bitmap>())
{
}

ArticleDetailsContainer::~ArticleDetailsContainer() = default;

void ArticleDetailsContainer::setArticle(const Article* article)
{
    if (article == nullptr) {
        return;
    }
    text_ = article->text;
    posted_ = VLTTextField::addTo(*this,
                                  densityStyle("articlePosted")
                                      .markup("Posted on: " + DateText::of(article->publishDate) +
                                              "<br/>Author: " + escapeMarkup(article->author)),
                                  {.condenseWhite = false, .multiline = true});
    headline_ = VLTTextField::addTo(*this, densityStyle("articleLargeHeadline").text(article->title),
                                    TextFieldOptions::wrapped(screenWidth_));
}

void ArticleDetailsContainer::resizeTo(int width, double height)
{
    screenWidth_ = width - 2 * margin_;
    screenHeight_ = height;
    layOut();
}

void ArticleDetailsContainer::layOut()
{
    if (!headline_) {
        return;
    }
    const double scale = ScreenUtils::isTablet() ? 1 : kPhoneHeadlineScale;
    headline_->setScale(scale);
    headline_->setWidth(screenWidth_ / scale);
    headline_->moveTo(margin_, dp(kTopGap));
    posted_->moveTo(margin_, headline_->bottom() + dp(kHeaderGap));

    const double top = std::round(posted_->bottom() + dp(kHeaderGap));
    const QRectF area(margin_, top, screenWidth_, std::max(screenHeight_ - top - dp(kBottomGap), 0.0));
    detailsCopy_->moveTo(area.topLeft());
    detailsCopy_->setClip(QRectF({}, area.size()));
    if (!isFrozen_ && !text_.isEmpty() && stage()) {
        showWebView(area);
    }
}

void ArticleDetailsContainer::showWebView(const QRectF& area)
{
    const bool isNew = !detailsWebView_;
    if (isNew) {
        detailsWebView_ = std::make_unique<NativeWebView>(*stage(), NativeWebView::Profile::Content);
    }
    detailsWebView_->setViewPort(stageTransform().mapRect(area).toRect());
    if (isNew) {
        detailsWebView_->loadString(articlePage(text_, screenWidth_));
    }
}

void ArticleDetailsContainer::freezeArticle()
{
    if (!std::exchange(isFrozen_, true) && detailsWebView_) {
        detailsCopy_->setImage(detailsWebView_->capture());
        detailsWebView_->setViewPort({});
    }
}

void ArticleDetailsContainer::unfreezeArticle()
{
    isFrozen_ = false;
    layOut();
}

void ArticleDetailsContainer::transitionOut()
{
    freezeArticle();
    detailsWebView_.reset();
}

} // namespace korvessa
