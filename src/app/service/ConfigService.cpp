/*
 * Picks one configuration out of up to three copies: downloaded, stored and packaged. The choice
 * waits until the download has ended, well or badly, because its callback also reads the local
 * copies. Whichever copy wins is also the one left in storage for the next start.
 */
#include "app/service/ConfigService.h"

#include "app/controller/events/ApplicationConfigEvent.h"
#include "app/service/StartupFailure.h"
#include "content/util/DateText.h"
#include "platform/io/Files.h"
#include "platform/io/Http.h"

#include <algorithm>

namespace korvessa {
namespace {

using Document = std::optional<XmlElement>;

// A single readable landing date is enough; a document with none is treated like a missing file.
Document parse(const std::optional<QByteArray>& bytes)
{
    const Document root = bytes ? XmlElement::parse(*bytes) : std::nullopt;
    const auto isReadable = [](const XmlElement& date) { return DateText::parse(date.text()).isValid(); };
    return root && std::ranges::any_of(root->all("landing/day/date"), isReadable) ? root : std::nullopt;
}

Document storedDocument(const QString& storedPath, const QString& packagedPath)
{
    if (Document stored = parse(Files::read(storedPath))) {
        return stored;
    }
    const auto packagedBytes = Files::read(packagedPath);
    Document packaged = parse(packagedBytes);
    if (packaged) {
        // Seeds the storage, also replacing a stored copy that could not be used.
        Files::write(storedPath, *packagedBytes);
    }
    return packaged;
}

// Strictly newer: equal dates, or a missing or unreadable date on either side, give false and so
// keep the stored copy.
bool isNewer(const XmlElement& candidate, const XmlElement& other)
{
    const QDateTime candidateDate = DateText::parse(candidate.textOf("update_date"));
    const QDateTime otherDate = DateText::parse(other.textOf("update_date"));
    return candidateDate.isValid() && otherDate.isValid() && candidateDate > otherDate;
}

} // namespace

void ConfigService::loadConfig(const QString& remoteBase, const QString& packagedFolder,
                               const QString& fileName)
{
    own(Http::get(remoteBase + fileName, [=, this](const Http::Body& download) {
        const QString storedPath = Files::storagePath(fileName);
        Document chosen = storedDocument(storedPath, Files::packagedPath(packagedFolder + fileName));
        // With a usable local copy, an undated download loses; with none, the same download is
        // taken, as the dates are not compared.
        if (Document remote = parse(download); remote && (!chosen || isNewer(*remote, *chosen))) {
            // The raw bytes are stored, not the parsed tree; a parsed remote implies that the
            // download holds bytes.
            Files::write(storedPath, *download);
            chosen = std::move(remote);
        }

        if (chosen) {
            dispatch(ApplicationConfigEvent(ApplicationConfigEvent::APPLICATION_CONFIG_READY, *chosen));
        } else {
            dispatch(startupFailure("Its configuration"));
        }
    }));
}

} // namespace korvessa
