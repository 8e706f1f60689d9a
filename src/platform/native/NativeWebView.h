#pragma once

#include "platform/events/Owner.h"

#include <QImage>
#include <QRect>
#include <QUrl>

#include <functional>
#include <memory>

namespace korvessa {

class Stage;

/// What a `NativeWebView` reports, always from the event loop and never from inside a call to it.
struct NativeWebViewEvent : EventOf<NativeWebViewEvent> {
    /// A page has loaded.
    static constexpr Type COMPLETE{"complete"};
    /// A page could not be loaded, or the first one made no progress for the time-out.
    static constexpr Type FAILED{"failed"};
    /// The view has moved to `location`, by a load, a link, a form or a redirect.
    static constexpr Type LOCATION_CHANGE{"locationChange"};

    NativeWebViewEvent(Type type, QUrl url) : EventOf(type), location(std::move(url)) {}

    QUrl location;
};

/// A real browser view. It is no display object: it stands in a rectangle of the stage, above
/// everything drawn there. Pages get no local files and no windows of their own; Escape goes to the
/// stage as the back key. The browser engine starts with the first page that any view loads.
///
/// A listener may dispose of the view or destroy it. After `dispose()` every call does nothing.
class NativeWebView : public EventDispatcher, private Owner {
public:
    /// Views of one profile share cookies, for this run only; views of different profiles share nothing.
    enum class Profile { Content, SignIn };

    /// The view starts hidden.
    explicit NativeWebView(Stage& stage, Profile profile = Profile::Content);
    ~NativeWebView() override;

    /// Later views of the `SignIn` profile know nothing of who has signed in so far.
    static void clearSignInCookies();

    /// Where the view shows, in stage coordinates. An empty rectangle hides it.
    QRect viewPort() const { return viewPort_; }
    void setViewPort(const QRect& viewPort);
    /// A covered view is hidden, whatever its view port, so that what is drawn there can be seen and touched.
    void setCovered(bool isCovered);

    /// From the next page on, a drag with the mouse scrolls the page as a finger does, selects no text, and
    /// the click that ends it follows no link.
    void letMouseDragScroll();

    /// An address that is not http or https is not loaded and reports `FAILED`.
    void loadURL(const QUrl& url);
    void loadString(const QString& html);

    /// Runs JavaScript in the current page. Scripts and `readTitle` run in the order of the calls.
    void runScript(const QString& script);

    /// Answers later with the page's whole title, however long; never after `dispose()`.
    void readTitle(std::function<void(const QString&)> answer);

    QUrl location() const;
    bool isHistoryBackEnabled() const;
    void historyBack();

    /// What the view port shows, on white; a null image while the view is hidden.
    QImage capture() const;

    /// Ends the page, with whatever it plays or loads, and takes the view off the screen.
    void dispose();

private:
    class Browser;

    /// The browser, made on first use; null once the view is disposed of.
    Browser* browser();
    QRect shownArea() const { return isCovered_ ? QRect() : viewPort_; }
    void report(NativeWebViewEvent::Type type, const QUrl& location);

    Stage* stage_;
    Profile profile_;
    QRect viewPort_;
    bool isCovered_ = false;
    bool mouseDragScrolls_ = false;
    std::unique_ptr<Browser> browser_;
};

} // namespace korvessa
