#pragma once

#include "app/view/SnapshotPageView.h"

namespace korvessa {

class SettingsButton;
class SubNavigationView;

/// Signing in to and out of the two networks, the reset, and the privacy policy.
class SettingsPageView final : public SnapshotPageView {
public:
    SettingsPageView();

    /// The page takes no shared scroller: it answers none, and leaves the one it is handed alone.
    void setMainScroller(QNXScroller*) override {}

    /// Stores the Twitter state only; the Facebook setter that follows puts both to use.
    void setIsTwitterLoggedIn(bool isLoggedIn) { isTwitterLoggedIn_ = isLoggedIn; }
    /// Stores the Facebook state, then builds the page the first time, and later relabels both network rows
    /// from the two states, also in the picture that is sliding in.
    void setIsFacebookLoggedIn(bool isLoggedIn);

    /// A network has signed out: its state is stored, and its row asks the user to log in.
    void onFacebookLoggedOutHandler(bool isLoggedIn);
    void onTwitterLoggedOutHandler(bool isLoggedIn);

    /// What "Continue" in the reset's alert does. It must not depend on this page, which the back key can
    /// take away while the alert is up.
    void setResetAction(Action reset) { resetAction_ = std::move(reset); }

private:
    void layOut() override;

    void buildPage();
    void relabelNetworkRows();
    std::shared_ptr<SettingsButton> addRow(const QString& label, const QString& desc, Action action);
    void signIn(ApplicationStates page);
    void confirmReset();

    std::shared_ptr<SubNavigationView> bar_;
    DisplayObjectPtr phoneTitle_;
    std::vector<std::shared_ptr<SettingsButton>> rows_;
    std::shared_ptr<SettingsButton> facebookRow_;
    std::shared_ptr<SettingsButton> twitterRow_;
    Action resetAction_;
    bool isFacebookLoggedIn_ = false;
    bool isTwitterLoggedIn_ = false;
    /// Set once the first state has built the page; a page that comes back is relabelled, not rebuilt.
    bool isBuilt_ = false;
};

} // namespace korvessa
