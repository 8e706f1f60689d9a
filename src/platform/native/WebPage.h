#pragma once

#include "platform/native/NativeWebView.h"

#include <QWebEnginePage>

namespace korvessa {

/// A browser page that keeps outside content in its place: it goes only to web addresses, opens no
/// windows or dialogs, reads no files and writes nothing to the disk or the log.
class WebPage : public QWebEnginePage {
public:
    /// A browser profile that lasts for as long as the returned pointer, which must outlive its pages.
    static std::shared_ptr<QWebEngineProfile> profileFor(NativeWebView::Profile profile);
    /// Makes `profileFor` start afresh with this profile.
    static void forget(NativeWebView::Profile profile);

    explicit WebPage(QWebEngineProfile& profile);

    /// From the next document on, a drag with the mouse scrolls the page as a finger does, instead of
    /// selecting its text, and the click that ends such a drag follows no link. Further calls do nothing.
    void letMouseDragScroll();

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;

    QStringList chooseFiles(FileSelectionMode, const QStringList&, const QStringList&) override { return {}; }
    void javaScriptAlert(const QUrl&, const QString&) override {}
    bool javaScriptConfirm(const QUrl&, const QString&) override { return false; }
    bool javaScriptPrompt(const QUrl&, const QString&, const QString&, QString*) override { return false; }
    // Console messages name the page's address, which may hold a token.
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int, const QString&) override
    {
    }

private:
    bool mouseDragScrolls_ = false;
};

} // namespace korvessa
