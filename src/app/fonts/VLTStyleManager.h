#pragma once

#include "platform/mvc/Singleton.h"
#include "platform/text/StyleSheet.h"

namespace korvessa {

/// Holds the style sheet that all styled text shares.
class VLTStyleManager : public Singleton<VLTStyleManager> {
public:
    static VLTStyleManager& getInstance() { return api(); }

    /// Null until the start-up has loaded it.
    const std::shared_ptr<const StyleSheet>& styleSheet() const { return styleSheet_; }
    void setStyleSheet(StyleSheet sheet) { styleSheet_ = std::make_shared<StyleSheet>(std::move(sheet)); }

private:
    friend Singleton;
    VLTStyleManager() = default;

    std::shared_ptr<const StyleSheet> styleSheet_;
};

} // namespace korvessa
