#pragma once

#include "app/view/SignInPageView.h"

namespace korvessa {

class TwitterAuthPageView final : public SignInPageView {
public:
    TwitterAuthPageView();

    /// Says that the sign-in has failed. The page stays until the user leaves it.
    void showAccessError();

private:
    void startSignIn(const std::shared_ptr<NativeWebView>& webView) override;
    void cancelSignIn(NativeWebView& webView) override;
};

} // namespace korvessa
