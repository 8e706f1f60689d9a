/*
 * Encodes today's date in AMF3 under one key; a one-digit day leaves two spaces before the year,
 * as in "Wed Jun 6  2012".
 */
#include "content/local/SyncRecord.h"

#include "content/util/DateText.h"
#include "platform/io/Amf3.h"
#include "platform/io/Files.h"
#include "platform/motion/Clock.h"

namespace korvessa::SyncRecord {

void write()
{
    const QString date =
        DateText::weekdayAndDay(Clock::now().date()) + ' ' + QString::number(DateText::kGamesYear);
    Files::write(Files::storagePath(kFileName), Amf3::encode({{"updatedDate", date}}));
}

} // namespace korvessa::SyncRecord
