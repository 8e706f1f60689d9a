#pragma once

#include "app/externalwebview/WebOverlay.h"

namespace korvessa {

/// Shows a web page over the whole app. Its host makes it with the stage, sets `url` and the back button,
/// adds it on top, and calls `setStage` and then `load`, once each. While it is open it takes every key, to
/// go back in the page's history or, with none left, to close.
class WebView : public WebOverlay {
public:
    /// A drag with the mouse scrolls the pages, as a finger does, and selects no text.
    explicit WebView(Stage& stage) : WebOverlay(stage) { nativeView().letMouseDragScroll(); }

    const QString& url() const { return url_; }
    void setUrl(const QString& url) { url_ = url; }

    /// On the stage: draws the backdrop over the header and the view port, shows the close button in the
    /// header, `headerHeight` high at `x`, and starts taking keys. The page shows in (x, header height,
    /// width, height) once its first load is over.
    void setStage(int x, int headerHeight, int width, int height);

    /// Raises `SHOW_PRELOADER` on itself and loads `url`; `HIDE_PRELOADER` follows when the first page has
    /// loaded or failed, or the overlay closes before that. An address that is not http or https fails.
    void load();

private:
    void close() override;
    void onKey();
    void endLoading();

    QString url_;
    /// Listens for the first page's outcome; the preloader is up for as long as it does.
    Subscriptions loading_;
};

} // namespace korvessa
