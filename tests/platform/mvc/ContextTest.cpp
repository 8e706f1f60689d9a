/*
 * Sends orders through a context and reads from a shared journal which commands and mediators
 * acted on them. An order dispatched on a view reaches the bus if a mediator relays it, and the
 * bus starts the mapped command. The command finishes one second later on the clock, so the tests
 * advance time before they read the last entries.
 */
#include "platform/mvc/Command.h"
#include "platform/mvc/Mediator.h"
#include "support/Driver.h"

namespace korvessa {
namespace {

using testing::ElementsAre;

struct Order : EventOf<Order> {
    static constexpr Type PLACED{"PLACED"};
    static constexpr Type SERVED{"SERVED"};

    explicit Order(Type type, QString what = {}) : EventOf(type), dish(std::move(what)) {}

    QString dish;
};

struct Journal : QStringList {};

class CookCommand : public Command {
public:
    using Command::Command;

    void execute(const Order& order)
    {
        // Keeps the command alive after execute returns, since the timer it owns would otherwise
        // end with it.
        detain();
        // The dish is copied because the order may be gone when the timer rings. The command still
        // uses itself after release, so letting go must not destroy it on the spot.
        own(Clock::after(1s, [this, dish = order.dish] {
            release();
            get<Journal>() << "cooked " + dish;
        }));
    }
};

class Table : public Sprite {};

class TableMediator : public Mediator<Table> {
    using Mediator::Mediator;

    void onRegister() override
    {
        relay(Order::PLACED, Phase::Capture);
        onBus(Order::SERVED, [this] { get<Journal>() << "served"; });
    }

    void onRemove() override
    {
        // The journal is expected to hold "served" once, from the test's own dispatch, so this one
        // must not reach the listener that onRegister added.
        dispatch(Order(Order::SERVED));
        get<Journal>() << "left";
    }
};

TEST(Context, ADetainedCommandLivesUntilItLetsGoAndAOneShotMappingRunsOnce)
{
    ManualClock clock(testMoment());
    Context context;
    context.injector().mapSingleton<Journal>();
    context.commandMap().mapOnce<CookCommand>(Order::PLACED);

    context.bus().dispatch(Order(Order::PLACED, "soup"));
    // The mapping was used up by the soup, so the bread starts no command and the detained count
    // stays at 1.
    context.bus().dispatch(Order(Order::PLACED, "bread"));
    EXPECT_EQ(context.commandMap().detainedCount(), 1U);
    clock.advance(1s);

    EXPECT_THAT(context.injector().get<Journal>(), ElementsAre("cooked soup"));
    EXPECT_EQ(context.commandMap().detainedCount(), 0U);

    context.injector().unmap<Journal>();
    EXPECT_THROW(context.injector().get<Journal>(), std::logic_error);
}

/// Relays what the table relays.
class Tray : public Sprite {};

class TrayMediator : public Mediator<Tray> {
    using Mediator::Mediator;

    void onRegister() override { relay(Order::PLACED, Phase::Capture); }
};

TEST(Context, AMediatorServesItsViewOnlyWhileThatIsOnTheStage)
{
    Driver driver;
    Context context;
    context.injector().mapSingleton<Journal>();
    context.commandMap().map<CookCommand>(Order::PLACED);
    context.mediatorMap().watch(driver.stage());
    context.mediatorMap().map<Table, TableMediator>();
    context.mediatorMap().map<Tray, TrayMediator>();
    const auto room = std::make_shared<Sprite>();
    // The table and the tray both relay the order, which reaches the bus once.
    const auto guest = room->add<Table>()->add<Tray>()->add<Sprite>();

    // The room is not on the stage yet, so no mediator is there to relay this order.
    guest->dispatch(Order(Order::PLACED, "too early"));
    driver.stage().addChild(room);
    guest->dispatch(Order(Order::PLACED, "soup"));
    context.bus().dispatch(Order(Order::SERVED));
    // Ends both mediators but not the command that is already cooking, which is why "cooked soup"
    // comes after "left".
    room->removeFromParent();
    guest->dispatch(Order(Order::PLACED, "too late"));
    driver.wait(1s);

    EXPECT_THAT(context.injector().get<Journal>(), ElementsAre("served", "left", "cooked soup"));
}

} // namespace
} // namespace korvessa
