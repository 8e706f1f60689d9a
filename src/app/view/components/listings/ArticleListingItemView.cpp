/*
 * Lays out an article tile in a sprite that never goes on the stage and shows the result as one
 * bitmap. `initUI` picks the row or the mosaic layout, which sets `size_`, `pictureBox_` and
 * `fitting_` and places the texts; `adjustText` then cuts the body to fit, and `drawBitmap` copies
 * everything to the screen. When the picture arrives, `imageLoad` repeats those last two steps. A
 * change to `holder_` therefore stays unseen until `drawBitmap` runs. `destroy` empties the tile
 * but keeps its text fields, background and divider for the next entry.
 */
#include "app/view/components/listings/ArticleListingItemView.h"

#include "app/fonts/VLTTextField.h"
#include "app/image/DottedLine.h"
#include "app/util/Palette.h"
#include "app/util/ScreenUtils.h"
#include "app/util/StringUtils.h"
#include "app/view/components/listings/ListingMetrics.h"
#include "content/util/DateText.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Drawing.h"
#include "platform/io/ImageLoader.h"

#include <array>
#include <cmath>
#include <limits>

namespace korvessa {
namespace {

constexpr double kPressedAlpha = 0.5;
constexpr int kLeadSlot = 0;
constexpr int kTextSlot = 1;

/// Each slot's share of the canvas.
using Mosaic = std::array<QRectF, ArticleListingItemView::kSlots>;
// Slots 0 and 1 share one column in portrait and the upper row in landscape, split two to one.
// Slots 2 and 3 share the rest equally.
constexpr Mosaic kPortraitMosaic{
    {{0.5, 0, 0.5, 0.666}, {0.5, 0.666, 0.5, 0.333}, {0, 0, 0.5, 0.5}, {0, 0.5, 0.5, 0.5}}};
constexpr Mosaic kLandscapeMosaic{
    {{0, 0, 0.666, 0.5}, {0.666, 0, 0.333, 0.5}, {0, 0.5, 0.5, 0.5}, {0.5, 0.5, 0.5, 0.5}}};

// In pixels. The pictures' sizes shrink with a screen narrower than a full-size tablet's.
constexpr double kMosaicGap = 8;
constexpr double kLinePitch = 25;
constexpr double kLandscapeHeadlineY = 16;
constexpr QRectF kLeadPicture(29, 25, 328, 208);
constexpr QRectF kLesserPicture(24, 25, 332, 142);
constexpr QSizeF kLandscapePicture(198, 208);

// In dp.
constexpr double kMargin = 20;
constexpr double kBottomMargin = 10;
constexpr double kRowHeadlineY = 12;
constexpr double kRowDateGap = 9;

constexpr int kRowCharacters = 225;
// A row of the phone list is limited by its height alone.
constexpr int kAnyLines = std::numeric_limits<int>::max();
constexpr QColor kMosaicTop = rgb(0xDCDCDC);
constexpr QColor kDivider = rgb(0x9C9C9D);

QSize pictureSize(QSizeF fullSize)
{
    // At a ratio of 0.5 the lead picture of 328 by 208 becomes 164 by 104.
    return (fullSize * ScreenUtils::resizeRatioFor()).toSize();
}

QString postedOn(const QDateTime& published)
{
    return published.isValid() ? "Posted on: " + DateText::of(published) : QString();
}

} // namespace

ArticleListingItemView::ArticleListingItemView(ListingItemPtr row) : bmp_(add<Bitmap>())
{
    setData(std::move(row));
}

double ArticleListingItemView::margin()
{
    return std::floor(dp(kMargin));
}

void ArticleListingItemView::initUI()
{
    // One pair for each use: a tile laid out again off the stage, as in a turn during a slide, never left it,
    // and still holds the pair of its layout before.
    whileInUse_.clear();
    whileInUse_ += on(DisplayEvent::REMOVED_FROM_STAGE, [this] { destroy(); });
    whileInUse_ += tapToOpen(kPressedAlpha);

    // A tile laid out again without having left the stage still holds its earlier box.
    if (image_) {
        holder_->removeChild(*image_);
    }
    // A new sprite for each layout drops the grey box and the picture of the one before.
    image_ = std::make_shared<Sprite>();
    // The image goes above the background, which lies at index 0, and below the texts. On a tile
    // without a background it takes index 0 and is pushed up when `drawBackground` inserts one.
    holder_->addChildAt(image_, bg_ ? 1 : 0);
    if (!headline_) {
        headline_ = VLTTextField::addTo(*holder_, {}, TextFieldOptions::wrapped(0));
        posted_ = VLTTextField::addTo(*holder_);
        body_ = VLTTextField::addTo(*holder_, {}, TextFieldOptions::wrapped(0));
    }
    // Layouts without a picture do not touch the box, so it must be emptied here, or `imageLoad`
    // would go by an earlier layout's box.
    pictureBox_ = {};
    VLTTextField::setText(*posted_, densityStyle("articlePosted").text(postedOn(data().articlePublishDate)));

    if (ScreenUtils::isTablet()) {
        layOutMosaic();
    } else {
        layOutRow();
    }
    // Fitting reads the body's position and width, so it has to follow the layout; the bitmap
    // comes last.
    adjustText();
    drawBitmap();
}

void ArticleListingItemView::layOutRow()
{
    size_ = {dp(ListingMetrics::kPhoneCanvasWidth), dp(ListingMetrics::kRowHeight)};
    moveTo(0, positionIndex() * size_.height());

    const double textWidth = size_.width() - 2 * margin();
    setHeadline("articleHeadlinePhone", textWidth, dp(kRowHeadlineY));
    posted_->setY(headline_->bottom() + dp(kRowDateGap));
    body_->setY(posted_->bottom() + margin());
    body_->setWidth(textWidth);
    const QString& text = data().articleText;
    // An empty article stays empty instead of showing a lone ellipsis.
    fitting_ = {text.isEmpty() ? text : StringUtils::head(text, kRowCharacters) + "...", kAnyLines, "..."};

    if (divider_) {
        holder_->removeChild(*divider_);
    }
    divider_ = holder_->add<DottedLine>(
        DottedLine::Style{.width = size_.width(), .color = kDivider, .alpha = 0.8, .dotWidth = 3});
    divider_->setY(size_.height() - dp(1));
}

void ArticleListingItemView::layOutMosaic()
{
    const QSizeF canvas(containerWidth(), containerHeight());
    // `at` throws for a slot outside 0 to 3.
    const QRectF share = (ScreenUtils::isPortrait() ? kPortraitMosaic : kLandscapeMosaic).at(positionIndex());
    // Only tiles that do not begin at the canvas edge are moved by the gap. On a canvas 1000
    // pixels wide, a share of 0.5 starts at 508 and a share of 0 at 0.
    const auto start = [](double offset) { return offset > 0 ? std::floor(offset + kMosaicGap) : 0; };
    size_ = {share.width() * canvas.width(), share.height() * canvas.height()};
    moveTo(start(share.x() * canvas.width()), start(share.y() * canvas.height()));

    const double space = ScreenUtils::isPortrait() ? layOutPortrait() : layOutLandscape();
    if (!pictureBox_.isEmpty()) {
        image_->fillRect({{}, pictureBox_.size()}, Palette::kLightGrey);
        image_->moveTo(pictureBox_.topLeft());
    }
    // Rounded up, so 210 pixels give 9 lines; `fitBody` takes the last one away again if it does
    // not fit in the tile.
    fitting_ = {data().articleText, static_cast<int>(std::ceil(space / kLinePitch)), "…"};
    drawBackground();
}

double ArticleListingItemView::layOutPortrait()
{
    const double textWidth = size_.width() - 2 * margin();
    const int slot = positionIndex();
    if (slot == kTextSlot) {
        setHeadline("articleSmallHeadline", textWidth, margin());
    } else {
        const QRectF box = slot == kLeadSlot ? kLeadPicture : kLesserPicture;
        pictureBox_ = {box.topLeft(), pictureSize(box.size())};
        setHeadline(slot == kLeadSlot ? "articleLargeHeadline" : "articleMediumHeadline", textWidth,
                    pictureBox_.height() + 2 * margin());
    }
    // Must come before the return, which reads where the date line has ended up.
    stackTexts();
    body_->setWidth(textWidth);

    if (slot == kLeadSlot || slot == kTextSlot) {
        return size_.height() - posted_->y() - 2 * margin();
    }
    return size_.height() - headline_->height() - posted_->height() - pictureBox_.height() - 3 * margin();
}

double ArticleListingItemView::layOutLandscape()
{
    setHeadline("articleSmallHeadline", size_.width() - 2 * margin(), kLandscapeHeadlineY);
    if (positionIndex() == kTextSlot) {
        stackTexts();
        body_->setWidth(headline_->width());
        return size_.height() - posted_->y() - 2 * margin();
    }

    // The size is set first, because moving the corner keeps the size. In a tile 500 pixels wide,
    // with a margin of 20 and a picture 198 wide, the picture's left edge is at 282 and the texts
    // get 242, which leaves one margin between them.
    pictureBox_.setSize(pictureSize(kLandscapePicture));
    pictureBox_.moveBottomRight(QPointF(size_.width() - margin(), size_.height() - margin()).toPoint());
    // The body runs beside the picture; the headline too, where it would run into it.
    const double widthBesidePicture = pictureBox_.left() - 2 * margin();
    // The headline is first measured at full width and narrowed only if it reaches below the
    // picture's top. Narrowing can add lines, so `stackTexts` has to wait until this is settled.
    if (headline_->bottom() > pictureBox_.top()) {
        headline_->setWidth(widthBesidePicture);
    }
    stackTexts();
    body_->setWidth(widthBesidePicture);
    return pictureBox_.height() - margin();
}

void ArticleListingItemView::setHeadline(const QString& style, double width, double y)
{
    // The service's own markup, as on the article page, so that a title reads the same on both.
    VLTTextField::setText(*headline_, densityStyle(style).markup(data().articleTitle));
    headline_->setWidth(width);
    headline_->setY(y);
}

void ArticleListingItemView::stackTexts()
{
    constexpr double kMarginsToBody = 1.5;
    headline_->setX(margin());
    posted_->moveTo(margin(), headline_->bottom());
    // Measured from the top of the date line, not its bottom, so the date's own height comes out
    // of these one and a half margins.
    body_->moveTo(margin(), posted_->y() + kMarginsToBody * margin());
}

void ArticleListingItemView::setBody(const QString& text)
{
    VLTTextField::setText(*body_, densityStyle("articleText").text(text));
}

double ArticleListingItemView::roomForBody() const
{
    return size_.height() - body_->y() - dp(kBottomMargin);
}

// Starts from the full text in `fitting_` and not from what the body shows, so it can run again
// without cutting a text already cut.
void ArticleListingItemView::adjustText()
{
    // The body grows with its text while it is fitted, and then keeps the height that the tile leaves it.
    body_->setAutoSize(AutoSize::Left);
    fitBody(fitting_.text, fitting_.lines, fitting_.ellipsis);
    body_->setAutoSize(AutoSize::None);
    body_->setHeight(roomForBody());
}

/// Keeps at most `lines` lines, and fewer where they would not all show, so that the ellipsis always does.
void ArticleListingItemView::fitBody(const QString& text, int lines, const QString& ellipsis)
{
    setBody(text);
    // `lines` is captured by reference, so the lower limit worked out below also holds in the
    // loop.
    const auto fits = [&] { return body_->numLines() <= lines && body_->height() <= roomForBody(); };
    if (fits()) {
        return;
    }
    const double lineHeight = body_->textHeight() / std::max(body_->numLines(), 1);
    // Whole lines only: 140 pixels between the gutters and lines of 24 pixels give 5.
    lines = std::min(lines, static_cast<int>((roomForBody() - 2 * TextField::kGutter) / lineHeight));

    QString kept = lines > 0 ? body_->plainText().left(body_->lineOffset(lines)) : QString();
    // Each turn drops at least one character to make room for the ellipsis, so the loop ends, at
    // the latest with an empty body and no ellipsis.
    do {
        kept = StringUtils::head(kept, std::max<qsizetype>(kept.size() - 1, 0)).trimmed();
        setBody(kept.isEmpty() ? kept : kept + ellipsis);
    } while (!kept.isEmpty() && !fits());
}

void ArticleListingItemView::drawBackground()
{
    if (!bg_) {
        bg_ = std::make_shared<Shape>();
        bg_->setName("bg");
        holder_->addChildAt(bg_, 0);
    }
    bg_->clearGraphics();
    bg_->fillRect({{}, size_}, verticalGradient(kMosaicTop, Qt::white));
}

void ArticleListingItemView::drawBitmap()
{
    bmp_->setImage(drawToBitmap(*holder_, size_));
}

void ArticleListingItemView::imageLoad()
{
    // The box is set by the layout, so `initUI` has to run before this.
    if (pictureBox_.isEmpty()) {
        return;
    }
    keepLoad(ImageLoader::load(data().imageURL, {.size = pictureBox_.size().toSize()},
                               [this](const QImage& picture) {
                                   image_->add<Bitmap>(picture);
                                   image_->moveTo(pictureBox_.topLeft());
                                   adjustText();
                                   drawBitmap();
                               }));
}

void ArticleListingItemView::destroy()
{
    // A press dims the tile, and it may leave the stage in that state.
    setAlpha(1);
    whileInUse_.clear();
    // The load is cancelled before `image_` is released, because its callback uses `image_`.
    cancelLoad();
    if (image_) {
        holder_->removeChild(*image_);
        image_->removeChildren();
        image_.reset();
    }
    bmp_->setImage({});
    setData(nullptr);
    setPositionIndex(0);
    setContainerWidth(0);
    setContainerHeight(0);
}

QString ArticleListingItemView::plainText() const
{
    // The fields keep their texts after `destroy`, so the empty bitmap is what tells that the tile
    // shows nothing.
    if (bmp_->image().isNull()) {
        return {};
    }
    return QStringList{headline_->plainText(), posted_->plainText(), body_->plainText()}.join('\n');
}

PageRequest ArticleListingItemView::detailsRequest() const
{
    return {.state = ApplicationStates::ARTICLE_DETAILS, .data = PageData::of(data().articleID)};
}

} // namespace korvessa
