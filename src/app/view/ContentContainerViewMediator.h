/*
 * Declares the mediator that starts the container's transitions; its work is done on registering.
 */
#pragma once

#include "app/view/ContentContainerView.h"
#include "platform/mvc/Mediator.h"

namespace korvessa {

class ContentContainerViewMediator final : public Mediator<ContentContainerView> {
public:
    using Mediator::Mediator;

private:
    void onRegister() override;
};

} // namespace korvessa
