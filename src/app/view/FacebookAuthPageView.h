/*
 * A sign-in page that supplies only its title and how a Facebook login starts and stops.
 */
#pragma once

#include "app/view/SignInPageView.h"

namespace korvessa {

class FacebookAuthPageView final : public SignInPageView {
public:
    FacebookAuthPageView();

private:
    void startSignIn(const std::shared_ptr<NativeWebView>& webView) override;
    void cancelSignIn(NativeWebView& webView) override;
};

} // namespace korvessa
