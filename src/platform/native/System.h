#pragma once

#include <QString>

#include <functional>
#include <memory>

class QApplication;

namespace korvessa {

/// The process's connection to the window system, and its event loop. Make one before any window.
class System {
public:
    System(int& argc, char** argv);
    ~System();

    /// Runs the event loop until `exit`, or until the window is closed.
    int run();

    /// Ends the event loop.
    static void exit();

    /// Hands an address to the system's browser or player.
    static void openAddress(const QString& address);
    /// Sends those addresses to `opener` instead, until an empty one is set.
    static void setAddressOpener(std::function<void(const QString&)> opener);

private:
    std::unique_ptr<QApplication> application_;
};

} // namespace korvessa
