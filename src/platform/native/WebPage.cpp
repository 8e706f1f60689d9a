#include "platform/native/WebPage.h"

#include "platform/io/WebAddress.h"
#include "platform/mvc/Singleton.h"

#include <QWebEngineNewWindowRequest>
#include <QWebEngineProfile>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>

#include <map>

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

bool WebPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame)
{
    // A page given as a string arrives as a data address, and frames are often filled that way.
    const bool isInline = url.scheme() == "data" || url.scheme() == "about";
    const bool mayBeInline = !isMainFrame || type == NavigationTypeTyped || type == NavigationTypeBackForward;
    return WebAddress::isWeb(url.toString()) || (isInline && mayBeInline);
}

} // namespace korvessa
