#pragma once

#include "app/controller/events/NavigationEvent.h"
#include "platform/display/Sprite.h"

namespace korvessa {

class ILandingPageModel;
class MenuTab;

/// The main menu, which lies above the pages for the life of the app: a tab that opens a drawer of rows at
/// the right edge. It also turns the back key into back requests, even on the pages that hide it.
///
/// It raises `REQUEST_PAGE`, `EXIT`, `LOAD_WEB_VIEW` and `TRACK` on itself. A row's page request waits until
/// the drawer has closed.
class NavigationView : public Sprite {
public:
    NavigationView();

    /// Tells the menu which day the landing page shows. The model must outlive the menu's use.
    void setLandingPageModel(const ILandingPageModel& model) { landingPageModel_ = &model; }

    /// The page that is on its way in, and how it comes. `setTabPosition` puts them to use.
    void setRequestedState(ApplicationStates state) { requestedState_ = state; }
    void setRequestedTransition(NavigationTransitionTypes transition) { requestedTransition_ = transition; }

    /// Takes on the look for the requested state: visibility, the tab's place and the strip's colour.
    void setTabPosition();
    /// Lays the menu out for the screen as it is now.
    void setPosition();

private:
    struct Row;

    void addRows();
    void choose(const Row& row);
    void choosePage(ApplicationStates state, bool hasPreloader);
    bool landingPageShowsToday() const;

    void toggleDrawer();
    void openDrawer();
    void closeDrawer();
    void onDrawerClosed();
    void onKey(KeyEvent& event);

    std::shared_ptr<Sprite> overlay_ = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> drawer_ = std::make_shared<Sprite>();
    std::shared_ptr<Shape> topStrip_ = add<Shape>();
    std::shared_ptr<MenuTab> tab_;
    QColor stripColor_;

    const ILandingPageModel* landingPageModel_ = nullptr;
    ApplicationStates requestedState_ = ApplicationStates::LANDING;
    std::optional<NavigationTransitionTypes> requestedTransition_;
    std::optional<PageRequest> pendingRequest_;
    Subscription sliding_;
    Subscription keys_;
};

} // namespace korvessa
