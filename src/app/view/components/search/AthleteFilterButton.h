#pragma once

#include "platform/display/Sprite.h"

namespace korvessa {

class TextField;

/// One option of the athlete search: a mark and a label under a dotted rule. It takes touches as one piece
/// and does nothing by itself.
class AthleteFilterButton : public Sprite {
public:
    explicit AthleteFilterButton(QString label);

    const QString& label() const { return label_; }
    bool selected() const { return check_->isVisible(); }
    void setSelected(bool selected);

private:
    QString label_;
    DisplayObjectPtr check_;
    DisplayObjectPtr unchecked_;
    std::shared_ptr<TextField> field_;
};

} // namespace korvessa
