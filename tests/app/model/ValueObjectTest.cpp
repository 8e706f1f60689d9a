/*
 * Checks the two text forms of the value records: the qualified class name, and the listing that
 * output() writes to a logging category. A guard object turns that category on and collects its
 * lines, so a test must create it before it calls output().
 */
#include "app/model/facebook/StatusVO.h"
#include "app/model/twitter/TweetVO.h"
#include "app/model/values/DayDateVO.h"
#include "app/model/values/QualifierVO.h"
#include "support/Testing.h"

#include <QLoggingCategory>

namespace korvessa {
namespace {

/// The lines of the records' trace while it lives.
class RecordTrace {
public:
    RecordTrace() { QLoggingCategory::setFilterRules("korvessa.records.debug=true"); }
    ~RecordTrace()
    {
        qInstallMessageHandler(previous_);
        QLoggingCategory::setFilterRules({});
        lines.clear();
    }

    // Static because a Qt message handler is a plain function pointer, so the lambda below can
    // capture nothing.
    static inline QStringList lines;

private:
    // The initialiser installs the handler and keeps the one it replaces, which the destructor
    // puts back.
    QtMessageHandler previous_ = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& message) { lines << message; });
};

TEST(ValueObject, TheTextFormIsTheQualifiedClassName)
{
    EXPECT_EQ(DayDateVO{.id = 100}.toString(), "korvessa::DayDateVO");
    EXPECT_EQ((QualifierVO{.sport = "Judo", .event = "Open"}.toString()), "korvessa::QualifierVO");
    EXPECT_EQ(TweetVO().toString(), "korvessa::TweetVO");
    EXPECT_EQ(StatusVO().toString(), "korvessa::StatusVO");
}

TEST(ValueObject, OutputWritesOnlyToTheTrace)
{
    const RecordTrace trace;
    DayDateVO{.showing = true}.output();
    EXPECT_EQ(RecordTrace::lines, QStringList{"korvessa::DayDateVO"});

    RecordTrace::lines.clear();
    StatusVO post("Go Mira!", "", "");
    post.canPost = true;
    post.output();
    // The eleven lines are a rule, the class name, eight more lines and the same rule again. The
    // fields start at index 2, so index 7 is the sixth of them.
    ASSERT_EQ(RecordTrace::lines.size(), 11);
    EXPECT_EQ(RecordTrace::lines.front(), RecordTrace::lines.back());
    EXPECT_TRUE(RecordTrace::lines.front().startsWith("-----"));
    EXPECT_EQ(RecordTrace::lines.mid(1, 2),
              (QStringList{"korvessa::StatusVO", "statusText (QString): Go Mira!"}));
    EXPECT_EQ(RecordTrace::lines[7], "canPost (bool): true");
}

} // namespace
} // namespace korvessa
