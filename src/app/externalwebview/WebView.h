#pragma once

#include "app/externalwebview/WebOverlay.h"

namespace korvessa {

/// Shows a web page over the whole app: `root.add<WebView>(stage)->load(url)`.
/// While it is open it takes every key, to go back in the page's history or, with none left, to close.
class WebView : public WebOverlay {
public:
    explicit WebView(Stage& stage) : WebOverlay(stage) {}

    /// To be called once, on the stage. Raises `SHOW_PRELOADER` on itself, and `HIDE_PRELOADER` when the
    /// first page has loaded or failed, or the overlay closes before that. An address that is not http or
    /// https fails.
    void load(const QString& url);

private:
    void close() override;
    void onKey();
    void endLoading();

    /// Listens for the first page's outcome; the preloader is up for as long as it does.
    Subscriptions loading_;
};

} // namespace korvessa
