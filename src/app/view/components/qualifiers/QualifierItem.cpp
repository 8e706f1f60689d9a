#include "app/view/components/qualifiers/QualifierItem.h"

#include "app/controller/events/NavigationEvent.h"
#include "app/fonts/VLTTextField.h"
#include "app/offlinemode/OfflineImages.h"
#include "app/util/ScreenUtils.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Colour.h"
#include "platform/display/DisplayEvents.h"

namespace korvessa {
namespace {

// In dp.
constexpr double kRadius = 55.5;
constexpr double kPlaceholderY = -20;
constexpr double kNameY = 122;
constexpr double kNameWidth = 115;
constexpr DropShadow kShadow{
    .distance = 1, .angle = 60, .colour = rgb(0x000000, 0.5), .blur = 5, .strength = 0.95};

} // namespace

QualifierItem::QualifierItem(std::shared_ptr<const QualifierVO> qualifier) : qualifier_(std::move(qualifier))
{
    const double radius = dp(kRadius);
    const auto circle = std::make_shared<Shape>();
    circle->fillCircle({radius, radius}, radius, Qt::white);
    const auto disc = add<Sprite>(QSizeF(2 * radius, 2 * radius), Qt::white);
    disc->setClip(circle->bounds());
    disc->setMask(circle);
    disc->setShadow(kShadow);
    picture_ = disc->add<Bitmap>();
    showThumb();

    // The name takes as many lines as it needs.
    const auto name = VLTTextField::addTo(
        *this, densityStyle("qualifierName").text(qualifier_->name),
        {.autoSize = AutoSize::Center, .width = dp(kNameWidth), .multiline = true, .wordWrap = true});
    name->setY(dp(kNameY));

    fillRect({0, 0, dp(kNameWidth), name->bottom()}, Qt::transparent);
    setTouchChildren(false);
    listen(*this, PointerEvent::CLICK, [this] {
        dispatch(NavigationEvent::requestPage({.state = ApplicationStates::ATHLETE_DETAILS,
                                               .data = PageData::of(qualifier_->id, qualifier_->name)},
                                              Bubbles::Yes));
    });
}

void QualifierItem::showThumb()
{
    if (qualifier_->bmpData.isNull()) {
        picture_->setImage(OfflineImages::api().headshot());
        picture_->moveTo(dp(kRadius) - picture_->width() / 2, dp(kPlaceholderY));
    } else {
        picture_->setImage(qualifier_->bmpData);
        picture_->moveTo(0, 0);
    }
}

} // namespace korvessa
