#pragma once

#include "app/view/SnapshotPageView.h"

namespace korvessa {

class NativeWebView;
class SubNavigationView;
class TextField;

/// The page on which the user signs in to a social network: a bar with a "CANCEL" button and, below it, a
/// web view over a status text. The sign-in starts when the page has slid in, and ends when it leaves.
class SignInPageView : public SnapshotPageView {
public:
    /// The page takes no shared scroller: it answers none, and leaves the one it is handed alone.
    void setMainScroller(QNXScroller*) override {}

    /// Asks for the previous page. Further calls, and calls while the page leaves, do nothing.
    void exit();

protected:
    explicit SignInPageView(QString network);

    /// Raises the network's `LOG_IN`.
    virtual void startSignIn(const std::shared_ptr<NativeWebView>& webView) = 0;
    /// Dispatches the network's `CANCEL` on the view. The sign-in may be over already.
    virtual void cancelSignIn(NativeWebView& webView) = 0;

    void setStatus(const QString& text);

private:
    void build() override;
    void layOut() override;
    void didEnter() override;
    void willLeave() override;

    void placeWebView();
    void closeWebView();

    QString network_;
    std::shared_ptr<SubNavigationView> bar_;
    std::shared_ptr<TextField> status_;
    std::shared_ptr<NativeWebView> webView_; ///< From the end of the slide in until the exit.
};

} // namespace korvessa
