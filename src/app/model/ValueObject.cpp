/*
 * Sends record text to a logging category that drops debug messages unless they are enabled.
 */
#include "app/model/ValueObject.h"

#include <QLoggingCategory>

namespace korvessa {
namespace {

Q_LOGGING_CATEGORY(recordLog, "korvessa.records", QtWarningMsg)

} // namespace

void traceValueObject(const QString& text)
{
    qCDebug(recordLog).noquote() << text;
}

} // namespace korvessa
