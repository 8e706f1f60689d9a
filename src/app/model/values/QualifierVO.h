#pragma once

#include "app/model/ValueObject.h"

#include <QImage>
#include <QString>

namespace korvessa {

/// One qualified athlete of a sport's carousel.
struct QualifierVO : ValueObject<QualifierVO> {
    QString name;
    QString id;
    QString sport; ///< The sport's title; not shown.
    QString event; ///< The event the athlete qualified in; nothing fills it yet, and it is not shown.
    /// The address of the athlete's picture. Anything but a web address means that there is none.
    QString qualifierComponentThumb;
    QImage bmpData; ///< The thumb, once it has been loaded.
};

} // namespace korvessa
