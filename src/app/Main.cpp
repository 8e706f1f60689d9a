/*
 * Starts and ends one run of the app, keeping the context's life within that of its root sprite.
 */
#include "app/Main.h"

#include "app/MainContext.h"
#include "platform/display/Stage.h"
#include "platform/text/Fonts.h"

namespace korvessa {

Main::Main(Stage& stage) : root_(stage.add<Sprite>()), context_(std::make_unique<MainContext>(*root_))
{
    // Comes before `startup()`, which already creates views.
    Fonts::registerEmbedded();
    context_->startup();
}

Main::~Main()
{
    // The context holds a reference to the root, so it goes while the root is still on the stage.
    // `singletons_` is declared first and therefore destroyed last, after both.
    context_.reset();
    root_->removeFromParent();
}

} // namespace korvessa
