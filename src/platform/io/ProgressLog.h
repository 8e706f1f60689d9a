#pragma once

#include <QLoggingCategory>

namespace korvessa {

/// The category "korvessa.progress", quiet by default: the milestones that the benchmark waits for.
inline const QLoggingCategory& progressLog()
{
    static const QLoggingCategory category("korvessa.progress", QtWarningMsg);
    return category;
}

} // namespace korvessa
