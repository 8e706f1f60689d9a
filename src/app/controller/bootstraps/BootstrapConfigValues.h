#pragma once

namespace korvessa {

class Injector;

/// Maps the built-in values, with the hosts and credentials of the settings.
struct BootstrapConfigValues {
    explicit BootstrapConfigValues(Injector& injector);
};

} // namespace korvessa
