#pragma once

#include "app/controller/events/NavigationEvent.h"
#include "app/controller/events/VLTEvent.h"
#include "app/fonts/VLTStyleManager.h"
#include "app/util/ScreenUtils.h"
#include "platform/mvc/Context.h"
#include "support/Driver.h"

#include <QFile>

namespace korvessa {

/// A stage with screen metrics, the style sheet and an empty context: all that one piece of the chrome needs.
class ChromeDriver : public Driver, public Owner {
public:
    explicit ChromeDriver(const QString& device = "tablet", bool landscape = false)
        : Driver(device, landscape)
    {
        ScreenUtils::setScaleMatrix(stage());
        QFile css(":/css/style.css");
        EXPECT_TRUE(css.open(QIODevice::ReadOnly));
        VLTStyleManager::getInstance().setStyleSheet(StyleSheet::parse(css.readAll()));

        context.mediatorMap().watch(stage());
        listen(stage(), StageEvent::RESIZE, [this] {
            ScreenUtils::updateStage(stage());
            context.bus().dispatch(VLTEvent(VLTEvent::STAGE_RESIZE));
        });
        listen(context.bus(), NavigationEvent::REQUEST_PAGE,
               [this](const PageRequest& request) { requests.push_back(request); });
    }

    /// Adds a new `View` to the root, with its mediator.
    template <class View, class ViewMediator>
    std::shared_ptr<View> show(std::shared_ptr<View> view = std::make_shared<View>())
    {
        context.mediatorMap().map<View, ViewMediator>();
        root->addChild(view);
        return view;
    }

    /// Where the object with this text or name is on the stage; empty when it is not in view.
    QRectF placeOf(const QString& text)
    {
        const DisplayObject* object = find(text);
        return object ? object->stageBounds() : QRectF();
    }

    Context context;
    std::shared_ptr<Sprite> root = stage().add<Sprite>();
    /// The page requests that have reached the bus.
    std::vector<PageRequest> requests;
};

} // namespace korvessa
