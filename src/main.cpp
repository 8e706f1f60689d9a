/*
 * Starts the program: reads the command line, applies the settings and the storage directory, then
 * opens the window and runs the event loop. The settings and the directory are set before run()
 * builds the window and Main, so that both start with them in place. Bad options or settings end
 * the program with status 2 before a window exists.
 */
#include "app/Main.h"

#include "platform/io/Files.h"
#include "platform/io/Settings.h"
#include "platform/native/CommandLine.h"
#include "platform/native/StageWindow.h"
#include "platform/native/System.h"

#include <QGuiApplication>

#include <iostream>

namespace {

using namespace korvessa;

constexpr int kBadUsage = 2;

int run(const CommandLine& options, char** argv)
{
    QGuiApplication::setApplicationName("korvessa");
    QGuiApplication::setApplicationDisplayName("Korvessa");
    QGuiApplication::setDesktopFileName("korvessa");
    // The options have been read; none of them is meant for Qt.
    int argc = 1;
    System system(argc, argv);

    const auto window = options.device ? std::make_unique<StageWindow>(*options.device, options.isLandscape)
                                       : std::make_unique<StageWindow>();
    // The locals are destroyed in reverse order: the app goes before the window whose stage it was
    // given, and the system goes last.
    const Main app(window->stage());
    window->show();
    return system.run();
}

// The message goes to the error stream, so it does not mix with help or version text on the
// standard output.
int refuse(const std::exception& fault)
{
    std::cerr << "korvessa: " << fault.what() << '\n';
    return kBadUsage;
}

} // namespace

int main(int argc, char** argv)
{
    CommandLine options;
    try {
        options = CommandLine::parse(QStringList(argv, argv + argc));
        if (options.settingsFile) {
            Settings::setCurrent(Settings::fromFile(*options.settingsFile));
        }
    } catch (const UsageError& fault) {
        return refuse(fault);
    } catch (const SettingsError& fault) {
        return refuse(fault);
    }

    // Help wins when both are asked for. The settings file has been read by now, so a fault in it
    // is reported even then.
    if (options.wantsHelp || options.wantsVersion) {
        std::cout << (options.wantsHelp ? CommandLine::helpText().toStdString()
                                        : "korvessa " KORVESSA_VERSION)
                  << '\n';
        return 0;
    }
    Files::setStorageDirectory(options.storageDirectory.value_or(QString()));
    return run(options, argv);
}
