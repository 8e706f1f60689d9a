#pragma once

#include <QByteArrayList>
#include <QString>

#include <optional>

/// Whole-file access to the app's storage directory and to the files compiled into the program.
namespace korvessa::Files {

/// Where the app keeps its data: the user's application-data folder unless another was set.
QString storageDirectory();
/// An empty `path` goes back to the user's application-data folder.
void setStorageDirectory(const QString& path);

/// The path of `name` in the storage directory.
QString storagePath(const QString& name);
/// The path of a packaged file, such as "css/style.css".
QString packagedPath(const QString& name);

bool exists(const QString& path);

/// The file's bytes; nothing when it is missing or cannot be read.
std::optional<QByteArray> read(const QString& path);

/// Replaces the file atomically, creating its folder if need be.
/// A failure keeps the old file, is logged and returns false.
bool write(const QString& path, const QByteArray& bytes);
/// The same for a large file, whose pieces are not worth joining first.
bool write(const QString& path, const QByteArrayList& pieces);

/// Deletes the file if there is one. A failure is logged.
void remove(const QString& path);

} // namespace korvessa::Files
