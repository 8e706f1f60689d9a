#include "platform/native/NativeWebView.h"

#include "platform/display/Stage.h"
#include "platform/events/Activity.h"
#include "platform/io/Settings.h"
#include "platform/io/WebAddress.h"
#include "platform/motion/Clock.h"
#include "platform/native/NativeWidget.h"
#include "platform/native/WebPage.h"

#include <QTimer>
#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNavigationRequest>
#include <QWebEngineView>

#include <list>

namespace korvessa {

/// The engine's view and page. Their signals may come from inside any call, so it only takes note of
/// them and leaves the telling to `NativeWebView::report`.
class NativeWebView::Browser {
public:
    explicit Browser(NativeWebView& owner)
        : owner_(owner), profile_(WebPage::profileFor(owner.profile_)), page_(*profile_)
    {
        view_->setPage(&page_);
        if (owner.mouseDragScrolls_) {
            page_.letMouseDragScroll();
        }
        view_->setContextMenuPolicy(Qt::NoContextMenu);
        view_.place(owner.shownArea());

        QObject::connect(
            &page_, &WebPage::loadingChanged, &connections_,
            [this](const QWebEngineLoadingInfo& info) { onLoadingChanged(info.status(), info.url()); });
        QObject::connect(&page_, &WebPage::loadProgress, &connections_, [this] {
            if (timeOut_.isActive()) {
                startTimeOut();
            }
            zoomToDensity();
        });
        QObject::connect(&page_, &WebPage::urlChanged, &connections_, [this] {
            zoomToDensity();
            reportLocation();
        });
        QObject::connect(&page_, &WebPage::navigationRequested, &connections_,
                         [this](const QWebEngineNavigationRequest& request) { onNavigation(request); });
        // The engine ends no load of a page whose process has gone.
        QObject::connect(&page_, &WebPage::renderProcessTerminated, &connections_, [this] {
            isEngineLoading_ = false;
            if (!startPendingLoad()) {
                endLoad(NativeWebViewEvent::FAILED);
            }
        });
    }

    ~Browser() { page_.disconnect(&connections_); }

    WebPage& page() { return page_; }
    NativeWidget<QWebEngineView>& view() { return view_; }

    void beginLoad(const QString& what)
    {
        loadingWhat_ = what;
        loading_.emplace("page load of " + what);
        if (isFirstLoad_) {
            startTimeOut();
        }
    }

    /// Calls `start` now or, while the engine is still busy with another load, stops that one and calls
    /// `start` once the engine has ended it: the engine can drop a load that is asked for in the middle
    /// of another, and then tells of neither. The load that gives way reports nothing.
    void load(const QString& what, std::function<void()> start)
    {
        beginLoad(what);
        if (!isEngineLoading_) {
            start();
            return;
        }
        pendingLoad_ = std::move(start);
        page_.triggerAction(WebPage::Stop);
    }

    void evaluate(const QString& script, std::function<void(const QString&)> answer)
    {
        const auto busy = scripts_.emplace(scripts_.end(), "script on " + Activity::nameOf(page_.url()));
        // A page that is being destroyed still answers, with nothing.
        page_.runJavaScript(
            script, [this, alive = QPointer(&connections_), busy, answer](const QVariant& result) {
                if (alive) {
                    scripts_.erase(busy);
                    owner_.own(Clock::soon([answer, text = result.toString()] { answer(text); }));
                }
            });
    }

private:
    void onLoadingChanged(QWebEngineLoadingInfo::LoadStatus status, const QUrl& address)
    {
        isEngineLoading_ = status == QWebEngineLoadingInfo::LoadStartedStatus;
        if (!isEngineLoading_ && startPendingLoad()) {
            return;
        }
        switch (status) {
        case QWebEngineLoadingInfo::LoadStartedStatus:
            // The load that the app has asked for keeps its name; one that the page starts takes its address.
            beginLoad(loading_ ? loadingWhat_ : Activity::nameOf(address));
            break;
        case QWebEngineLoadingInfo::LoadSucceededStatus:
            endLoad(NativeWebViewEvent::COMPLETE);
            break;
        case QWebEngineLoadingInfo::LoadFailedStatus:
            endLoad(NativeWebViewEvent::FAILED);
            break;
        case QWebEngineLoadingInfo::LoadStoppedStatus:
            // Another load takes over, or the time-out reports that none did.
            loading_.reset();
            break;
        }
    }

    /// Starts the load that waits, if there is one, from the event loop rather than from inside the engine.
    bool startPendingLoad()
    {
        if (!pendingLoad_) {
            return false;
        }
        QTimer::singleShot(0, &connections_, std::exchange(pendingLoad_, nullptr));
        return true;
    }

    /// A form that is posted to the address already shown changes the page but not the address.
    void onNavigation(const QWebEngineNavigationRequest& request)
    {
        if (request.isMainFrame() &&
            request.navigationType() != QWebEngineNavigationRequest::TypedNavigation) {
            isRevisiting_ = request.url() == page_.url();
        }
    }

    /// The engine forgets the zoom with each new document, which shows long before its load ends.
    void zoomToDensity() { page_.setZoomFactor(owner_.stage_->device().dpi / kStandardDpi); }

    void reportLocation()
    {
        isRevisiting_ = false;
        owner_.report(NativeWebViewEvent::LOCATION_CHANGE, page_.url());
    }

    void endLoad(NativeWebViewEvent::Type outcome)
    {
        isFirstLoad_ = false;
        timeOut_.cancel();
        loading_.reset();
        zoomToDensity();
        if (isRevisiting_) {
            reportLocation();
        }
        owner_.report(outcome, page_.url());
    }

    void startTimeOut()
    {
        timeOut_ = Clock::after(Settings::current().network.timeout, [this] {
            page_.triggerAction(WebPage::Stop);
            endLoad(NativeWebViewEvent::FAILED);
        });
    }

    /// The density at which one CSS pixel is one screen pixel.
    static constexpr double kStandardDpi = 160;

    NativeWebView& owner_;
    std::shared_ptr<QWebEngineProfile> profile_;
    WebPage page_;
    NativeWidget<QWebEngineView> view_;
    std::optional<Activity> loading_;
    QString loadingWhat_;
    std::list<Activity> scripts_;
    Subscription timeOut_;
    /// The load that waits for the engine to end the one before it.
    std::function<void()> pendingLoad_;
    bool isEngineLoading_ = false;
    bool isFirstLoad_ = true;
    bool isRevisiting_ = false;
    QObject connections_;
};

NativeWebView::NativeWebView(Stage& stage, Profile profile) : stage_(&stage), profile_(profile) {}

NativeWebView::~NativeWebView() = default;

void NativeWebView::clearSignInCookies()
{
    WebPage::forget(Profile::SignIn);
}

void NativeWebView::setViewPort(const QRect& viewPort)
{
    viewPort_ = viewPort;
    if (browser_) {
        browser_->view().place(shownArea());
    }
}

void NativeWebView::setCovered(bool isCovered)
{
    isCovered_ = isCovered;
    setViewPort(viewPort_);
}

void NativeWebView::letMouseDragScroll()
{
    mouseDragScrolls_ = true;
    if (browser_) {
        browser_->page().letMouseDragScroll();
    }
}

void NativeWebView::loadURL(const QUrl& url)
{
    if (!WebAddress::isWeb(url.toString())) {
        report(NativeWebViewEvent::FAILED, url);
    } else if (browser() != nullptr) {
        browser_->load(Activity::nameOf(url), [&page = browser_->page(), url] { page.load(url); });
    }
}

void NativeWebView::loadString(const QString& html)
{
    if (browser() != nullptr) {
        browser_->load("an HTML text", [&page = browser_->page(), html] { page.setHtml(html); });
    }
}

void NativeWebView::runScript(const QString& script)
{
    if (browser() != nullptr) {
        browser_->evaluate(script, [](const QString&) {});
    }
}

void NativeWebView::readTitle(std::function<void(const QString&)> answer)
{
    // The engine's own notion of the title is cut short.
    if (browser() != nullptr) {
        browser_->evaluate("document.title", std::move(answer));
    }
}

QUrl NativeWebView::location() const
{
    return browser_ ? browser_->page().url() : QUrl();
}

bool NativeWebView::isHistoryBackEnabled() const
{
    return browser_ && browser_->page().history()->canGoBack();
}

void NativeWebView::historyBack()
{
    if (isHistoryBackEnabled()) {
        browser_->page().history()->back();
    }
}

QImage NativeWebView::capture() const
{
    return browser_ ? browser_->view().capture(Qt::white) : QImage();
}

void NativeWebView::dispose()
{
    stage_ = nullptr;
    browser_.reset();
    cancelOwned();
}

NativeWebView::Browser* NativeWebView::browser()
{
    if (!browser_ && stage_ != nullptr) {
        browser_ = std::make_unique<Browser>(*this);
    }
    return browser_.get();
}

void NativeWebView::report(NativeWebViewEvent::Type type, const QUrl& location)
{
    if (stage_ != nullptr) {
        own(Clock::soon([this, type, location] { dispatch(NativeWebViewEvent(type, location)); }));
    }
}

} // namespace korvessa
