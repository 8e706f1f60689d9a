/*
 * Turns a seeded generator into touches, keys, text and pauses, and gives the demo server a hook
 * that spoils some of its answers. A round installs the hook, then repeats one weighted input, one
 * pause and one note of the current state, and at its end lifts the finger and restores the
 * server. Inputs, pauses and the seed of the faults draw on the same generator, so the order of
 * draws matters for repeating a run.
 */
#include "robustness/RandomUser.h"

#include "app/view/components/mainnav/MainNavButtonComponent.h"
#include "platform/io/Settings.h"

#include <array>

namespace korvessa {
namespace {

constexpr int kRequestsPerFault = 8;

DemoServer::FaultHook randomFaults(quint32 seed)
{
    // The generator lives in the hook and advances with each request. One request in eight gets a
    // fault, drawn evenly from the six, so each kind meets about one in 48.
    return [random = QRandomGenerator(seed)](const DemoRequest&) mutable -> std::optional<DemoFault> {
        const std::array faults{
            DemoFault::status(500),
            DemoFault::drop(),
            DemoFault::stall(),
            DemoFault::truncate(),
            DemoFault::garbage(),
            DemoFault::answer(
                R"({"Articles":[null,{"Text":7,"Title":[]}],"Athletes":[{}],"results":[{},3]})")};
        if (random.bounded(kRequestsPerFault) != 0) {
            return std::nullopt;
        }
        return faults.at(random.bounded(static_cast<int>(faults.size())));
    };
}

} // namespace

RandomUser::RandomUser(AppDriver& driver, quint32 seed) : driver_(driver), random_(seed) {}

void RandomUser::play(int inputs)
{
    driver_.server().setFaultHook(randomFaults(random_.generate()));
    for (int input = 0; input < inputs && !testing::Test::HasFatalFailure(); ++input) {
        makeInput();
        pause();
        visited_.insert(driver_.state());
    }
    // An earlier press may still be held down. The faults go before the stalled answers are
    // released, so that whatever the app asks for next is answered properly.
    driver_.release(anywhere());
    driver_.server().clearFaults();
    driver_.server().releaseStalled();
    driver_.server().clearRequests();
}

void RandomUser::makeInput()
{
    static const QStringList texts{"a",       "swim",   "Go team! ", "../..",
                                   "%2F?#&+", "<b>é\"", "🏅",        QString(150, 'w')};
    // The weights must add up to 100, the range of the draw below; with less, some draws would
    // make no input.
    const std::array<std::pair<int, Action>, 12> weightedInputs{{
        {44, [this] { tapSomething(); }},
        {10, [this] { driver_.tap(anywhere()); }},
        {8, [this] { useMenu(); }},
        {9,
         [this] {
             driver_.drag(anywhere(), anywhere(), Duration(20 + below(100)), Duration(below(2) * 150));
         }},
        {6, [this] { driver_.swipe(below(2) * 2 - 1, anywhere().y()); }},
        {6, [this] { driver_.back(); }},
        {5, [this] { driver_.type(texts[below(static_cast<int>(texts.size()))]); }},
        {3, [this] { driver_.turn(); }},
        {3, [this] { driver_.wheel(anywhere(), below(11) - 7); }},
        {2, [this] { driver_.press(anywhere()); }},
        {2, [this] { driver_.move(anywhere()); }},
        {2, [this] { driver_.release(anywhere()); }},
    }};

    // Each weight is taken off until the draw falls below zero: 50 less 44 leaves 6, and 6 less 10
    // is negative, so the second entry runs.
    int pick = below(100);
    for (const auto& [weight, input] : weightedInputs) {
        if ((pick -= weight) < 0) {
            return input();
        }
    }
}

void RandomUser::tapSomething()
{
    std::vector<QPointF> places;
    for (const DisplayObject* object : driver_.visibleObjects()) {
        if (const QRectF area = Driver::inView(*object); !area.isEmpty()) {
            places.push_back(area.center());
        }
    }
    driver_.tap(places[below(static_cast<int>(places.size()))]);
}

void RandomUser::useMenu()
{
    if (driver_.shows("MENU")) {
        driver_.tap("MENU");
        // Waits 0 to 399 ms, so the row may be tapped while the menu is still moving.
        driver_.wait(Duration(below(400)));
    }
    if (const auto rows = driver_.findAll<MainNavButtonComponent>(); !rows.empty()) {
        driver_.tap(rows[below(static_cast<int>(rows.size()))]->stageBounds().center());
    }
}

/// Mostly too short for anything to come to rest.
void RandomUser::pause()
{
    constexpr std::array kLongest{1, 1, 60, 60, 300, 300, 1000, 2500};
    // The first draw picks a limit and the second a time below it: a limit of 1 gives no wait,
    // 2500 up to 2499 ms.
    driver_.wait(Duration(below(kLongest.at(below(kLongest.size())))));
    // Now and then the clock passes the network limit, so that the app's own handling of
    // unanswered requests gets its turn.
    if (driver_.server().stalledCount() > 0 && below(10) == 0) {
        driver_.wait(Settings::current().network.timeout);
    }
}

QPointF RandomUser::anywhere()
{
    // Drawn on its own line because C++ leaves the order of evaluating arguments open, and a
    // swapped order would change the point that a seed gives.
    const int x = below(driver_.stage().stageWidth());
    return QPoint(x, below(driver_.stage().stageHeight()));
}

} // namespace korvessa
