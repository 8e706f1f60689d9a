/*
 * Loads the style sheet in a deferred step and announces the result on the bus. Success and
 * failure are both dispatched from that step, so the caller gets no event before loadCSS()
 * returns.
 */
#include "app/service/CSSService.h"

#include "app/controller/events/VLTEvent.h"
#include "app/fonts/VLTStyleManager.h"
#include "app/service/StartupFailure.h"
#include "platform/io/Files.h"
#include "platform/motion/Clock.h"

namespace korvessa {

void CSSService::loadCSS(const QString& path)
{
    own(Clock::soon([this, path] {
        const auto css = Files::read(Files::packagedPath(path));
        if (!css) {
            dispatch(startupFailure("Its style sheet"));
            return;
        }
        // Installed before the event, so that its listeners already find the new styles.
        VLTStyleManager::getInstance().setStyleSheet(StyleSheet::parse(QString::fromUtf8(*css)));
        dispatch(VLTEvent(VLTEvent::APPLICATION_CSS_READY));
    }));
}

} // namespace korvessa
