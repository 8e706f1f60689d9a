/*
 * Checks how option text becomes a CommandLine: a case is written as one string, split at spaces
 * and parsed, then judged by the fields it fills or by the UsageError it raises.
 */
#include "platform/native/CommandLine.h"

#include "support/Testing.h"

namespace korvessa {
namespace {

CommandLine parse(const QString& options)
{
    // The program name takes the first place, as in argv; skipping empty parts lets an empty
    // string mean no options.
    return CommandLine::parse(("korvessa " + options).split(' ', Qt::SkipEmptyParts));
}

TEST(CommandLine, ReadsTheOptions)
{
    const CommandLine options = parse("--device ios-phone --landscape --storage=data --settings demo.ini");

    EXPECT_TRUE(options.device.value().isIos());
    EXPECT_TRUE(options.isLandscape);
    EXPECT_EQ(options.storageDirectory, "data");
    EXPECT_EQ(options.settingsFile, "demo.ini");
    EXPECT_FALSE(parse("").device);
}

TEST(CommandLine, RefusesWhatItCannotFollow)
{
    for (const char* options : {"--colour", "--device watch", "--settings", "--storage=", "stray"}) {
        EXPECT_THROW(parse(options), UsageError) << options;
    }
}

} // namespace
} // namespace korvessa
