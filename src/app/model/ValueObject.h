#pragma once

#include <QMetaType>
#include <QString>

namespace korvessa {

/// Writes a record's text form to the debug trace.
void traceValueObject(const QString& text);

/// The base of the archive's day record and of the carousel's qualifier: `Record` derives from
/// `ValueObject<Record>`. It gives the record a text form, the record's qualified class name, and `output`,
/// which writes that form to the debug trace and nowhere else. It adds no data, so the record is still
/// filled by designated initialisers.
template <class Record>
class ValueObject {
public:
    QString toString() const { return QString::fromLatin1(QMetaType::fromType<Record>().name()); }

    void output() const { traceValueObject(toString()); }
};

} // namespace korvessa
