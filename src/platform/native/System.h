#pragma once

#include <QString>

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

private:
    std::unique_ptr<QApplication> application_;
};

} // namespace korvessa
