#pragma once

#include "app/controller/events/NavigationEvent.h"
#include "platform/display/Sprite.h"

namespace korvessa {

class ILandingPageModel;
class MainNavButtonComponent;
class MenuTab;

/// The main menu, which lies above the pages for the life of the app: a tab that opens a drawer of rows at
/// the right edge. It also turns the back key into back requests, even on the pages that hide it.
///
/// It raises `REQUEST_PAGE`, `EXIT`, `LOAD_WEB_VIEW` and `TRACK` on itself. A row's page request waits until
/// the drawer has closed.
class NavigationView : public Sprite {
public:
    NavigationView();

    /// Tells the menu which day the landing page shows. Without one, the menu takes the landing page to show
    /// today.
    const std::shared_ptr<const ILandingPageModel>& landingPageModel() const { return landingPageModel_; }
    void setLandingPageModel(std::shared_ptr<const ILandingPageModel> model)
    {
        landingPageModel_ = std::move(model);
    }

    /// The page that the menu takes as current: the landing page at first, then the page that is on its way
    /// in, or the one that a row has just asked for. `setTabPosition` puts it to use.
    ApplicationStates requestedState() const { return requestedState_; }
    void setRequestedState(ApplicationStates state) { requestedState_ = state; }
    /// How the page that was last made ready came; none before the first.
    std::optional<NavigationTransitionTypes> requestedTransition() const { return requestedTransition_; }
    void setRequestedTransition(std::optional<NavigationTransitionTypes> transition)
    {
        requestedTransition_ = transition;
    }

    /// Takes on the look for the requested state: visibility, the tab's place and the strip's colour.
    void setTabPosition();
    /// Lays the menu out for the screen as it is now.
    void setPosition();

private:
    void addRows();
    void choose(const MainNavButtonComponent& row);
    void choosePage(ApplicationStates state, bool hasPreloader);
    bool landingPageShowsToday() const;

    void toggleDrawer();
    bool awaitsClosing() const;
    void openDrawer();
    void closeDrawer();
    void onDrawerClosed();
    void onKey(KeyEvent& event);

    std::shared_ptr<Sprite> overlay_ = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> drawer_ = std::make_shared<Sprite>();
    std::shared_ptr<Shape> topStrip_ = add<Shape>();
    std::shared_ptr<MenuTab> tab_;
    QColor stripColor_;

    std::shared_ptr<const ILandingPageModel> landingPageModel_;
    ApplicationStates requestedState_ = ApplicationStates::LANDING;
    std::optional<NavigationTransitionTypes> requestedTransition_;
    std::optional<PageRequest> pendingRequest_;
    Subscription sliding_;
    Subscription keys_;
};

} // namespace korvessa
