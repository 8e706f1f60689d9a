#pragma once

#include "platform/text/TextFormat.h"

#include <QString>

#include <optional>
#include <vector>

namespace korvessa {

/// A stretch of text with one look.
struct TextRun {
    int start = 0;
    int length = 0;
    TextFormat format;
    /// What a tap on the stretch reports, if it is a link.
    std::optional<QString> link;
};

/// The characters to show, with '\n' for a line break, and the runs that cover them in order.
struct StyledText {
    QString text;
    std::vector<TextRun> runs;
};

} // namespace korvessa
