/*
 * Declares the bus-aware service that turns a packaged file into the shared style sheet.
 */
#pragma once

#include "app/service/ICSSService.h"
#include "platform/mvc/Actor.h"

namespace korvessa {

class CSSService final : public Actor, public ICSSService {
public:
    using Actor::Actor;

    void loadCSS(const QString& path) override;
};

} // namespace korvessa
