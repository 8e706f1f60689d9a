#pragma once

#include <QHash>
#include <QString>

#include <utility>

namespace korvessa {

/// Which piece of art stands for which sport. Each table starts as the app's fixed one.
class NGBIconsVO {
public:
    /// The key of the row that parts the two Games in the sports drop-down.
    static constexpr auto SECTION_DIVIDER = "SECTION_DIVIDER";

    NGBIconsVO();

    /// Symbol names by sport id, in lower case as the configuration and the service give it.
    const QHash<QString, QString>& icons() const { return icons_; }
    void setIcons(QHash<QString, QString> icons) { icons_ = std::move(icons); }

private:
    QHash<QString, QString> icons_;
};

} // namespace korvessa
