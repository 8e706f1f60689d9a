#pragma once

#include "app/view/SnapshotPageView.h"

namespace korvessa {

class SettingsButton;
class SubNavigationView;

/// Signing in to and out of the two networks, the reset, and the privacy policy.
class SettingsPageView final : public SnapshotPageView {
public:
    SettingsPageView();

    /// These relabel the network's row, also in the picture that is sliding in.
    void setFacebookLoggedIn(bool isLoggedIn);
    void setTwitterLoggedIn(bool isLoggedIn);

    /// What "Continue" in the reset's alert does. It must not depend on this page, which the back key can
    /// take away while the alert is up.
    void setResetAction(Action reset) { resetAction_ = std::move(reset); }

private:
    void layOut() override;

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
};

} // namespace korvessa
