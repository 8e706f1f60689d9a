#pragma once

#include "platform/display/Sprite.h"

namespace korvessa {

/// The landing page's title block: the heading, a rule, and "DAY 12 * SPORT" scaled to the rule's width.
class LandingPageTitle : public Sprite {
public:
    LandingPageTitle(const QString& day, const QString& sportName);
};

} // namespace korvessa
