#include "platform/native/WebPage.h"

#include "platform/io/WebAddress.h"
#include "platform/mvc/Singleton.h"

#include <QWebEngineNewWindowRequest>
#include <QWebEngineProfile>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>

#include <map>
#include <utility>

namespace korvessa {
namespace {

struct Profiles : Singleton<Profiles> {
    std::map<NativeWebView::Profile, std::shared_ptr<QWebEngineProfile>> inUse;
};

/// Gives every page a slim scroll bar like the app's own, in place of a desktop's.
QWebEngineScript slimScrollBars()
{
    QWebEngineScript script;
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    script.setSourceCode(R"(
        const sheet = new CSSStyleSheet();
        sheet.replaceSync(`::-webkit-scrollbar { width: 6px; height: 6px }
                           ::-webkit-scrollbar-thumb { background: #4d4e5366; border-radius: 3px }`);
        document.adoptedStyleSheets = [sheet];)");
    return script;
}

/// The engine drags a page's text with the mouse into a selection. This has a mouse drag of more than 5
/// pixels scroll the page instead, and keeps the click that ends such a drag from following a link.
QWebEngineScript mouseDragScrolls()
{
    QWebEngineScript script;
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    script.setSourceCode(R"(
        let last = null;
        let hasMoved = false;
        addEventListener('pointerdown', event => {
            if (event.pointerType === 'mouse' && event.button === 0) {
                last = event.screenY;
                hasMoved = false;
            }
        }, true);
        addEventListener('pointermove', event => {
            if (last === null || (event.buttons & 1) === 0) {
                last = null;
                return;
            }
            if (hasMoved || Math.abs(event.screenY - last) > 5) {
                hasMoved = true;
                scrollBy(0, last - event.screenY);
                last = event.screenY;
            }
        }, true);
        addEventListener('pointerup', () => { last = null; }, true);
        addEventListener('selectstart', event => { if (last !== null) event.preventDefault(); }, true);
        addEventListener('dragstart', event => event.preventDefault(), true);
        addEventListener('click', event => {
            if (hasMoved) {
                event.preventDefault();
                event.stopPropagation();
                hasMoved = false;
            }
        }, true);)");
    return script;
}

} // namespace

std::shared_ptr<QWebEngineProfile> WebPage::profileFor(NativeWebView::Profile profile)
{
    std::shared_ptr<QWebEngineProfile>& shared = Profiles::api().inUse[profile];
    if (!shared) {
        shared = std::make_shared<QWebEngineProfile>(); // nameless, and so off the record
    }
    return shared;
}

void WebPage::forget(NativeWebView::Profile profile)
{
    Profiles::api().inUse.erase(profile);
}

WebPage::WebPage(QWebEngineProfile& profile) : QWebEnginePage(&profile)
{
    settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    settings()->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, false);
    settings()->setFontFamily(QWebEngineSettings::SansSerifFont, "Inter");
    settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
    scripts().insert(slimScrollBars());

    connect(this, &QWebEnginePage::newWindowRequested, this,
            [this](const QWebEngineNewWindowRequest& request) {
                if (request.isUserInitiated() && WebAddress::isWeb(request.requestedUrl().toString())) {
                    load(request.requestedUrl());
                }
            });
}

void WebPage::letMouseDragScroll()
{
    if (!std::exchange(mouseDragScrolls_, true)) {
        scripts().insert(mouseDragScrolls());
    }
}

bool WebPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame)
{
    // A page given as a string arrives as a data address, and frames are often filled that way.
    const bool isInline = url.scheme() == "data" || url.scheme() == "about";
    const bool mayBeInline = !isMainFrame || type == NavigationTypeTyped || type == NavigationTypeBackForward;
    return WebAddress::isWeb(url.toString()) || (isInline && mayBeInline);
}

} // namespace korvessa
