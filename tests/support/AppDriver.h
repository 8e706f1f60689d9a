#pragma once

#include "app/MainContext.h"
#include "app/controller/events/NavigationEvent.h"
#include "demo/DemoServer.h"
#include "support/Driver.h"
#include "support/TemporaryStorage.h"

#include <deque>

namespace korvessa {

class IApplicationStateModel;
class Main;
class NativeWebView;
class PageView;

/// The networks on which the demo's user is signed in.
struct SignIns {
    bool twitter = false;
    bool facebook = false;
};

/// Drives the whole app against a demo server of its own, with empty storage.
class AppDriver : public Driver {
public:
    static constexpr int kFewAthletes = 300;

    explicit AppDriver(const QString& device = "tablet", bool landscape = false, int athletes = kFewAthletes);
    /// With the demo server's content set up so.
    AppDriver(const QString& device, bool landscape, const DemoOptions& content);
    ~AppDriver() override;

    DemoServer& server() { return server_; }

    /// Starts the app, after ending the run before, and returns with the splash page showing.
    void start();
    /// Starts it, and settles on the first page.
    void launch();
    /// The same, with these sign-ins left by an earlier run: `launchSignedIn({.twitter = true})`.
    void launchSignedIn(SignIns networks = {.twitter = true, .facebook = true});

    /// Waits until nothing has been under way for a moment: no start-up, no page request, no preloader.
    /// An alert that waits for an answer does not count.
    void settle();
    bool isBusy();

    /// Opens the main menu, presses a row and settles.
    void chooseFromMenu(const QString& row);
    /// Requests a page on the bus and settles: a short cut to where a test begins.
    void open(PageRequest request);
    /// Touches the button with this id where it is on the screen, and waits until the web page has moved on.
    void tapInWebPage(NativeWebView& view, const QString& id);

    MainContext& context();
    template <class Key>
    Key& get()
    {
        return context().injector().get<Key>();
    }

    IApplicationStateModel& model();
    /// The page on screen, or sliding in.
    PageView& page();
    /// The name of that page's state.
    QString state();

    /// The events of one type that reach the bus from now on; the list lives as long as the driver.
    template <class E>
    const std::deque<E>& record(EventType<E> type)
    {
        const auto heard = std::make_shared<std::deque<E>>();
        recordings_ += context().bus().on(type, [heard](const E& event) { heard->push_back(event); });
        recorded_.push_back(heard);
        return *heard;
    }

    /// The page-view names that the collector has received, in order, each from its state on.
    QStringList pageViews();
    /// The addresses that the app has handed to the system.
    const QStringList& openedAddresses() const { return openedAddresses_; }

private:
    int stalledActivities() const override;

    TemporaryStorage storage_;
    DemoServer server_;
    QStringList openedAddresses_;
    std::vector<std::shared_ptr<void>> recorded_;
    Subscriptions recordings_;
    std::unique_ptr<Main> app_;
};

} // namespace korvessa
