#pragma once

#include "platform/display/Sprite.h"

namespace korvessa {

/// The button of one of the two Games, red while its Games are listed. It does nothing by itself.
class SportsListingFilterButton : public Sprite {
public:
    explicit SportsListingFilterButton(bool isParasolara);

    /// "Solara" or "Parasolara".
    static QString filterName(bool isParasolara) { return isParasolara ? "Parasolara" : "Solara"; }

    bool isOn() const { return isOn_; }
    void setOn(bool isOn);

private:
    bool isOn_ = false;
};

} // namespace korvessa
