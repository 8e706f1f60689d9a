/*
 * Builds paths in the storage directory or among the compiled-in resources, and reads, replaces
 * and deletes whole files. The chosen directory is shared by the whole process and looked up on
 * each call, so a path built before a change still points to the old folder.
 */
#include "platform/io/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>

namespace korvessa::Files {
namespace {

Q_LOGGING_CATEGORY(filesLog, "korvessa.files", QtWarningMsg)

QString& chosenStorage()
{
    static QString path;
    return path;
}

} // namespace

QString storageDirectory()
{
    return chosenStorage().isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                                     : chosenStorage();
}

void setStorageDirectory(const QString& path)
{
    // An empty path is kept empty, because `QDir` would turn it into the working directory. Others
    // are made absolute so that a later change of working directory does not move the storage.
    chosenStorage() = path.isEmpty() ? QString() : QDir(path).absolutePath();
}

QString storagePath(const QString& name)
{
    return storageDirectory() + '/' + name;
}

QString packagedPath(const QString& name)
{
    return ":/" + name;
}

bool exists(const QString& path)
{
    return QFile::exists(path);
}

std::optional<QByteArray> read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return file.readAll();
}

bool write(const QString& path, const QByteArray& bytes)
{
    return write(path, QByteArrayList{bytes});
}

bool write(const QString& path, const QByteArrayList& pieces)
{
    // The result is not checked here: without the folder, `open` below fails and is logged.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    const auto append = [&file](const QByteArray& piece) { return file.write(piece) == piece.size(); };
    // The first step that fails skips `commit`, and `QSaveFile` then discards its temporary file,
    // leaving the old one untouched.
    if (file.open(QIODevice::WriteOnly) && std::ranges::all_of(pieces, append) && file.commit()) {
        return true;
    }
    qCWarning(filesLog).noquote() << "Could not write" << path << "-" << file.errorString();
    return false;
}

void remove(const QString& path)
{
    QFile file(path);
    // A missing file counts as deleted and logs nothing.
    if (file.exists() && !file.remove()) {
        qCWarning(filesLog).noquote() << "Could not delete" << path << "-" << file.errorString();
    }
}

} // namespace korvessa::Files
