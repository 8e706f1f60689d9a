#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariant>

#include <tuple>
#include <utility>

namespace korvessa::values {

/// One line of a record's trace: a public field's name, type and value.
struct FieldLine {
    QString name;
    QString type;
    QString value;
};

/// Writes a record's text form and then one line for each field, between two dashed lines, to the debug
/// trace.
void traceFields(const QString& text, const QList<FieldLine>& fields);

/// The base of the social display records, the tweet and the wall post: `Record` derives from
/// `ValueObject<Record>` and lists its public fields in `fields()`, as pairs of a name and a pointer to the
/// field. It gives the record a text form, the record's qualified class name, and `output`, which writes
/// that form and the fields to the debug trace and nowhere else. It adds no data.
template <class Record>
class ValueObject {
public:
    QString toString() const { return QString::fromLatin1(QMetaType::fromType<Record>().name()); }

    void output() const
    {
        QList<FieldLine> lines;
        std::apply(
            [&lines](const auto&... field) { (lines.append(lineOf(field.first, *field.second)), ...); },
            static_cast<const Record&>(*this).fields());
        traceFields(toString(), lines);
    }

private:
    template <class Field>
    static FieldLine lineOf(const char* name, const Field& value)
    {
        return {QString::fromLatin1(name), QString::fromLatin1(QMetaType::fromType<Field>().name()),
                QVariant::fromValue(value).toString()};
    }
};

} // namespace korvessa::values
