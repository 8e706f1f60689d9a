#pragma once

#include "platform/display/Sprite.h"

namespace korvessa {

class TextField;

/// One row of the settings page, as wide as the screen: a label over a description, and a divider below.
class SettingsButton final : public Sprite {
public:
    SettingsButton(const QString& label, const QString& desc, bool hasDividerAbove = false);

    /// The description, plain text; setting it renders it anew, in place until the next `onStageResize`.
    const QString& desc() const { return descText_; }
    void setDesc(const QString& desc);

    void onStageResize();

private:
    std::shared_ptr<TextField> label_;
    std::shared_ptr<TextField> desc_;
    QString descText_;
    bool hasDividerAbove_;
};

} // namespace korvessa
