#pragma once

#include <QHash>
#include <QString>

namespace korvessa {

/// Which piece of art stands for which sport.
struct NGBIconsVO {
    /// The key of the row that parts the two Games in the sports drop-down.
    static constexpr auto SECTION_DIVIDER = "SECTION_DIVIDER";

    /// Symbol names by sport id, in lower case as the configuration and the service give it.
    static const QHash<QString, QString>& icons();
};

} // namespace korvessa
