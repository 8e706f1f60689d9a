#pragma once

#include "platform/display/Sprite.h"

namespace korvessa {

class TextField;

/// One row of the settings page, as wide as the screen: a label over a description, and a divider below.
class SettingsButton final : public Sprite {
public:
    SettingsButton(const QString& label, const QString& desc, bool hasDividerAbove = false);

    void setDesc(const QString& desc);
    void onStageResize();

private:
    std::shared_ptr<TextField> label_;
    std::shared_ptr<TextField> desc_;
    bool hasDividerAbove_;
};

} // namespace korvessa
