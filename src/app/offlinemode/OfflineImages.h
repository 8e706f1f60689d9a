#pragma once

#include "app/util/ScreenUtils.h"
#include "platform/display/Artwork.h"
#include "platform/mvc/Singleton.h"

namespace korvessa {

/// Pictures that stand in for those that have not come.
class OfflineImages : public Singleton<OfflineImages> {
public:
    /// A faceless portrait, 150 dp square.
    QImage headshot() const { return headshot_; }

private:
    friend Singleton;
    OfflineImages() = default;

    QImage headshot_ = Artwork::image("OfflineBioHeadshot", ScreenUtils::dpiScale());
};

} // namespace korvessa
