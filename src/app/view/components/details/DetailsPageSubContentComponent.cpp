/*
 * Draws one tile of related content and turns a tap on it into a request for a page or a web site.
 * The constructor either starts loading a picture, whose arrival adds the remaining parts, or
 * builds the text parts at once; after that it settles whether the tile can be tapped. The parts
 * that exist, not the type, decide how `updateUI` lays the tile out, so it can run at any stage.
 * The state and id are set after construction and are read only when the tap comes.
 */
#include "app/view/components/details/DetailsPageSubContentComponent.h"

#include "app/controller/events/NavigationEvent.h"
#include "app/controller/events/WebViewEvent.h"
#include "app/fonts/VLTTextField.h"
#include "app/image/DottedLine.h"
#include "app/managers/GetNGBIconManager.h"
#include "app/util/HTMLRenderer.h"
#include "app/util/Palette.h"
#include "app/util/ScreenUtils.h"
#include "app/util/StringUtils.h"
#include "content/util/DateText.h"
#include "content/vo/Article.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Colour.h"
#include "platform/display/DisplayEvents.h"
#include "platform/io/ImageLoader.h"

namespace korvessa {
namespace {

// In dp.
constexpr double kInset = 15;
constexpr double kLowTileHeight = 90;
constexpr double kPictureTitleRise = 40;
constexpr double kDescriptionGap = 5;
constexpr double kDescriptionStep = 20;
constexpr double kTitleCutMargin = 50;
constexpr double kIconGap = 10;
constexpr double kLinkHeight = 60;
constexpr double kLinkWidth = 190;
constexpr double kBandLinkWidth = 140;

// In pixels.
constexpr double kTitleMargin = 5;
constexpr double kFirstLineY = 10;
constexpr double kDotSpacing = 6;

constexpr QColor kBandIconColor = rgb(0xC1E770);
constexpr QColor kPhoneBorderColor = rgb(0x333333);
constexpr TextFieldOptions kTextBox{.autoSize = AutoSize::None, .multiline = true, .wordWrap = true};
constexpr double kEmptyAlpha = 0.5;

int inset()
{
    return wholeDp(kInset);
}

/// Whether the tiles lie in the band along the bottom of an upright tablet.
bool isInBand()
{
    return ScreenUtils::currentDeviceState() == DeviceState::PortraitTablet;
}

// Outside tablets the style name takes a suffix: "Title" becomes
// "detailsPageSubContentTitleMobile".
TextStyle styleOf(const QString& part)
{
    return densityStyle("detailsPageSubContent" + part + (ScreenUtils::isTablet() ? "" : "Mobile"));
}

/// The article's text in the tile's markup: its known entities replaced and every tag taken out.
QString summaryOf(const QString& html)
{
    if (html.isEmpty()) {
        return {};
    }
    const HTMLRenderer& renderer = HTMLRenderer::api();
    // Each paragraph begins with a line break: once the tags are gone, a blank still keeps its first word
    // apart from the last of the paragraph before.
    return renderer.stripHTML(renderer.formatHTML(html).replace("<br", " <br")).trimmed();
}

} // namespace

QString DetailsPageSubContentComponent::nameOf(Type type)
{
    switch (type) {
    case Type::Link:
        return "link";
    case Type::Photos:
        return "photos";
    case Type::Videos:
        return "videos";
    default:
        return "article";
    }
}

auto DetailsPageSubContentComponent::forArticle(const Article& article, const QDateTime& date, double width,
                                                double height, bool hasTopBorder) -> Ptr
{
    auto tile = std::make_shared<DetailsPageSubContentComponent>(
        width, height, DetailsPageSubContentVO(article.title, DateText::of(date), {}, article.text),
        Type::Article, false, hasTopBorder);
    tile->setState(ApplicationStates::ARTICLE_DETAILS);
    tile->setId(article.id);
    return tile;
}

auto DetailsPageSubContentComponent::forSite(const QString& ngbName, const QString& ngbId,
                                             const QString& address, const QString& linkDescription,
                                             double width, double height) -> Ptr
{
    // `decideTaps` knows a blank tile by its empty `ngb`. The description can only be written
    // after construction, since `build` makes the field for it.
    const bool hasSite = !ngbId.isEmpty();
    auto tile = std::make_shared<DetailsPageSubContentComponent>(
        width, height,
        hasSite ? DetailsPageSubContentVO(ngbName, {}, {}, {}, ngbId, address) : DetailsPageSubContentVO(),
        Type::Link);
    tile->setState(ApplicationStates::EXTERNAL_LINK);
    tile->setLinkDescription(hasSite ? linkDescription : QString());
    return tile;
}

DetailsPageSubContentComponent::DetailsPageSubContentComponent(double width, double height,
                                                               DetailsPageSubContentVO value, Type type,
                                                               bool loadPhoto, bool hasTopBorder)
    : canvas_(width, height), type_(type), data_(std::move(value)), hasTopBorder_(hasTopBorder)
{
    setTouchChildren(false);
    setCacheAsBitmap(true);

    if (loadPhoto && !data_.photo.isEmpty()) {
        // The title comes with the picture.
        own(ImageLoader::load(data_.photo, [this](const QImage& picture) { showPicture(picture); }));
        // While no picture has come there are no parts to place, so this only sets the clip and
        // draws the borders.
        updateUI(width, height);
    } else {
        // A gallery without an address turns into an article tile, so that `build` makes the text
        // fields in which the notice shows. `decideTaps` compares with the same wording, as it
        // does for "No article data"; change them together.
        if (loadPhoto) {
            type_ = Type::Article;
            data_.title = "No media data";
        }
        build();
    }
    // This has to follow `build`, which may put the notice for a missing title into `data_`.
    decideTaps(loadPhoto);
}

void DetailsPageSubContentComponent::build()
{
    // The parts are laid out before their texts are written: a title is cut only by a later re-lay, at the
    // size that its host gives the tile.
    if (type_ == Type::Link) {
        icon_ = GetNGBIconManager().getIcon(data_.ngb);
        icon_->setScale(ScreenUtils::dpiScale());
        content_->addChild(icon_);
        link_ = VLTTextField::addTo(*content_, {}, kTextBox);
    } else if (type_ == Type::Article) {
        title_ = VLTTextField::addTo(*content_);
        date_ = VLTTextField::addTo(*content_);
        description_ = VLTTextField::addTo(*content_, {}, kTextBox);
    }
    updateUI(canvas_.width(), canvas_.height());

    if (type_ == Type::Article) {
        if (data_.title.isEmpty()) {
            data_.title = "No article data";
        }
        // Titles come from the team's own service, in its markup.
        VLTTextField::setText(*title_, styleOf("Title").markup(data_.title));
        VLTTextField::setText(*date_, styleOf("Date").text(data_.date));
        VLTTextField::setText(*description_, styleOf("Description").markup(summaryOf(data_.description)));
    }
}

void DetailsPageSubContentComponent::decideTaps(bool loadsPhoto)
{
    const bool isEmptyArticle =
        type_ == Type::Article &&
        (data_.title == "No article data" || data_.title == "No media data" || data_.title.isEmpty());
    // A gallery tile that was asked to load a photo and had no address is an article by now and is
    // caught above. This case is the gallery tile made without loading and without a photo.
    const bool isEmptyGallery =
        (type_ == Type::Photos || type_ == Type::Videos) && !loadsPhoto && data_.photo.isEmpty();
    if (isEmptyArticle || isEmptyGallery) {
        setAlpha(kEmptyAlpha);
        return;
    }
    // A blank site tile keeps its full opacity and merely gets no tap handler.
    if (type_ == Type::Link && data_.ngb.isEmpty()) {
        return;
    }
    tap_ = on(PointerEvent::CLICK, [this] { open(); });
}

void DetailsPageSubContentComponent::setLinkDescription(const QString& html)
{
    // Only a tile built as a link has this field; for the others the call does nothing.
    if (link_) {
        VLTTextField::setText(*link_, styleOf("Link").markup(html));
    }
}

void DetailsPageSubContentComponent::showPicture(const QImage& picture)
{
    // Without a picture the tile keeps just its borders. Its tap was settled in the constructor,
    // so it still opens the gallery.
    if (picture.isNull()) {
        return;
    }
    // The order of adding is the order of drawing: the shading darkens the picture, and the title
    // lies over both.
    picture_ = content_->add<Bitmap>(picture);
    shading_ = content_->add<Shape>();
    title_ =
        VLTTextField::addTo(*content_, densityStyle("detailsPageSubContentTitle")
                                           .text(type_ == Type::Photos ? "Recent Photos" : "Recent Videos"));
    updateUI(canvas_.width(), canvas_.height());
}

void DetailsPageSubContentComponent::open()
{
    using enum ApplicationStates;
    // A site link leaves before the tap is cancelled and can be tapped again. The other tiles
    // cancel first, so that a second tap cannot ask for the same page twice.
    if (state_ == EXTERNAL_LINK) {
        dispatch(WebViewEvent(data_.ngbURL));
        return;
    }
    tap_.cancel();
    // An article is asked for by its id alone, whereas a gallery hands over its whole media list.
    const PageRequest request = state_ == ARTICLE_DETAILS
                                    ? PageRequest{.state = ARTICLE_DETAILS, .data = PageData::of(id_)}
                                    : PageRequest{.state = state_, .data = PageData::of(data_.galleryMedia)};
    dispatch(NavigationEvent::requestPage(request, Bubbles::Yes));
}

void DetailsPageSubContentComponent::updateUI(double width, double height)
{
    canvas_ = {width, height};
    clearGraphics();
    fillRect({{}, canvas_}, Qt::transparent);
    // The clip is on the content only. The borders are in a sibling sprite, as they lie on and
    // beyond the tile's edge and would be cut off with it.
    content_->setClip(QRectF({}, canvas_));

    // The title cannot tell the kinds apart, since an article and a picture tile both have one.
    if (description_) {
        layOutArticle();
    } else if (link_) {
        layOutLink();
    } else if (picture_) {
        layOutPicture();
    }
    drawBorders();
}

void DetailsPageSubContentComponent::layOutArticle()
{
    // A tile of 90 dp or less gets half the inset at the top. Each line hangs from the bottom of
    // the one above, so title, date and description must be placed in this order.
    title_->moveTo(inset(), canvas_.height() > dp(kLowTileHeight) ? inset() : inset() / 2.0);
    date_->moveTo(inset(), title_->bottom());
    description_->moveTo(inset(), date_->bottom() + dp(kDescriptionGap));

    // The box is rounded up to whole steps; the tile cuts off what runs past its bottom.
    const double step = dp(kDescriptionStep);
    // With one pixel to the dp, a tile 150 high and a description at 60 leave 150 - 60 - 15 = 75,
    // which is 3.75 steps and becomes 4 steps, or 80. In a very low tile the result is negative,
    // hence the limit of zero below.
    const double height = std::ceil((canvas_.height() - description_->y() - inset()) / step) * step;
    description_->setSize(canvas_.width() - 2 * inset(), std::max(height, 0.0));
    cutTitle();
}

// In a tile 300 wide, with one pixel to the dp, a title may reach to 295. A longer one is cut at
// the character found at x = 250, which leaves room for the dots; if none is found there, the
// title stays whole. The kept part is plain text and is written as such, so markup inside the
// title is lost. `data_.title` keeps the full wording, but it is not written again.
void DetailsPageSubContentComponent::cutTitle()
{
    if (title_->right() <= canvas_.width() - kTitleMargin) {
        return;
    }
    if (const auto cut = title_->charIndexAtPoint({canvas_.width() - dp(kTitleCutMargin), kFirstLineY})) {
        const QString kept = StringUtils::head(title_->plainText(), *cut);
        VLTTextField::setText(*title_, styleOf("Title").text(kept + "..."));
    }
}

void DetailsPageSubContentComponent::layOutLink()
{
    icon_->moveTo(inset(), (canvas_.height() - icon_->height()) / 2);
    icon_->setTint(isInBand() ? kBandIconColor : Palette::kDarkRed);
    // The text starts level with the icon's top, so the icon has to be placed first.
    link_->moveTo(icon_->right() + dp(kIconGap), icon_->y());
    link_->setSize(dp(isInBand() ? kBandLinkWidth : kLinkWidth), dp(kLinkHeight));
    link_->setTint(isInBand() ? std::nullopt : std::optional(Tint{Palette::kDarkRed}));
}

void DetailsPageSubContentComponent::layOutPicture()
{
    picture_->scaleToWidth(canvas_.width());
    // A picture 200 high in a tile of 150 gets y = -25, and the clip takes 25 from its top and its
    // bottom alike.
    picture_->setY((canvas_.height() - picture_->height()) / 2);
    // The shape lives on from one layout to the next, so the gradient of the former size has to go
    // first.
    shading_->clearGraphics();
    shading_->fillRect({{}, canvas_}, verticalGradient(Qt::transparent, Qt::black));
    title_->moveTo(inset(), canvas_.height() - dp(kPictureTitleRise));
}

void DetailsPageSubContentComponent::drawBorders()
{
    constexpr double kUpright = 90;
    const auto addBorder = [this](double length) {
        return borders_->add<DottedLine>(
            DottedLine::Style{.width = length,
                              .color = ScreenUtils::isTablet() ? Qt::white : kPhoneBorderColor,
                              .spacing = kDotSpacing});
    };

    // Length, colour and number of the lines depend on the size and the device state, so they are
    // made anew each time.
    borders_->removeChildren();
    // In a tablet's landscape layout the site's tile has no line below it.
    if (type_ != Type::Link || ScreenUtils::currentDeviceState() != DeviceState::LandscapeTablet) {
        addBorder(canvas_.width())->setY(canvas_.height());
    }
    if (hasTopBorder_) {
        addBorder(canvas_.width());
    }
    // The side line is a horizontal one as long as the tile is high, turned upright and set one
    // pixel beyond the right edge.
    if (isInBand()) {
        const auto side = addBorder(canvas_.height());
        side->setRotation(kUpright);
        side->setX(canvas_.width() + 1);
    }
}

} // namespace korvessa
