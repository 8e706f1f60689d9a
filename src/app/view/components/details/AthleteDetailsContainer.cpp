/*
 * Shows an athlete's page as a column of blocks: header, biography, an optional question with a
 * logo, articles, the latest tweet and the fan wall. setAthlete creates the blocks that the data
 * calls for and leaves the pointers of the others null, and the layout methods test those pointers
 * to see what to place. layOut hands a running y through header, story and wall, with separate
 * versions for phone and tablet. The head shot and the logo load later and call arrived, which
 * lays the page out again. destroy cancels both loads.
 */
#include "app/view/components/details/AthleteDetailsContainer.h"

#include "app/controller/events/UserFacebookEvent.h"
#include "app/image/BackgroundImage.h"
#include "app/model/ApplicationSettings.h"
#include "app/model/BackgroundImageModel.h"
#include "app/util/HTMLRenderer.h"
#include "app/util/ScreenUtils.h"
#include "app/view/components/chatter/SocialChatterListComponent.h"
#include "app/view/components/details/RecentArticlesComponent.h"
#include "app/view/components/twitter/LatestAthleteTweetComponent.h"
#include "content/vo/Article.h"
#include "content/vo/Athlete.h"
#include "platform/display/Artwork.h"
#include "platform/display/DisplayEvents.h"
#include "platform/display/Stage.h"
#include "platform/io/ImageLoader.h"

namespace korvessa {
namespace {

// In dp.
constexpr double kPhotoWidth = 213;
constexpr double kPhotoHeight = 222;

namespace Phone {
// In dp.
constexpr double kMargin = 8;
constexpr double kNameGap = 11;
constexpr double kHomeGap = 6;
constexpr double kBirthGap = 10;
constexpr double kBioTitleGap = 22;
constexpr double kBlockGap = 30;
constexpr double kLogoGap = 20;
constexpr double kCheerInset = 4;
// In pixels.
constexpr int kPlainMargin = 10;
constexpr double kCheerGap = 10;

int margin()
{
    return wholeDp(kMargin);
}
} // namespace Phone

namespace Tablet {
// In dp.
constexpr double kNameLineHeight = 38;
constexpr double kHomeLineHeight = 22;
constexpr double kNarrowestTweet = 360;
constexpr double kLeastBioGap = 10;
constexpr double kGapAfterBio = 48;
constexpr double kLogoDrop = 40;
constexpr double kLogoGap = 20;
constexpr double kWallTitleWidth = 300;
// In pixels.
constexpr int kMargin = 50;
constexpr double kTop = 24;
constexpr double kBadgeGap = 10;
constexpr double kTweetDrop = 100;
constexpr double kPhotoGap = 20;
constexpr double kBlockGap = 40;
constexpr double kBioDrop = 48;
constexpr double kCheerMargin = 40;
constexpr double kCheerGap = 20;
constexpr double kWallGap = 10;

/// A name of more characters is given two lines.
constexpr int kLongestShortName = 18;
} // namespace Tablet

/// The page's colour below the last block, in pixels.
constexpr double kBottomPad = 20;

constexpr int kLowDensityDpi = 160;

/// Above 160 dpi the measures in plain pixels no longer match the scaled ones, and blocks would run into
/// each other or off the screen: there each block makes room for the one before it.
bool isDenseTablet()
{
    return ScreenUtils::runtimeDPI() > kLowDensityDpi;
}

// The type is compared without regard to case, and the device adds the ending: "Parasolaran" on a
// phone gives "ParaQualifierBadgeMobile", and another type on a tablet gives "QualifierBadge".
QString badgeSymbol(const Athlete& athlete)
{
    const bool isParasolaran = athlete.athleteType.toLower() == "parasolaran";
    return QString(isParasolaran ? "ParaQualifierBadge" : "QualifierBadge") +
           (ScreenUtils::isTablet() ? "" : "Mobile");
}

} // namespace

// The name is shown before any record has come. Its field starts with a width of 0 and gets its
// real one from the layout. The hasTessary setting is read once here, so a later change does not
// affect this page.
AthleteDetailsContainer::AthleteDetailsContainer(QString name)
    : BackdropDetailsContainer(kBottomPad),
      athleteName_(std::move(name)),
      hasTessary_(ApplicationSettings::hasTessary),
      govNameTxt_(
          addText(densityStyle("athleteHeaderInfoName").text(athleteName_), TextFieldOptions::wrapped(0)))
{
}

void AthleteDetailsContainer::setAthlete(const Athlete* athlete, const TweetVO* tweet,
                                         const QList<StatusVO>& fanWall, const QList<Article>& articles)
{
    // Without a record the name field carries the message instead. `athlete_` stays empty, which
    // sends layOut down its short branch, where none of the other blocks is touched.
    if (athlete == nullptr) {
        VLTTextField::setText(*govNameTxt_,
                              densityStyle("athleteHeaderInfoName")
                                  .text("We're sorry.  This athete has not been saved locally."));
        return;
    }
    // Set first, because layOut takes it as the sign that the header, biography and wall exist.
    athlete_ = *athlete;
    addHeader(*athlete);
    bioTitle_ = addText(densityStyle("athletePageSubTitle").text("Personal Bio"));
    bioBody_ =
        addText(densityStyle("athletePageBioBody").markup(HTMLRenderer::api().formatHTML(athlete->text)),
                TextFieldOptions::wrapped(0));
    if (hasTessary_) {
        addTessaryLink();
    }
    if (!articles.isEmpty()) {
        recentArticles_ =
            add<RecentArticlesComponent>(articles, ScreenUtils::applicationWidth() - Phone::kPlainMargin);
    }
    // The component gets its tweet before createChildren is called, and joins the page after that.
    // Without a tweet the pointer stays null and the layouts close the gap.
    if (tweet != nullptr) {
        athleteTweet_ = std::make_shared<LatestAthleteTweetComponent>();
        athleteTweet_->setTweet(*tweet);
        athleteTweet_->createChildren();
        addChild(athleteTweet_);
        athleteTweet_->setUseBackground(false);
    }
    addFanWall(fanWall);
}

void AthleteDetailsContainer::addHeader(const Athlete& athlete)
{
    locationTxt_ = addText(
        densityStyle("athleteHeaderInfoLocation").text(athlete.homeCity + ", " + athlete.homeStateOrCountry));
    // An athlete without a valid birthday still gets this field, with an empty text, because the
    // layouts place the next blocks from it without a check.
    birthTxt_ = addText(densityStyle("athleteHeaderInfoBirth")
                            .text(athlete.birthday.isValid()
                                      ? "Birth Year:" + athlete.birthday.toLocalTime().toString("yyyy")
                                      : QString()));

    // The bitmap is added empty, so that layouts have something to place while the picture loads.
    profilePhoto_ = add<Bitmap>();
    const ImageBox box{.size = QSizeF(dp(kPhotoWidth), dp(kPhotoHeight)).toSize(),
                       .scaling = ImageBox::Scaling::Fit,
                       .alignment = Qt::AlignLeft | Qt::AlignTop};
    // A head shot that cannot be had leaves the empty box, and the layout, as they are.
    headshotLoading_ = ImageLoader::load(athlete.headshotURL, box, [this](const QImage& picture) {
        if (!picture.isNull()) {
            profilePhoto_->setImage(picture);
            arrived();
        }
    });

    // This comparison, unlike the one for the badge's type, is exact. The badge also decides which
    // art drawBackdrop picks, so a backdrop drawn before the badge existed has to go.
    if (athlete.athleteStatus == "Qualified") {
        qualifierBadge_ = add<Artwork>(badgeSymbol(athlete), ScreenUtils::dpiScale());
        dropBackdrop();
    }
}

void AthleteDetailsContainer::arrived()
{
    // The whole application lays itself out again, as after a real resize, so that the page's scroller
    // takes in the body's new height.
    if (stage()) {
        stage()->dispatch(StageEvent(StageEvent::RESIZE));
    }
    // Off the stage there is nobody to send the resize to, and this call alone brings the body up
    // to date.
    layOutAgain();
}

void AthleteDetailsContainer::addTessaryLink()
{
    const QString firstWord = athleteName_.left(std::max<qsizetype>(athleteName_.indexOf(' '), 0));
    // The logo's sprite is created right after this, before its image is there, and joins the page
    // when the image comes. The story layouts test the sprite, not the image, to learn whether
    // there is a question to place.
    tessaryTextfield_ = addText(densityStyle("tessaryLink").text("Are You Connected to " + firstWord + '?'));
    // The logo has no height until it has come; a logo that cannot be read leaves the question alone.
    tessaryLogo_ = std::make_shared<Sprite>();
    // The file is chosen by density: at 320 dpi it is tessaryLogo320.png.
    const QString file = QString("assets/images/tessaryLogo%1.png").arg(ScreenUtils::runtimeDPI());
    tessaryLogoLoader_ = ImageLoader::loadPackaged(file, [this](const QImage& logo) {
        if (logo.isNull()) {
            return;
        }
        tessaryLogo_->add<Bitmap>(logo)->setName("TessaryLogo");
        addChild(tessaryLogo_);
        // The listener is added with the image, so a logo that fails to load answers no touch.
        listen(*tessaryLogo_, PointerEvent::RELEASE,
               [this] { dispatch(UserFacebookEvent(UserFacebookEvent::TESSARY, Bubbles::Yes)); });
        arrived();
    });
}

// Splits the list into the page's record, which a cheer is addressed to, and the posts to show: of
// three items, two are shown. The list is taken by value, so removing the last item leaves the
// caller's list whole.
void AthleteDetailsContainer::addFanWall(QList<StatusVO> fanWall)
{
    if (!fanWall.isEmpty()) {
        cheerTarget_ = fanWall.takeLast();
    }
    // The target is read when the button is tapped, not when it is made. With an empty list the
    // event goes out without a post.
    cheerBtn_ = addButton("CheerButton", [this] {
        UserFacebookEvent cheer(UserFacebookEvent::CHEER, Bubbles::Yes);
        cheer.post = cheerTarget_;
        dispatch(cheer);
    });

    // The title has three cases, decided after the record is taken out. Posts give "Fan Wall" and
    // the list. No posts and a signed-in user give the notice and hide the button. No posts and no
    // sign-in keep this invitation to cheer. The sign-in state is read just here, so it must be
    // set beforehand.
    QString title = densityStyle("tessaryLink").text("Cheer for " + athleteName_);
    if (!fanWall.isEmpty()) {
        title = densityStyle("athletePageSubTitleBlue").text("Fan Wall");
        wallpostsList_ = add<SocialChatterListComponent>(Collection(std::move(fanWall), "Wall Posts"),
                                                         !ScreenUtils::isTablet(), false);
    } else if (isLoggedIntoFacebook()) {
        title = densityStyle("tessaryLink").text(athleteName_ + " isn't available on Facebook.");
        cheerBtn_->setVisible(false);
    }
    wallPostsTitle_ = addText(title, TextFieldOptions::wrapped(0));
}

// The wrapping sprite takes the tap, and it is what the layouts move; the artwork inside stays at
// its origin.
std::shared_ptr<Sprite> AthleteDetailsContainer::addButton(const QString& symbol, Action action)
{
    auto button = add<Sprite>();
    button->add<Artwork>(symbol, ScreenUtils::dpiScale());
    listen(*button, PointerEvent::CLICK, std::move(action));
    return button;
}

void AthleteDetailsContainer::destroy()
{
    dropBackdrop();
    // Both are turned into the common base type to share one loop. Either may be null, as may the
    // photo below when no athlete was given.
    for (const DisplayObjectPtr& block :
         {DisplayObjectPtr(wallpostsList_), DisplayObjectPtr(athleteTweet_)}) {
        if (block) {
            block->removeFromParent();
        }
    }
    wallpostsList_.reset();
    athleteTweet_.reset();
    cheerTarget_.reset();
    // Both callbacks write to this object and ask for a layout, which must not happen after the
    // blocks are gone.
    headshotLoading_.cancel();
    if (profilePhoto_) {
        profilePhoto_->setImage({});
    }
    tessaryLogoLoader_.cancel();
}

// Returns the bottom of the last block. The nested calls run from the inside out: the header's
// result is the story's starting y, and the story's is the wall's.
double AthleteDetailsContainer::layOut(int width)
{
    if (!athlete_) {
        const int margin = ScreenUtils::isTablet() ? Tablet::kMargin : Phone::kPlainMargin;
        govNameTxt_->moveTo(margin, margin);
        govNameTxt_->setWidth(width - 2 * margin);
        return govNameTxt_->bottom();
    }
    if (ScreenUtils::isTablet()) {
        return layOutTabletWall(width, layOutTabletStory(width, layOutTabletHeader(width)));
    }
    return layOutPhoneWall(width, layOutPhoneStory(width, layOutPhoneHeader(width)));
}

// Stacks the blocks downwards, each from the bottom of the one before, and returns the y at which
// the biography starts. A missing badge or tweet takes no room.
double AthleteDetailsContainer::layOutPhoneHeader(int width)
{
    using namespace Phone;
    profilePhoto_->moveTo(margin(), margin());
    govNameTxt_->moveTo(margin(), profilePhoto_->bottom() + dp(kNameGap));
    if (qualifierBadge_) {
        qualifierBadge_->moveTo(margin(), govNameTxt_->bottom() + margin());
    }
    locationTxt_->moveTo(margin(), (qualifierBadge_ ? qualifierBadge_->bottom() : govNameTxt_->bottom()) +
                                       dp(kHomeGap));
    birthTxt_->moveTo(margin(), locationTxt_->bottom() + dp(kBirthGap));
    if (!athleteTweet_) {
        return birthTxt_->bottom() + dp(kBioTitleGap);
    }
    // The tweet gets its width before its bottom is read, since its text may need more lines on a
    // narrow screen.
    athleteTweet_->updateUI(width - 2 * margin());
    athleteTweet_->moveTo(margin(), birthTxt_->bottom() + dp(kBlockGap));
    return athleteTweet_->bottom() + dp(kBioTitleGap);
}

// Each optional block moves y on just when it exists, so the wall follows the last one present
// without a hole. The biography's width is set before its bottom is read, because wrapping decides
// its height.
double AthleteDetailsContainer::layOutPhoneStory(int width, double y)
{
    using namespace Phone;
    bioTitle_->moveTo(margin(), y);
    bioBody_->setWidth(width - 2 * margin());
    bioBody_->moveTo(margin(), bioTitle_->bottom() + dp(kBlockGap));
    y = bioBody_->bottom() + dp(kBlockGap);
    if (tessaryLogo_) {
        tessaryTextfield_->moveTo(margin(), y);
        tessaryLogo_->moveTo(margin(), tessaryTextfield_->bottom() + dp(kLogoGap));
        y = tessaryLogo_->bottom() + dp(kBlockGap);
    }
    if (recentArticles_) {
        recentArticles_->resizeTo(width - margin());
        recentArticles_->moveTo(kPlainMargin, y);
        y = recentArticles_->bottom() + dp(kBlockGap);
    }
    return y;
}

double AthleteDetailsContainer::layOutPhoneWall(int width, double y)
{
    using namespace Phone;
    wallPostsTitle_->setWidth(ScreenUtils::applicationWidth());
    wallPostsTitle_->moveTo(margin(), y);
    if (!wallpostsList_) {
        // Without posts the button stands under the title and ends the page.
        cheerBtn_->moveTo(margin(), wallPostsTitle_->bottom() + kCheerGap);
        return cheerBtn_->bottom();
    }
    // With posts it shares the title's line, at the right: for a width of 320, a button of 60 and
    // a scale of 1, x is 320 - 60 - 8 - 4 = 248.
    cheerBtn_->moveTo(width - cheerBtn_->width() - margin() - dp(kCheerInset), y);
    fit(*wallpostsList_, width - 2 * margin());
    wallpostsList_->moveTo(margin(), wallPostsTitle_->bottom() + margin());
    return wallpostsList_->bottom();
}

// Puts the texts at the left and the photo at the right, and returns the y at which the biography
// starts, below whichever column the case has to clear.
double AthleteDetailsContainer::layOutTabletHeader(int width)
{
    using namespace Tablet;
    if (qualifierBadge_) {
        qualifierBadge_->moveTo(kMargin, kTop);
    }
    const double top = qualifierBadge_ ? qualifierBadge_->bottom() + kBadgeGap : kTop;
    // The room for the name is the width less the photo and both margins: 800 - 213 - 100 = 487.
    const double besidePhoto = width - profilePhoto_->width() - 2 * kMargin;
    // Counted from the box's fixed height, not from the picture, so the blocks below do not jump
    // when the picture comes. Without a badge and at a scale of 1 it is 24 + 222 + 20 = 266.
    const double belowPhoto = top + dp(kPhotoHeight) + kPhotoGap;
    profilePhoto_->moveTo(width - dp(kPhotoWidth) - kMargin, top);
    govNameTxt_->moveTo(kMargin, top);
    govNameTxt_->setWidth(besidePhoto);

    // A name that wraps to more lines than its length allows for would run into the lines below it.
    const int nameLines = std::max(govNameTxt_->numLines(), athleteName_.size() > kLongestShortName ? 2 : 1);
    // The longer count wins: a name of 20 characters that fits on one line still reserves two,
    // which at a scale of 1 puts the place 76 below the top.
    locationTxt_->moveTo(kMargin, top + nameLines * dp(kNameLineHeight));
    birthTxt_->moveTo(kMargin, locationTxt_->y() + dp(kHomeLineHeight));
    if (!athleteTweet_) {
        return isDenseTablet() ? std::max(belowPhoto, birthTxt_->bottom() + kPhotoGap) : belowPhoto;
    }
    if (!isDenseTablet()) {
        athleteTweet_->updateUI(besidePhoto - athleteTweet_->x());
        athleteTweet_->moveTo(kMargin, birthTxt_->y() + kTweetDrop);
        return athleteTweet_->bottom() + kBlockGap;
    }

    // The tweet stays beside the photo if at least 360 dp are left for it. At a scale of 2 that is
    // 720 pixels: a page 1600 wide with a photo of 426 leaves 1600 - 426 - 100 - 50 = 1024,
    // enough, while one of 1200 leaves 624, so the tweet goes below the photo at the full width of
    // 1100.
    const bool fitsBeside = besidePhoto - kMargin >= dp(kNarrowestTweet);
    athleteTweet_->updateUI(fitsBeside ? besidePhoto - kMargin : width - 2 * kMargin);
    // Beside the photo the 0 drops out of the comparison and the birth line alone sets the y.
    athleteTweet_->moveTo(kMargin, std::max(birthTxt_->y() + kTweetDrop, fitsBeside ? 0 : belowPhoto));
    // A short tweet beside the photo may end above the photo's lower edge, so the next block
    // clears both.
    return std::max(belowPhoto, athleteTweet_->bottom() + kBlockGap);
}

double AthleteDetailsContainer::layOutTabletStory(int width, double y)
{
    using namespace Tablet;
    bioTitle_->moveTo(kMargin, y);
    bioBody_->setWidth(width - 2 * kMargin);
    // The drop is counted from the title's top, in pixels. On a dense screen a title 60 high at a
    // scale of 2 needs 60 + 20 = 80, more than the 48, and the larger value is taken.
    bioBody_->moveTo(kMargin, isDenseTablet() ? std::max(y + kBioDrop, bioTitle_->bottom() + dp(kLeastBioGap))
                                              : y + kBioDrop);
    y = bioBody_->bottom() + dp(kGapAfterBio);
    if (!tessaryLogo_) {
        return y;
    }
    tessaryTextfield_->moveTo(kMargin, y);
    // The logo stands to the right of the question and starts 8 dp higher, at 40 dp below the
    // biography against 48. It can therefore reach lower than the question, and the dense case
    // below allows for that.
    tessaryLogo_->moveTo(tessaryTextfield_->right() + dp(kLogoGap), bioBody_->bottom() + dp(kLogoDrop));
    const double belowQuestion = tessaryTextfield_->bottom() + kBlockGap;
    return isDenseTablet() ? std::max(belowQuestion, tessaryLogo_->bottom() + dp(kLogoGap)) : belowQuestion;
}

double AthleteDetailsContainer::layOutTabletWall(int width, double y)
{
    using namespace Tablet;
    wallPostsTitle_->setWidth(dp(kWallTitleWidth));
    wallPostsTitle_->moveTo(kMargin, y);
    if (!wallpostsList_) {
        // The field is 300 dp wide whatever it says. On a dense screen the button follows the text
        // itself, as the full field could push it off the edge.
        const double titleWidth = isDenseTablet() ? wallPostsTitle_->textWidth() : wallPostsTitle_->width();
        // Centres the button on the title's height: a title of 60 and a button of 40 put it 10
        // below y. Either may be the taller, so the larger bottom is returned.
        cheerBtn_->moveTo(kMargin + titleWidth + kCheerGap,
                          y + (wallPostsTitle_->height() - cheerBtn_->height()) / 2);
        return std::max(cheerBtn_->bottom(), wallPostsTitle_->bottom());
    }
    cheerBtn_->moveTo(width - cheerBtn_->width() - kCheerMargin, y);
    // The list is fitted to the width first, as its bottom is the page's height.
    fit(*wallpostsList_, width - 2 * kMargin);
    wallpostsList_->moveTo(kMargin, wallPostsTitle_->bottom() + kWallGap);
    return wallpostsList_->bottom();
}

// Takes its measure from the screen and leaves the parameter unused. The longer side is used so
// that the art is wide enough in both orientations: 1280 over art 640 wide gives a scale of 2. The
// drawn art goes into the shared model and is read back from there for the crop.
QImage AthleteDetailsContainer::drawBackdrop(int) const
{
    // The art is drawn as large as the crop shows it, which keeps it sharp.
    const QString symbol =
        qualifierBadge_ ? "SubPageBackgroundGradiantQualified" : "SubPageBackgroundGradiant";
    const int longerSide = std::max(ScreenUtils::applicationWidth(), ScreenUtils::applicationHeight());
    auto& shared = BackgroundImageModel::api();
    shared.setBD(Artwork::image(symbol, longerSide / Artwork(symbol).width()));
    return BackgroundImage(shared.bd(), false).getBitmapData();
}

} // namespace korvessa
