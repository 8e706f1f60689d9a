/*
 * Runs the listing grids, their tiles, the page dots and the filter buttons on simulated devices
 * and checks what is on the stage after layouts, presses and page turns. A grid takes its entries
 * from a collection and lays them out when setCanvas gives it a size. nextPage and prevPage then
 * start a slide of 1500 ms, which the tests step through with the driver's wait. The sports and
 * athletes grids keep their current page in model singletons, outside the grid itself.
 */
#include "app/chrome/ChromeDriver.h"
#include "app/util/Palette.h"
#include "app/view/components/listings/ArticleListingCollectionView.h"
#include "app/view/components/listings/AthleteListingCollectionView.h"
#include "app/view/components/listings/AthleteListingItemView.h"
#include "app/view/components/listings/SportsListingCollectionView.h"
#include "app/view/components/listings/SportsListingFilterButton.h"
#include "app/view/components/listings/SportsListingItemView.h"
#include "app/view/components/search/AthleteFilterButton.h"
#include "platform/display/Bitmap.h"
#include "platform/text/TextField.h"

#include <set>

namespace korvessa {
namespace {

using testing::ElementsAre;

// The grid comes back filled but not laid out, so the caller must still call setCanvas before any
// tile shows. The page dots are only handed to the grid here, not put on the stage.
template <class Grid>
std::shared_ptr<Grid> showGrid(ChromeDriver& driver, int entries)
{
    auto grid = driver.root->add<Grid>(std::make_shared<ListingItemCollection>());
    grid->setPaginationChiplets(std::make_shared<ListingPaginationChiplets>());
    for (int index = 0; index < entries; ++index) {
        // The number as title lets a test read from the visible texts which entries a page holds.
        grid->data().addItem({.ngbTitle = QString::number(index), .articleTitle = "Headline"});
    }
    return grid;
}

TEST(ListingGrid, FitsColumnsAndRowsToAnyCanvas)
{
    struct Case {
        QSizeF canvas;
        std::size_t tiles;
        int pages;
        QPointF lastTile;
    };
    // A tile needs 150 by 223. A canvas of 714 by 700 holds 4 columns and 3 rows, and the spare
    // width goes between the columns, so the last tile starts at 714 - 150 = 564 and 2 * 223 =
    // 446. Twenty entries at 12 a page make 2 pages. One pixel short of 300 leaves a single
    // column, and even a negative width still gets one tile.
    const Case cases[] = {
        {{714, 700}, 12, 2, {564, 446}},
        {{303.33, 892}, 8, 3, {153, 669}},
        {{299, 446}, 2, 10, {0, 223}},
        {{-20, 0}, 1, 20, {0, 0}},
    };
    ChromeDriver driver;
    const auto grid = showGrid<SportsListingCollectionView>(driver, 20);
    grid->setCanvasWidth(714);
    grid->setCanvasHeight(700);
    EXPECT_EQ(driver.find<AbstractListingItemView>(), nullptr) << "only setCanvas lays out";
    for (const auto& [canvas, tiles, pages, lastTile] : cases) {
        grid->setCanvas(canvas.width(), canvas.height());
        const auto shown = driver.findAll<AbstractListingItemView>();
        ASSERT_EQ(shown.size(), tiles);
        EXPECT_EQ(shown.back()->position(), lastTile);
        EXPECT_EQ(grid->paginationChiplets()->total(), pages);
    }
}

TEST(ListingGrid, SlidesOnePageAtATimeAndStopsAtTheEnds)
{
    ChromeDriver driver;
    const auto grid = showGrid<SportsListingCollectionView>(driver, 5);
    // Two tiles fit, so the five entries form the pages 0 and 1, 2 and 3, and 4 alone. On the
    // first page prevPage starts no slide.
    grid->setCanvas(300, 223);
    grid->prevPage();
    EXPECT_FALSE(grid->isTransitioning());

    grid->nextPage();
    driver.wait(1499ms);
    // The slide has one millisecond left, so this turn is dropped and not queued. Otherwise the
    // texts would move on to 4 instead of resting at 2 and 3.
    grid->nextPage();
    EXPECT_THAT(driver.texts(), ElementsAre()) << "only pictures move";
    driver.wait(1ms);
    EXPECT_THAT(driver.texts(), ElementsAre("2", "3"));

    grid->nextPage();
    driver.wait(1500ms);
    // The third page is the last one, so this turn changes nothing.
    grid->nextPage();
    EXPECT_THAT(driver.texts(), ElementsAre("4"));
    EXPECT_EQ(driver.find<AbstractListingItemView>()->stageBounds().topLeft(), QPointF());
}

TEST(ListingGrid, AnEmptyListResetsOnlyTheSports)
{
    ChromeDriver driver;
    // Set before the grids are laid out, so that both open on page 3 of 10.
    SportsListingModel::api().currentPage = AthleteListingModel::api().currentPage = 3;
    const auto sports = showGrid<SportsListingCollectionView>(driver, 20);
    const auto athletes = showGrid<AthleteListingCollectionView>(driver, 20);
    // The casts give the braced list one element type, which cannot be deduced from two different
    // grid pointers.
    for (AbstractListingCollectionView* grid :
         {static_cast<AbstractListingCollectionView*>(sports.get()),
          static_cast<AbstractListingCollectionView*>(athletes.get())}) {
        grid->setCanvas(300, 223);
        grid->data().clearCollection();
        grid->onUpdate();
        EXPECT_FALSE(grid->hasNext() || grid->hasPrevious());
    }
    // The emptied sports grid goes back to page 1 and drops its dots. The athletes grid keeps page
    // 3 and the total of 10 from its earlier layout, although it too reports no page on either
    // side.
    EXPECT_EQ(SportsListingModel::api().currentPage, 1);
    EXPECT_EQ(sports->paginationChiplets()->total(), 0);
    EXPECT_EQ(AthleteListingModel::api().currentPage, 3);
    EXPECT_EQ(athletes->paginationChiplets()->total(), 10);
    EXPECT_EQ(athletes->paginationChiplets()->current(), 3);
}

TEST(ListingGrid, ALoneTileAwayFromTheOriginSlidesInToo)
{
    ChromeDriver driver;
    const auto grid = showGrid<ArticleListingCollectionView>(driver, 5);
    // Four articles fill a page, which leaves one tile for the second.
    grid->setCanvas(768, 800);
    grid->nextPage();
    // Ten milliseconds before the end the incoming tile is almost in place, so the sampled point
    // must already show part of it and not the white ground.
    driver.wait(1490ms);
    EXPECT_NE(driver.screenshot().pixelColor(600, 100), QColor(Qt::white));
}

TEST(PageDots, KeepTheirDotsForTheSameCountAndShrinkUniformly)
{
    ChromeDriver driver;
    const auto dots = driver.root->add<ListingPaginationChiplets>();
    // Lists the lit dots as page numbers counted from 1, so that a test sees both a missing light
    // and a second one.
    const auto lit = [&dots] {
        std::vector<int> pages;
        for (std::size_t index = 0; index < dots->dots().size(); ++index) {
            if (dots->dots()[index]->isOn()) {
                pages.push_back(static_cast<int>(index) + 1);
            }
        }
        return pages;
    };
    dots->update(3, 1);
    const auto first = dots->dots().front();
    dots->update(3, 2);
    EXPECT_EQ(dots->dots().front(), first) << "the same count keeps the dots";
    EXPECT_EQ(lit(), std::vector{2});
    // Another count builds new dots. Five children, not eight, show that the old three were taken
    // out.
    dots->update(5, 2);
    EXPECT_NE(dots->dots().front(), first);
    EXPECT_EQ(dots->children().size(), 5U);
    EXPECT_EQ(lit(), std::vector{2});
    // A page beyond the count is accepted and lights no dot.
    dots->update(5, 6);
    EXPECT_TRUE(lit().empty());
    dots->update(0, 1);
    EXPECT_TRUE(dots->children().empty());

    struct Case {
        double room;
        QSizeF size;
    };
    dots->update(20, 1);
    // Twenty dots measure 312 by 8 at full size. A room of 400 leaves them alone, while 156 halves
    // both sides. The room limits only the size: x centres the row in a width of 768, giving 228
    // and 306.
    for (const auto& [room, size] : {Case{400, {312, 8}}, Case{156, {156, 4}}}) {
        dots->centreWithin(room);
        EXPECT_EQ(dots->stageBounds().size(), size) << room;
        EXPECT_EQ(dots->x(), (768 - size.width()) / 2) << room;
    }
}

TEST(SportsFilterButton, SetsItsLabelLeftOfAndAboveTheMiddleOfItsFirstDrawing)
{
    using enum SportsListingFilterButton::State;
    for (const char* device : {"tablet", "phone", "tablet-hd"}) {
        ChromeDriver driver(device);
        // Read after the driver has set up its device, because the expected positions below are
        // multiples of this scale.
        const double scale = ScreenUtils::dpiScale();
        for (const bool isParasolara : {false, true}) {
            const auto button = driver.root->add<SportsListingFilterButton>(
                isParasolara ? "Parasolara" : "Solara", isParasolara, isParasolara ? Off : On);
            const auto& label = *button->children().at(0);
            // The label is centred in 150 by 40 and then moved 2 to the left and 1 up, all times
            // the scale. At scale 1 a label 60 wide would start at 45 - 2 = 43.
            EXPECT_DOUBLE_EQ(label.x(), (150 * scale - label.width()) * 0.5 - 2 * scale) << device;
            EXPECT_DOUBLE_EQ(label.y(), (40 * scale - label.height()) * 0.5 - 1 * scale) << device;
            // The button measures one unit less than the 150 that the label is centred in.
            EXPECT_EQ(button->width(), 149 * scale);

            // Both states are set on each button, whichever it started in. The pixel at 3, 3 lies
            // near the corner, away from the label, and so shows the background.
            for (const auto& [state, colour] : {std::pair{On, Palette::kRed}, {Off, Palette::kInactive}}) {
                button->setState(state);
                EXPECT_EQ(driver.screenshot().pixelColor(3, 3), colour)
                    << device << qPrintable(SportsListingFilterButton::nameOf(state));
            }
            // The next button takes the same place, so this one must go before its colours are
            // sampled.
            button->removeFromParent();
        }
    }
}

TEST(GridTiles, TakeThePressOverTheirWholeAreaCaptionIncluded)
{
    ChromeDriver driver;
    // One entry carries both ids, so the id in the request tells which tile read which field: the
    // sports tile sends r, the athlete tile m.
    const auto entry = std::make_shared<ListingItemVO>(
        ListingItemVO{.ngbTitle = "Rowing", .ngbID = "r", .athleteName = "Mira Velander", .ahtleteID = "m"});
    const std::vector<std::shared_ptr<AbstractListingItemView>> tiles{
        std::make_shared<SportsListingItemView>(entry), std::make_shared<AthleteListingItemView>(entry)};
    for (const auto& tile : tiles) {
        driver.root->addChild(tile);
        std::vector<PageRequest> opened;
        // Heard on the way down: the sports' requests do not bubble.
        const Subscription heard = driver.root->on(
            NavigationEvent::REQUEST_PAGE, [&](const PageRequest& page) { opened.push_back(page); },
            Phase::Capture);
        // The picture, the name and the foot of the caption.
        for (const QPointF point : {QPointF(75, 75), QPointF(20, 170), QPointF(140, tile->height() - 2)}) {
            SCOPED_TRACE(testing::Message() << point.x() << ", " << point.y());
            driver.press(point);
            EXPECT_EQ(tile->alpha(), 0.9);
            // Moving 6 pixels along one axis cancels the press at once, before the release, and
            // the tile returns to full opacity.
            driver.move(point + QPointF(0, 6));
            EXPECT_EQ(tile->alpha(), 1);
            driver.release(point);
            EXPECT_TRUE(opened.empty()) << "a move of 6 pixels gives the press up";

            driver.press(point);
            // This move is about 7.1 pixels long but only 5 along each axis, and it still counts
            // as a press. The limit therefore applies to each axis alone, not to the distance.
            driver.move(point + QPointF(5, -5));
            driver.release(point + QPointF(5, -5));
            EXPECT_EQ(tile->alpha(), 1);
            ASSERT_EQ(opened.size(), 1U);
            EXPECT_EQ(opened[0].data->item<QString>(0), tile == tiles[0] ? "r" : "m");
            // The list is shared by all three points, so it is emptied for the next one to start
            // from zero.
            opened.clear();
        }
        tile->removeFromParent();
    }
}

TEST(AthleteOption, ShowsItsLabelFromItsNextMarkOn)
{
    ChromeDriver driver;
    const auto option = driver.root->add<AthleteFilterButton>();
    EXPECT_TRUE(option->selected());
    // Setting the label does not redraw the option. The text appears with the next setSelected, so
    // a caller that sets the label last would not see it.
    option->setLabel("All 2012 Solara Hopefuls");
    EXPECT_FALSE(driver.shows("Hopefuls"));
    option->setSelected(false);
    EXPECT_TRUE(driver.shows("All 2012 Solara Hopefuls"));
}

/// A tile as the article grid hands it out.
std::shared_ptr<ArticleListingItemView> articleTile(const ListingItemVO& entry, int slot, QSizeF canvas)
{
    auto tile = std::make_shared<ArticleListingItemView>();
    tile->setData(std::make_shared<ListingItemVO>(entry));
    tile->setPositionIndex(slot);
    tile->setContainerWidth(canvas.width());
    tile->setContainerHeight(canvas.height());
    // Comes last because the layout depends on the entry, the slot and the container size given
    // above.
    tile->initUI();
    return tile;
}

const TextField& body(const ArticleListingItemView& tile)
{
    return tile.body();
}

TEST(ArticleGrid, FillsEveryPageFromTheSameFourTiles)
{
    ChromeDriver driver;
    const auto grid =
        driver.root->add<ArticleListingCollectionView>(std::make_shared<ListingItemCollection>());
    for (int index = 0; index < 13; ++index) {
        grid->data().addItem({.articleTitle = QString("Story %1").arg(index)});
    }
    // Collects the address of each tile seen on any page. Its final size of 4 proves that the grid
    // refills its tiles instead of making new ones.
    std::set<const ArticleListingItemView*> made;
    const auto shown = [&] {
        const auto tiles = driver.findAll<ArticleListingItemView>();
        made.insert(tiles.begin(), tiles.end());
        return tiles.size();
    };

    grid->setCanvas(768, 900);
    EXPECT_EQ(shown(), 4);
    grid->setCanvas(1024, 600);
    EXPECT_EQ(shown(), 4);
    for (int page = 2; page <= 4; ++page) {
        grid->nextPage();
        driver.wait(1500ms);
    }
    // Thirteen stories leave only number 12 for the fourth page, so the other three tiles must be
    // off the stage.
    EXPECT_EQ(shown(), 1);
    EXPECT_TRUE(driver.shows("Story 12"));
    EXPECT_FALSE(driver.shows("Story 0"));
    grid->prevPage();
    driver.wait(1500ms);
    EXPECT_EQ(shown(), 4);
    EXPECT_TRUE(driver.shows("Story 8"));
    EXPECT_EQ(made.size(), 4);
}

TEST(ArticleGrid, ATileLaidOutAgainOffTheStageOpensItsArticleOnce)
{
    const SingletonScope singletons;
    ChromeDriver driver;
    const auto grid =
        driver.root->add<ArticleListingCollectionView>(std::make_shared<ListingItemCollection>());
    // Eight stories make two pages, and the second starts with story 4.
    for (int index = 0; index < 8; ++index) {
        grid->data().addItem(
            {.articleTitle = QString("Story %1").arg(index), .articleID = QString::number(index)});
    }
    grid->setCanvas(768, 900);
    grid->nextPage();
    // As two turns during the slide do, while the incoming tiles are off the stage.
    grid->setCanvas(1024, 600);
    grid->setCanvas(768, 900);
    driver.wait(1500ms);

    QStringList opened;
    const Subscription hearing = grid->on(NavigationEvent::REQUEST_PAGE, [&](const PageRequest& request) {
        opened.append(request.data->item<QString>(0));
    });
    driver.tap(*driver.findAll<ArticleListingItemView>().at(0));
    // If laying a tile out again added a second listener, one tap would list 4 twice.
    EXPECT_EQ(opened, QStringList{"4"});
}

TEST(ArticleGrid, AfterItsDestroyHasNoPageOnEitherSideAndShowsNoTileUntilItIsFilledAgain)
{
    const SingletonScope singletons;
    ChromeDriver driver;
    const auto grid =
        driver.root->add<ArticleListingCollectionView>(std::make_shared<ListingItemCollection>());
    const auto fill = [&] {
        for (int index = 0; index < 12; ++index) {
            grid->data().addItem({.articleTitle = QString("Story %1").arg(index)});
        }
        grid->setCanvas(768, 900);
    };
    int preloadersHidden = 0;
    const Subscription hearing = grid->on(VLTEvent::HIDE_PRELOADER, [&] { ++preloadersHidden; });
    fill();
    // Twelve stories make three pages, and the middle one has a neighbour on both sides.
    grid->nextPage();
    driver.wait(1500ms);
    ASSERT_TRUE(grid->hasPrevious() && grid->hasNext());

    grid->destroy();
    EXPECT_FALSE(grid->hasPrevious());
    EXPECT_FALSE(grid->hasNext());
    EXPECT_EQ(driver.find<ArticleListingItemView>(), nullptr);
    // The late turns of swipes made while the page comes back.
    preloadersHidden = 0;
    grid->nextPage();
    grid->prevPage();
    driver.wait(1500ms);
    // A turn on a destroyed grid starts no slide and sends no event, even after the time of a full
    // slide.
    EXPECT_EQ(preloadersHidden, 0);
    EXPECT_FALSE(grid->isTransitioning());

    // Restoring comes before the refill. Story 4 on show afterwards means that the grid kept its
    // place on page 2 through destroy.
    grid->restore();
    fill();
    EXPECT_TRUE(grid->hasPrevious() && grid->hasNext());
    EXPECT_EQ(driver.findAll<ArticleListingItemView>().size(), 4);
    EXPECT_TRUE(driver.shows("Story 4"));
}

/// Where the tile's grey picture box is, in the tile; empty when it has none. The edges of letters may have
/// a pixel of the grey, never a square.
QRect greyBox(const ArticleListingItemView& tile)
{
    // The tile's first child must be its drawn bitmap; the cast throws for any other type.
    const QImage shown = dynamic_cast<const Bitmap&>(*tile.children().at(0)).image();
    const auto isGrey = [&shown](int x, int y) { return shown.pixelColor(x, y) == Palette::kLightGrey; };
    QRect box;
    for (int y = 0; y + 1 < shown.height(); ++y) {
        for (int x = 0; x + 1 < shown.width(); ++x) {
            // A pixel counts only as part of a 2 by 2 grey square. Squares starting at x 5 to 13
            // unite into a box from 5 to 14. The loops stop one short of the edges because each
            // step looks one pixel ahead.
            if (isGrey(x, y) && isGrey(x + 1, y) && isGrey(x, y + 1) && isGrey(x + 1, y + 1)) {
                box |= QRect(x, y, 2, 2);
            }
        }
    }
    return box;
}

TEST(ArticleTile, PlacesItsPictureInPixelsForTheScreensWidth)
{
    // s = the shorter side / 768, at most 1; the landscape picture keeps a margin of 20 dp from the corner.
    const struct {
        const char* device;
        bool landscape;
        QSizeF canvas;
        int slot;
        // On the small tablet s is 600 / 768 = 0.78125, so 328 by 208 shrinks to 256 by 163 while
        // the offsets 29 and 25 stay. On tablet-hd s is held at 1, which gives the same pixels as
        // on the tablet.
        QRect box;
    } cases[] = {
        {"tablet", false, {768, 900}, 0, {29, 25, 328, 208}},
        {"tablet", false, {768, 900}, 1, {}},
        {"tablet", false, {768, 900}, 3, {24, 25, 332, 142}},
        {"tablet", true, {1024, 600}, 0, {464, 72, 198, 208}},
        {"tablet", true, {1024, 600}, 1, {}},
        {"small-tablet", false, {600, 900}, 0, {29, 25, 256, 163}},
        {"small-tablet", false, {600, 900}, 2, {24, 25, 259, 111}},
        {"tablet-hd", false, {1536, 1800}, 0, {29, 25, 328, 208}},
        {"tablet-hd", false, {1536, 1800}, 2, {24, 25, 332, 142}},
        {"tablet-hd", true, {2048, 1400}, 3, {786, 452, 198, 208}},
    };
    for (const auto& [device, landscape, canvas, slot, box] : cases) {
        SCOPED_TRACE(testing::Message() << device << " landscape " << landscape << " slot " << slot);
        const SingletonScope singletons;
        ChromeDriver driver(device, landscape);
        const auto tile =
            articleTile({.articleTitle = "Gold", .articleText = "The crew rowed on."}, slot, canvas);
        // A slot without a picture has a default rectangle in the table, equal to what greyBox
        // returns when it finds no square. In landscape the 20 dp margin is 20 pixels on the
        // tablet, where the box ends at 280 of a 300 high tile, and 40 on tablet-hd, where it ends
        // at 660 of 700.
        EXPECT_EQ(greyBox(*tile), box);
        if (landscape) {
            EXPECT_EQ(tile->headline().y(), 16);
        }
    }
}

TEST(ArticleTile, EndsItsBodyWithAnEllipsisInViewOrShowsNone)
{
    // Long enough to overflow the body in every slot; trimmed so that it has no trailing space.
    const QString story = QString("The crew rowed on through the mist. ").repeated(200).trimmed();
    const QString endless = QString("Headline ").repeated(300);

    ChromeDriver driver("tablet-hd");
    for (int slot = 0; slot < ArticleListingItemView::kSlots; ++slot) {
        const auto tileOf = [slot](const QString& title, const QString& text) {
            return articleTile({.articleTitle = title, .articleText = text}, slot, QSizeF(1536, 1805));
        };
        const auto cut = tileOf("Gold", story);
        QString shown = body(*cut).plainText();
        EXPECT_TRUE(shown.endsWith("…") && !shown.endsWith(" …")) << qPrintable(shown);
        // remove changes shown itself and returns it, so what is compared is the text before the
        // ellipsis, which must be an unaltered start of the story.
        EXPECT_TRUE(story.startsWith(shown.remove("…")));
        // Guards against a body cut down to almost nothing, which would pass the checks above.
        EXPECT_GT(body(*cut).numLines(), 5);
        EXPECT_LE(body(*cut).textHeight(), body(*cut).height());

        // The body takes its text literally, tags and ampersands included, unlike the headline.
        EXPECT_EQ(body(*tileOf("Gold", "A <b> & c")).plainText(), "A <b> & c");
        // The endless headline leaves no room, and then the body is empty instead of a lone
        // ellipsis.
        EXPECT_EQ(body(*tileOf(endless, story)).plainText(), "");
    }
}

TEST(ArticleTile, ShowsItsHeadlineWithTheServicesMarkupAtWork)
{
    for (const auto& [device, landscape] : {std::pair{"phone", false}, {"tablet", false}, {"tablet", true}}) {
        ChromeDriver driver(device, landscape);
        const auto tile = articleTile(
            {.articleTitle = "<i>Gold</i> &amp; glory for the &quot;Peaks&quot;", .articleText = "Rowed."}, 0,
            QSizeF(1024, 700));
        // The italic tags act as markup and disappear, and the entities become their characters,
        // in the phone layout and in both tablet layouts.
        EXPECT_EQ(tile->headline().plainText(), "Gold & glory for the \"Peaks\"") << device << landscape;
    }
}

TEST(ArticleTile, OnAPhoneAlwaysShowsItsThreeFullStops)
{
    ChromeDriver driver("phone");
    for (const QString& story : {QString("Gold"), QString("The crew rowed on. ").repeated(20)}) {
        // A default QSizeF is -1 by -1, so the phone layout has to manage without a usable
        // container size.
        const auto tile = articleTile({.articleTitle = story.left(40), .articleText = story}, 0, QSizeF());
        // The full stops follow the short story Gold too, which is not cut, and here they are
        // three separate characters instead of the single ellipsis sign.
        EXPECT_TRUE(body(*tile).plainText().endsWith("..."));
        EXPECT_LE(body(*tile).textHeight(), body(*tile).height());
    }
}

} // namespace
} // namespace korvessa
