#pragma once

#include "platform/display/Sprite.h"

namespace korvessa {

class TextField;

/// One option of the athlete search: a mark and a label under a dotted rule. It takes touches as one piece
/// and does nothing by itself.
class AthleteFilterButton : public Sprite {
public:
    /// Shows the mark, and no label until `setSelected`.
    AthleteFilterButton();

    /// The label's text, which shows from the next `setSelected` on.
    const QString& label() const { return label_; }
    void setLabel(const QString& label) { label_ = label; }
    bool selected() const { return selected_; }
    /// Marks the option or clears its mark, and writes the label in the matching style.
    void setSelected(bool selected);

private:
    QString label_;
    bool selected_ = true;
    DisplayObjectPtr check_;
    DisplayObjectPtr unchecked_;
    std::shared_ptr<TextField> field_;
};

} // namespace korvessa
