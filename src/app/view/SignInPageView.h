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
    /// When the page first shows its web view.
    enum class WebViewShown {
        AtOnce,      ///< as soon as the page has slid in
        OnFirstLoad, ///< once the network's first page has loaded in it; the status text shows until then
    };

    explicit SignInPageView(QString network, WebViewShown shown = WebViewShown::AtOnce);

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
    /// Below the bar, across the screen, down to its bottom.
    QRect webViewPlace() const;
    void closeWebView();

    QString network_;
    WebViewShown webViewShown_;
    /// False while the web view waits for its first page, and a turn must not show it.
    bool mayShowWebView_ = false;
    std::shared_ptr<SubNavigationView> bar_;
    std::shared_ptr<TextField> status_;
    std::shared_ptr<NativeWebView> webView_; ///< From the end of the slide in until the exit.
};

} // namespace korvessa
