#pragma once

/// The file in the storage directory that notes the day of the last athlete sync.
namespace korvessa::SyncRecord {

constexpr auto kFileName = "athleteSync.korvessa";

/// Replaces the record with today's weekday, month and day, in the year of the Games.
void write();

} // namespace korvessa::SyncRecord
