#pragma once

#include <QImage>
#include <QString>

namespace korvessa {

/// One qualified athlete of a sport's carousel.
struct QualifierVO {
    QString name;
    QString id;
    /// The address of the athlete's picture. Anything but a web address means that there is none.
    QString qualifierComponentThumb;
    QImage bmpData; ///< The thumb, once it has been loaded.
};

} // namespace korvessa
