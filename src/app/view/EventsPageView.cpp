/*
 * Composes the event schedule on an off-stage sprite, renders it into one bitmap and scrolls that
 * bitmap with the live intro text on top. build() makes the fixed parts, didEnter() adds the rows,
 * and layOut() stacks everything for the current width and draws the bitmap again. Since the
 * sprite is seen only through the bitmap, a change to a row, the heading or the rule shows only
 * after drawCanvas() has run.
 */
#include "app/view/EventsPageView.h"

#include "app/fonts/VLTTextField.h"
#include "app/model/BackgroundImageModel.h"
#include "app/model/schedule/EventScheduleCollection.h"
#include "app/scroll/QNXScroller.h"
#include "app/util/Palette.h"
#include "app/util/ScreenUtils.h"
#include "app/view/components/schedule/EventScheduleListingItem.h"
#include "app/view/components/subnav/SubNavigationView.h"
#include "platform/display/Artwork.h"
#include "platform/display/DisplayEvents.h"
#include "platform/display/Drawing.h"

namespace korvessa {
namespace {

// In pixels.
constexpr double kMargin = 33;
constexpr double kRuleY = 55;
constexpr QPointF kHeadingPosition(30, 60);
/// The heading's width when it is first filled, from which the intro's place is taken for good.
constexpr double kFirstHeadingWidth = 300;
constexpr double kFirstIntroTrim = 99;
constexpr QPointF kSpacerPosition(20, 0);
constexpr double kSpacerSide = 60;
constexpr double kSpacerDrop = 55;
constexpr double kRowGap = 10;
// In dp.
constexpr double kParagraphGap = 20;
constexpr double kBottomPad = 60;

// The link opens nothing by itself: its "event:" address raises a text event, which the page's
// mediator answers.
constexpr auto kIntro =
    "The road to Havenport runs through the trials.&nbsp;&nbsp;"
    "At the events below, Arvania's best athletes earn their nomination to the 2012 Solara and Parasolara "
    "teams. "
    "In other sports, places are won over a series of competitions or on the world rankings.&nbsp;&nbsp;"
    "The final roster goes to the two international committees in July.&nbsp;&nbsp;"
    "Keep checking the&nbsp;<a href='event:clickLink'><b>2012 Team Arvania</b></a>&nbsp;page for the latest "
    "qualifiers.<br/><br/>"
    "Please see your local listings for broadcast information.";

} // namespace

EventsPageView::EventsPageView() : SnapshotPageView(Palette::kPage) {}

void EventsPageView::build()
{
    bar_ = wrapper().add<SubNavigationView>("Event Schedule");
    // Back is offered only when the page was pushed on top of another one.
    bar_->setBackButton(transitionType() == NavigationTransitionTypes::PUSH);

    gradient_ = content_->add<Artwork>("SubPageBackgroundGradiant");
    rule_ = makeScheduleRule();
    rule_->moveTo(kMargin, kRuleY);
    content_->addChild(rule_);

    heading_ = VLTTextField::addTo(
        *content_, densityStyle("eventScheduleTitle").text("2012 Solara and Parasolara Trials"),
        TextFieldOptions::wrapped(kFirstHeadingWidth));
    heading_->moveTo(kHeadingPosition);

    // Placed once, below the heading as it was first filled; the layouts that follow leave it there.
    intro_ =
        VLTTextField::addTo(*canvasWrapper_, densityStyle("eventScheduleList").markup(kIntro),
                            TextFieldOptions::wrapped(ScreenUtils::applicationWidth() - kFirstIntroTrim));
    intro_->moveTo(kMargin, heading_->bottom() + dp(kParagraphGap));
    // Lets the link inside the text take taps.
    intro_->setTouchEnabled(true);

    // An empty square that keeps room at the end of the content.
    spacer_ = content_->add<Sprite>(QSizeF(kSpacerSide, kSpacerSide), Qt::transparent);
    spacer_->moveTo(kSpacerPosition.x(), std::trunc(intro_->bottom() + dp(kParagraphGap)));
}

void EventsPageView::willEnter()
{
    mainScroller()->init(wrapper(), 1);
    mainScroller()->setContent(canvasWrapper_);
}

void EventsPageView::didEnter()
{
    // The rows are made once and kept for later entries, where layOut() below only places them
    // again. If the schedule was empty, the next entry looks for events once more.
    if (rows_.empty()) {
        double y = std::trunc(intro_->bottom() + dp(kParagraphGap));
        for (const EventListingVO& event : EventScheduleCollection::api().eventScheduleArray()) {
            const auto row = content_->add<EventScheduleListingItem>();
            row->setEventData(event);
            row->setY(y);
            // Rows stay on whole pixels: one at 300 with a listing height of 80.6 puts the next at
            // trunc(300 + 80.6 + 10) = 390.
            y = std::trunc(y + row->listingHeight() + kRowGap);
            rows_.push_back(row);
        }
        // Taken from the content's height with the rows in it, and only once: layOut() does not
        // move the spacer.
        spacer_->setY(content_->height() + kSpacerDrop);
    }
    whileShown(bar_->backButton().on(PointerEvent::CLICK, [this] { goBack(); }));
    // New rows are not in the bitmap until a layout has drawn it again.
    layOut();
}

void EventsPageView::layOut()
{
    const double width = ScreenUtils::applicationWidth();
    const double textWidth = width - 2 * kMargin;
    bar_->onStageResize();
    gradient_->setWidth(width);
    rule_->setWidth(textWidth);
    heading_->setWidth(textWidth);
    intro_->setWidth(textWidth);

    // Read after the new width is set, because the width decides how the intro wraps and so where
    // the rows begin.
    double y = std::trunc(intro_->bottom() + dp(kParagraphGap));
    for (const auto& row : rows_) {
        // Resized before its height is read, since that height places the next row.
        row->onStageResize();
        row->setY(y);
        y = std::trunc(y + row->listingHeight() + kRowGap);
    }
    // The bitmap is a snapshot, so it is drawn after the last part has found its place and before
    // the scroller updates.
    drawCanvas();

    QNXScroller& scroller = *mainScroller();
    scroller.setScrollY(bar_->getViewportY());
    scroller.setScrollWidth(width);
    scroller.setScrollHeight(bar_->getViewportHeight());
    scroller.update();
}

void EventsPageView::drawCanvas()
{
    auto& backdrop = BackgroundImageModel::api();
    const QSizeF size(content_->width(), content_->height() + dp(kBottomPad));
    backdrop.setBD(drawToBitmap(*content_, size, Palette::kPage));
    canvas_->setImage(backdrop.bd());
}

void EventsPageView::destroy()
{
    SnapshotPageView::destroy();
    // The canvas gives up the image before the model releases it, so that it does not go on
    // showing a released one.
    canvas_->setImage({});
    BackgroundImageModel::api().release();
}

} // namespace korvessa
