/*
 * Turns the program's arguments into options in one pass, and throws at the first thing that it
 * cannot follow. The parser checks the syntax; empty values and device names are checked here
 * afterwards.
 */
#include "platform/native/CommandLine.h"

#include <QCommandLineParser>

namespace korvessa {

CommandLine CommandLine::parse(const QStringList& arguments)
{
    QCommandLineParser parser;
    for (const char* flag : {"help", "version", "landscape"}) {
        parser.addOption(QCommandLineOption(flag));
    }
    for (const char* option : {"settings", "storage", "device"}) {
        // Naming the value is what makes the option take one, as in `--device phone` or
        // `--device=phone`.
        parser.addOption({option, {}, "value"});
    }
    // `parse` returns false on an error, where `process` would print it and end the program.
    if (!parser.parse(arguments)) {
        throw UsageError(parser.errorText());
    }
    if (!parser.positionalArguments().isEmpty()) {
        throw UsageError("Unexpected argument '" + parser.positionalArguments().first() + "'.");
    }

    // An option that was not given yields nothing, while `--storage=` counts as given and throws
    // for its empty value.
    const auto valueOf = [&](const QString& option) -> std::optional<QString> {
        if (!parser.isSet(option)) {
            return std::nullopt;
        }
        if (parser.value(option).isEmpty()) {
            throw UsageError("Missing value after '--" + option + "'.");
        }
        return parser.value(option);
    };
    // Braced initialisers run in order, so if both values are empty, the error names `--settings`.
    CommandLine options{.wantsHelp = parser.isSet("help"),
                        .wantsVersion = parser.isSet("version"),
                        .settingsFile = valueOf("settings"),
                        .storageDirectory = valueOf("storage"),
                        .isLandscape = parser.isSet("landscape")};
    if (const auto name = valueOf("device")) {
        options.device = Device::named(*name);
        if (!options.device) {
            throw UsageError("Unknown device '" + *name + "'; choose from " + Device::names().join(", ") +
                             '.');
        }
    }
    return options;
}

QString CommandLine::helpText()
{
    return QString(R"(Usage: korvessa [--settings FILE] [--storage DIR] [--device NAME] [--landscape]

The Team Arvania fan app.

  --settings FILE  override the built-in settings from an INI file
  --storage DIR    keep the app's data in DIR
  --device NAME    run in a window that stands for a device, not full screen:
                   %1
  --landscape      start a windowed tablet on its side
  --help           show this text
  --version        show the version

Escape is the back key. Ctrl+R turns a windowed tablet.)")
        .arg(Device::names().join(", "));
}

} // namespace korvessa
