#include "app/view/EventsPageView.h"

#include "app/fonts/VLTTextField.h"
#include "app/model/BackgroundImageModel.h"
#include "app/model/schedule/EventScheduleCollection.h"
#include "app/scroll/QNXScroller.h"
#include "app/util/Palette.h"
#include "app/util/ScreenUtils.h"
#include "app/view/components/schedule/EventScheduleListingItem.h"
#include "app/view/components/subnav/SubNavigationView.h"
#include "platform/controls/Tap.h"
#include "platform/display/Artwork.h"
#include "platform/display/Drawing.h"

namespace korvessa {
namespace {

// In pixels.
constexpr double kMargin = 33;
constexpr double kRuleY = 55;
constexpr QPointF kHeadingPosition(30, 60);
constexpr double kRowGap = 10;
// In dp.
constexpr double kParagraphGap = 20;
constexpr double kBottomPad = 60;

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
    bar_->setBackButton(transitionType() == NavigationTransitionTypes::PUSH);

    gradient_ = content_->add<Artwork>("SubPageBackgroundGradiant");
    rule_ = makeScheduleRule();
    rule_->moveTo(kMargin, kRuleY);
    content_->addChild(rule_);

    heading_ = VLTTextField::addTo(
        *content_, densityStyle("eventScheduleTitle").text("2012 Solara and Parasolara Trials"),
        TextFieldOptions::wrapped(0));
    heading_->moveTo(kHeadingPosition);

    intro_ = VLTTextField::addTo(*canvasWrapper_, densityStyle("eventScheduleList").markup(kIntro),
                                 TextFieldOptions::wrapped(0));
    intro_->setTouchEnabled(true);
}

void EventsPageView::willEnter()
{
    mainScroller()->init(wrapper(), 1);
    mainScroller()->setContent(canvasWrapper_);
}

void EventsPageView::didEnter()
{
    if (rows_.empty()) {
        for (const EventListingVO& event : EventScheduleCollection::api().eventScheduleArray()) {
            rows_.push_back(content_->add<EventScheduleListingItem>(event));
        }
    }
    whileShown(onTap(bar_->backButton(), [this] { goBack(); }));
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
    intro_->moveTo(kMargin, std::trunc(heading_->bottom() + dp(kParagraphGap)));

    double y = std::trunc(intro_->bottom() + dp(kParagraphGap));
    for (const auto& row : rows_) {
        row->onStageResize();
        row->setY(y);
        y += row->listingHeight() + kRowGap;
    }
    drawCanvas(std::max(y + dp(kBottomPad), gradient_->height()));

    QNXScroller& scroller = *mainScroller();
    scroller.scrollY = bar_->getViewportY();
    scroller.scrollWidth = width;
    scroller.scrollHeight = bar_->getViewportHeight();
    scroller.update();
}

void EventsPageView::drawCanvas(double height)
{
    auto& backdrop = BackgroundImageModel::api();
    backdrop.setBD(drawToBitmap(*content_, QSizeF(ScreenUtils::applicationWidth(), height), Palette::kPage));
    canvas_->setImage(backdrop.bd());
}

void EventsPageView::destroy()
{
    SnapshotPageView::destroy();
    canvas_->setImage({});
    BackgroundImageModel::api().release();
}

} // namespace korvessa
