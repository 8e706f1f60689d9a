/*
 * Shows one event as wrapped texts, a venue icon and a closing rule, and lays them out for the
 * screen's width and orientation. setEventData fills the texts and then runs onStageResize, which
 * can also be called alone when the screen changes. The layout is a chain: widths come first
 * because they decide how the texts wrap, the wrapped heights place what lies below, and the
 * lowest part places the rule. The rule's position in turn is the height that the row reports.
 */
#include "app/view/components/schedule/EventScheduleListingItem.h"

#include "app/fonts/VLTTextField.h"
#include "app/image/DottedLine.h"
#include "app/util/ScreenUtils.h"
#include "platform/display/Artwork.h"

namespace korvessa {
namespace {

// In dp.
constexpr double kTabletMargin = 33;
constexpr double kPhoneMargin = 15;
constexpr double kBulletOffset = 4;
constexpr double kTextIndent = 19;
constexpr double kLineGap = 2;
constexpr double kVenueGap = 4;
constexpr double kSpacing = 10;
constexpr double kDisciplineTrim = 4;
constexpr double kVenueTrim = 25;

} // namespace

DisplayObjectPtr makeScheduleRule()
{
    return std::make_shared<DottedLine>(DottedLine::Style{.color = Qt::black, .spacing = 6});
}

EventScheduleListingItem::EventScheduleListingItem()
    : name_(addText()),
      discipline_(addText()),
      date_(addText()),
      venue_(addText()),
      venueIcon_(add<Artwork>("LocationIcon", ScreenUtils::dpiScale())),
      rule_(makeScheduleRule())
{
    // The negative offset hangs the bullet out to the left of the row's origin, into the side
    // margin.
    add<Artwork>("EventBullet", ScreenUtils::dpiScale())->moveTo(-dp(kBulletOffset), dp(kBulletOffset));
    addChild(rule_);
}

void EventScheduleListingItem::setEventData(const EventListingVO& eventData)
{
    eventData_ = eventData;
    VLTTextField::setText(*name_, densityStyle("eventScheduleListBold").text(eventData.NGB));
    VLTTextField::setText(*discipline_, densityStyle("eventScheduleList").text(eventData.discipline));
    VLTTextField::setText(*date_, densityStyle("eventScheduleList").text(eventData.date));
    VLTTextField::setText(*venue_, densityStyle("eventScheduleList").text(eventData.location));
    onStageResize();
}

std::shared_ptr<TextField> EventScheduleListingItem::addText()
{
    return VLTTextField::addTo(*this, {}, TextFieldOptions::wrapped(0));
}

void EventScheduleListingItem::onStageResize()
{
    const bool isPortrait = ScreenUtils::isPortrait();
    const double margin = wholeDp(ScreenUtils::isTablet() ? kTabletMargin : kPhoneMargin);
    // Columns divide the whole screen, while children are placed from the row's own origin, one
    // margin in; that is why the margin is taken off each column's start below. In portrait at 400
    // pixels with a margin of 15, a column is 200, the date starts at 185 and is 170 wide.
    const double column = ScreenUtils::applicationWidth() / (isPortrait ? 2.0 : 3.0);
    const double rowWidth = ScreenUtils::applicationWidth() - 2 * margin;
    setX(margin);

    // In portrait the discipline, date and venue take the widths of two columns. In landscape those would
    // run into the third column, so there they follow the columns.
    date_->moveTo(column - margin, dp(kLineGap));
    date_->setWidth(isPortrait ? column - 2 * margin : column - margin);

    name_->setX(dp(kTextIndent));
    // Reads the date's x, so the date has to be placed first. The name stops one margin short of
    // it.
    name_->setWidth(date_->x() - name_->x() - margin);
    discipline_->moveTo(name_->x(), name_->bottom() + dp(kLineGap));
    discipline_->setWidth(isPortrait ? column - 2 * margin - dp(kDisciplineTrim) : name_->width());

    venueIcon_->moveTo(isPortrait ? QPointF(date_->x(), date_->bottom() + dp(kVenueGap))
                                  : QPointF(2 * column - margin, 0));
    // Follows the icon in both orientations. In landscape the text then runs to the end of the
    // row.
    venue_->moveTo(venueIcon_->right() + dp(kSpacing), venueIcon_->y());
    venue_->setWidth(isPortrait ? date_->width() - dp(kVenueTrim) : rowWidth - venue_->x());

    rule_->setWidth(rowWidth);
    // The name is left out because the discipline hangs from its foot and so ends lower.
    rule_->setY(std::max({discipline_->bottom(), date_->bottom(), venueIcon_->bottom(), venue_->bottom()}) +
                dp(kSpacing));
}

} // namespace korvessa
