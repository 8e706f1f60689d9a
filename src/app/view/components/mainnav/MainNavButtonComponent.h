#pragma once

#include "app/model/ApplicationStates.h"
#include "platform/display/Sprite.h"

#include <optional>

namespace korvessa {

class MainNavButtonDivider;

/// One row of the main menu's drawer: an icon and a label on white, scaled for the screen's density and
/// drawn once into a bitmap. A row with a divider shows it along its bottom edge.
class MainNavButtonComponent : public Sprite {
public:
    static constexpr double kWidth = 268; ///< dp

    MainNavButtonComponent(const QString& label, const QString& iconSymbol,
                           std::shared_ptr<MainNavButtonDivider> divider = nullptr);

    /// The page that the row asks for; none for the row that quits the app, the menu's "EXIT".
    std::optional<ApplicationStates> state() const { return state_; }
    void setState(std::optional<ApplicationStates> state) { state_ = state; }

    /// Whether the row's page request raises the preloader.
    bool hasPreloader() const { return hasPreloader_; }
    void setHasPreloader(bool hasPreloader) { hasPreloader_ = hasPreloader; }

private:
    std::optional<ApplicationStates> state_;
    bool hasPreloader_ = true;
};

} // namespace korvessa
