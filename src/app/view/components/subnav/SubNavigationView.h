#pragma once

#include "app/model/ApplicationStates.h"
#include "app/view/components/BackButton.h"

namespace korvessa {

class FavoriteBtn;
struct NGB;
class SportsDropdown;

/// The bar at the top of a page: a back button, hidden until asked for, a title on tablets, and a row of icon
/// buttons, which on phones sits in a second bar at the bottom. The page fills it, calls `onStageResize`, and
/// puts its content between the bars.
class SubNavigationView : public Sprite {
public:
    explicit SubNavigationView(const QString& title = {});

    /// Plain text, on tablets only. A title that would run under the main menu's tab is set smaller.
    void setTitle(const QString& title);

    void setBackButton(bool isShown) { backButton_->setVisible(isShown); }
    void setBackButtonLabel(const QString& label) { backButton_->setLabel(label); }
    /// The page listens to it; the bar does not.
    BackButton& backButton() const { return *backButton_; }

    void addButton(const DisplayObjectPtr& button);

    /// For a tablet's sport page: a tap on the title opens a list of `ngbs`, and picking one other than the
    /// current raises a bubbling request for its page on the bar.
    void addSportsDropdown(const QList<NGB>& ngbs, const QString& currentNgbId);

    /// The page that the bar serves; none at first. The article page's bar is lower and grey, with its
    /// buttons at the right end; the heights take effect with the next `onStageResize`.
    std::optional<ApplicationStates> state() const { return state_; }
    void setState(ApplicationStates state);

    /// The article page's favourite button, which is kept here but not shown; null on other pages.
    FavoriteBtn* favBtn() const { return favBtn_.get(); }
    void setFavBtn(std::shared_ptr<FavoriteBtn> button) { favBtn_ = std::move(button); }

    /// The height that the bar shows as, which is its top bar's: a phone's bottom bar, the buttons and an
    /// open drop-down are not counted. As of the last layout.
    double displayHeight() const { return topBarHeight_; }

    /// The top and the height of the page's content area, as of the last layout.
    double getViewportY() const { return topBarHeight_; }
    double getViewportHeight() const;

    /// Lays the bar out. On a phone, a bar that has no buttons by then loses its bottom bar for good.
    void onStageResize();

private:
    void drawBars();
    bool isArticleBar() const;
    void layOutForTablet();

    std::shared_ptr<BackButton> backButton_ = add<BackButton>();
    std::shared_ptr<TextField> title_;
    std::shared_ptr<Sprite> buttons_ = add<Sprite>();
    std::shared_ptr<FavoriteBtn> favBtn_;
    std::shared_ptr<Sprite> dropdownOpener_;
    std::shared_ptr<SportsDropdown> dropdown_;
    std::optional<ApplicationStates> state_;
    double topBarHeight_;
    double bottomBarHeight_;
};

} // namespace korvessa
