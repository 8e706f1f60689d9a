#pragma once

#include "platform/display/Sprite.h"

namespace korvessa {

/// The button of one of the two Games, red while its Games are listed. It does nothing by itself.
class SportsListingFilterButton : public Sprite {
public:
    /// "on" while its Games are listed, "off" otherwise.
    enum class State { On, Off };
    static QString nameOf(State state) { return state == State::On ? "on" : "off"; }

    /// `filterName` is "Solara" or "Parasolara", shown in capitals.
    SportsListingFilterButton(const QString& filterName, bool isParasolara, State state);

    /// The word of the Games that a tap on the button chooses. The label keeps the word it was made with.
    const QString& filterName() const { return filterName_; }
    void setFilterName(const QString& filterName) { filterName_ = filterName; }
    bool isParasolara() const { return isParasolara_; }
    void setIsParasolara(bool isParasolara) { isParasolara_ = isParasolara; }

    /// Draws the button red for "on" and grey for "off".
    void setState(State state);
    State state() const { return state_; }

private:
    QString filterName_;
    bool isParasolara_;
    State state_ = State::Off;
};

} // namespace korvessa
