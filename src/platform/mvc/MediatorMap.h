#pragma once

#include "platform/events/Subscription.h"

#include <functional>
#include <typeindex>
#include <unordered_map>

namespace korvessa {

class Context;
class DisplayObject;
class MediatorBase;
class Stage;

/// Gives every view of a mapped class a mediator for as long as the view is on the stage.
class MediatorMap {
public:
    explicit MediatorMap(Context& context) : context_(context) {}

    /// Starts following what enters and leaves `stage`.
    void watch(Stage& stage);

    /// Maps exactly the class `View`, not its subclasses.
    template <class View, class ViewMediator>
    void map()
    {
        factories_[typeid(View)] = [](Context& context, DisplayObject& view) {
            return std::make_shared<ViewMediator>(context, static_cast<View&>(view));
        };
    }

private:
    using Factory = std::function<std::shared_ptr<MediatorBase>(Context&, DisplayObject&)>;

    void createMediator(DisplayObject& view);
    void removeMediator(DisplayObject& view);

    Context& context_;
    std::unordered_map<std::type_index, Factory> factories_;
    std::unordered_map<const DisplayObject*, std::shared_ptr<MediatorBase>> mediators_;
    Subscriptions watching_;
};

} // namespace korvessa
