/*
 * Checks that the packaged style sheet has the styles listed here, and that the text field helpers
 * apply the sheet held by VLTStyleManager. A style name ends in a density, so densityStyle("big")
 * matches the rule big160 on the test screen. The field tests install a one-rule sheet and compare
 * measured text sizes with each other, which keeps them free of exact font metrics.
 */
#include "app/fonts/VLTTextField.h"

#include "app/fonts/VLTStyleManager.h"
#include "support/Testing.h"

#include <QFile>

namespace korvessa {
namespace {

StyleSheet packagedSheet()
{
    QFile file(":/css/style.css");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return StyleSheet::parse(file.readAll());
}

TEST(PackagedStyleSheet, HasEveryStyleThatThePagesNameGrowingWithTheDensity)
{
    QStringList stems =
        QString("archiveButtonLabel articleHeadlinePhone articleLargeHeadline "
                "articleMediumHeadline articlePosted articleSmallHeadline articleText "
                "athleteFilterDropdownTitle athleteFilterSearchTitle athleteFilterTitle "
                "athleteListingItemName athleteListingItemSport athleteListingPageTitle listingPageSubTitle "
                "sportsDropdownItemLabel sportsListingFilterButtonLabel sportsListingItemLabel "
                "athleteHeaderInfoBirth athleteHeaderInfoLocation athleteHeaderInfoName athletePageBioBody "
                "athletePageSubTitle athletePageSubTitleBlue bigPhotoCaptionTitle detailsPageHeaderTitle "
                "detailsPageParagraph detailsPageSubTitle galleryError qualifierName tessaryLink "
                "eventScheduleList eventScheduleListBold eventScheduleTitle settingsPageButtonDesc "
                "settingsPageButtonLabel settingsPageTitle settingsPageMessaging socialPostText "
                "socialPostTime socialPostUsername tweetText tweetTime tweetUser")
            .split(' ');
    // Each part gives two stems, for example detailsPageSubContentTitle and
    // detailsPageSubContentTitleMobile. The loop variable is a QString because two character
    // pointers cannot be joined with a plus.
    for (const QString part : {"Title", "Date", "Description", "Link"}) {
        stems << "detailsPageSubContent" + part << "detailsPageSubContent" + part + "Mobile";
    }
    const StyleSheet sheet = packagedSheet();
    const auto sizeOf = [&](const QString& name) {
        // Starting from 0 lets the first check in the loop below catch a style that sets no size.
        TextFormat format{.size = 0};
        sheet.apply(name, format);
        return format.size;
    };

    for (const QString& stem : stems) {
        SCOPED_TRACE(qPrintable(stem));
        EXPECT_GT(sizeOf(stem + "160"), 0);
        // The tolerance of half a pixel admits either rounding of an odd size: 15 at density 160
        // asks for 22.5 at 240, and both 22 and 23 pass. Doubling needs no rounding, so the 320
        // size must match exactly.
        EXPECT_NEAR(sizeOf(stem + "240"), 1.5 * sizeOf(stem + "160"), 0.5);
        EXPECT_EQ(sizeOf(stem + "320"), 2 * sizeOf(stem + "160"));
    }
    // The "TODAY" badge has one size in pixels at every density.
    for (const char* name :
         {"archiveTodayLabel160", "archiveTodayLabel240", "archiveTodayLabel320", "p160", "p240", "p320",
          "archiveDayId", "archiveMenuDate", "landingPageSubTitle", "athleteFilterButtonSelectedLabel",
          "athleteFilterButtonDeselectedLabel", "athleteFilterSportDropdownLabel", "buttonLabel",
          "mainNavButtonLabel", "subNavTitle", "socialDetailsInputText", ".helveticaMedium"}) {
        EXPECT_TRUE(sheet.contains(name)) << name;
    }
}

TEST(VLTTextField, AFieldSetUpBeforeTheSheetIsStyledByItsNextTextAndKeptAsABitmap)
{
    // The ampersand and the angle brackets are special in HTML. Reading them back unchanged at the
    // end shows that the text is escaped on its way into the markup.
    const QString html = densityStyle("big").text("Fish & <chips>");
    const auto field = VLTTextField::create();
    EXPECT_FALSE(field->isCachedAsBitmap());
    VLTTextField::setText(*field, html);
    EXPECT_TRUE(field->isCachedAsBitmap());
    const double unstyled = field->textHeight();

    VLTStyleManager::getInstance().setStyleSheet(StyleSheet::parse("big160 { font-size: 40px }"));
    // The same HTML is set again because a field picks up a newly installed sheet with its next
    // text.
    VLTTextField::setText(*field, html);
    EXPECT_GT(field->textHeight(), 2 * unstyled);
    EXPECT_EQ(field->plainText(), "Fish & <chips>");
}

TEST(VLTTextField, ScalesTheStyledSizesOnlyWhenAskedAndLeavesTheSheetOutWhenToldTo)
{
    VLTStyleManager::getInstance().setStyleSheet(StyleSheet::parse("big160 { font-size: 20px }"));
    const QString html = densityStyle("big").text("Medal table");
    const auto field = std::make_shared<TextField>();
    VLTTextField::initTextField(*field);
    field->setHtmlText(html);
    const double styled = field->textWidth();

    const auto bare = std::make_shared<TextField>();
    // The last argument is the one under test: false keeps the sheet out, so the 20 pixel rule has
    // no effect and the text comes out narrower.
    VLTTextField::initTextField(*bare, AutoSize::Left, 300, 30, true, false, false, false, false, false,
                                false);
    bare->setHtmlText(html);
    EXPECT_LT(bare->textWidth(), 0.8 * styled);

    // Widths of letters need not double exactly with the font size, hence the tolerance of a
    // tenth.
    VLTTextField::setText(*field, html, true, 2);
    EXPECT_NEAR(field->textWidth(), 2 * styled, 0.1 * styled);
    // The factor 0 stands for the screen's density, 1 here.
    VLTTextField::setText(*field, html, true);
    EXPECT_NEAR(field->textWidth(), styled, 1);
    // With scaling switched off the factor 2 is ignored.
    VLTTextField::setText(*field, html, false, 2);
    EXPECT_NEAR(field->textWidth(), styled, 1);
}

} // namespace
} // namespace korvessa
