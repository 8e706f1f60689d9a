#pragma once

#include "platform/mvc/Singleton.h"

namespace korvessa {

class MainContext;
class Sprite;
class Stage;

/// One run of the app on a stage. It starts when it is made; its end takes the app off the stage and destroys
/// the single instances.
class Main {
public:
    explicit Main(Stage& stage);
    ~Main();

    MainContext& context() { return *context_; }

private:
    SingletonScope singletons_;
    std::shared_ptr<Sprite> root_;
    std::unique_ptr<MainContext> context_;
};

} // namespace korvessa
