/*
 * Lays out an article as a headline, a byline and a native web view, with a bitmap that stands in
 * for the view while it is hidden. setArticle makes the fields and the view, while resizeTo
 * supplies the measures and layOut places everything and loads the page once per view. Freezing
 * and covering both take a still picture of the view first. transitionOut drops the view, and
 * unfreezeArticle makes a new one, which the next layout loads again.
 */
#include "app/view/components/details/ArticleDetailsContainer.h"

#include "app/fonts/VLTTextField.h"
#include "app/util/HTMLRenderer.h"
#include "app/util/ScreenUtils.h"
#include "content/util/DateText.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "platform/native/NativeWebView.h"

namespace korvessa {
namespace {

// In dp.
constexpr double kTabletMargin = 28;
constexpr double kPhoneMargin = 10;
constexpr double kHeaderGap = 7;
constexpr double kBottomGap = 10;
/// What a body that was given no height leaves below the text: the bars above and below it.
constexpr double kBarsHeight = 80;

// In pixels.
constexpr double kPostedWidth = 20;

// The width is filled in before the other pieces are joined on, so a "%1" inside the article's own
// text is not taken for a place marker.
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
    setOpaqueBackground(Qt::white);
    if (article == nullptr) {
        return;
    }
    article_ = *article;
    // Headlines and authors come from the team's own service, in its markup.
    posted_ = VLTTextField::addTo(
        *this,
        densityStyle("articlePosted")
            .markup("Posted on: " + DateText::of(article->publishDate) + "<br/>Author: " + article->author),
        {.width = kPostedWidth, .multiline = true});
    headline_ = VLTTextField::addTo(*this, densityStyle("articleLargeHeadline").markup(article->title),
                                    TextFieldOptions::wrapped(screenWidth_));
    posted_->setX(margin_);
    headline_->setX(margin_);
    createWebView();
}

// Does nothing without an article or a stage; unfreezeArticle tries again when there is no view. A
// new view is told the current covered state, since it may be made while something lies over the
// page.
void ArticleDetailsContainer::createWebView()
{
    if (!article_ || !stage()) {
        return;
    }
    detailsWebView_ = std::make_unique<NativeWebView>(*stage(), NativeWebView::Profile::Content);
    detailsWebView_->setCovered(isCovered_);
    detailsWebView_->letMouseDragScroll();
}

void ArticleDetailsContainer::resizeTo(int width, double height)
{
    screenWidth_ = width - 2 * margin_;
    screenHeight_ = height;
    layOut();
}

void ArticleDetailsContainer::layOut()
{
    // A resize before the article has come just records the measures.
    if (!headline_) {
        return;
    }
    headline_->setWidth(screenWidth_);
    posted_->setY(headline_->bottom() + dp(kHeaderGap));

    // Fields are stacked from the top, so each bottom is read after the field above has its width.
    // With a height of 600, a scale of 1 and a top of 120, the area is 590 - 120 = 470 high. A
    // headline that reaches past the bottom gives a height of 0, not a negative one.
    const double top = std::round(posted_->bottom() + dp(kHeaderGap));
    const double bottom = screenHeight_ > 0 ? screenHeight_ - dp(kBottomGap)
                                            : ScreenUtils::applicationHeight() - dp(kBarsHeight);
    const QRectF area(margin_, top, screenWidth_, std::max(bottom - top, 0.0));
    detailsCopy_->moveTo(area.topLeft());
    detailsCopy_->setClip(QRectF({}, area.size()));

    // Without a text there is nothing to show in the view.
    if (!detailsWebView_ || article_->text.isEmpty()) {
        return;
    }
    // The area is in the body's coordinates, but the native view is placed on the stage.
    detailsWebView_->setViewPort(stageTransform().mapRect(area).toRect());
    // The first layout with a view loads the page; later ones just move the view, so a resize does
    // not load it again.
    if (!std::exchange(isHTMLLoaded_, true)) {
        detailsWebView_->loadString(articlePage(article_->text, screenWidth_));
    }
}

void ArticleDetailsContainer::captureStill()
{
    detailsCopy_->setImage(detailsWebView_->capture());
}

void ArticleDetailsContainer::freezeArticle()
{
    // An empty view port means that the view is frozen already or was never placed. Capturing then
    // would replace the still picture with one of nothing.
    if (!detailsWebView_ || detailsWebView_->viewPort().isEmpty()) {
        return;
    }
    // A covered view has left its picture already.
    if (!isCovered_) {
        captureStill();
    }
    detailsWebView_->setViewPort({});
}

void ArticleDetailsContainer::unfreezeArticle()
{
    if (!detailsWebView_) {
        createWebView();
    }
    layOut();
}

void ArticleDetailsContainer::transitionOut()
{
    // The view must still exist here, because its picture is taken from it. Clearing the flag
    // below makes a later view load the page.
    freezeArticle();
    detailsWebView_.reset();
    isHTMLLoaded_ = false;
}

void ArticleDetailsContainer::setCovered(bool isCovered)
{
    // The new state is stored even when there is no view, for createWebView to pass on. A call
    // that changes nothing stops here.
    if (std::exchange(isCovered_, isCovered) == isCovered || !detailsWebView_) {
        return;
    }
    // The picture is taken before the view is told that it is covered, while it still shows the
    // page.
    if (isCovered && !detailsWebView_->viewPort().isEmpty()) {
        captureStill();
    }
    detailsWebView_->setCovered(isCovered);
}

} // namespace korvessa
