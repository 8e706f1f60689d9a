/*
 * Traces a record as its text and then one line per field, such as "canPost (bool): true", between
 * two rules. A record without fields still gets its text and both rules.
 */
#include "app/model/values/ValueObject.h"

#include "app/model/ValueObject.h"

namespace korvessa::values {
namespace {

constexpr auto kRule = "------------------------------------------------";

} // namespace

void traceFields(const QString& text, const QList<FieldLine>& fields)
{
    traceValueObject(kRule);
    traceValueObject(text);
    for (const FieldLine& field : fields) {
        traceValueObject(field.name + " (" + field.type + "): " + field.value);
    }
    traceValueObject(kRule);
}

} // namespace korvessa::values
