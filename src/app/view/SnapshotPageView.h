#pragma once

#include "app/view/PageView.h"
#include "platform/display/Bitmap.h"

namespace korvessa {

/// A page that slides as one bitmap. What it shows goes into `wrapper`, which is on the stage only between
/// the end of the slide in and the start of the slide out.
class SnapshotPageView : public PageView {
public:
    void onTransitionOutComplete() override;

protected:
    /// `ground` fills the page beneath the wrapper's content.
    explicit SnapshotPageView(const QColor& ground = Qt::white);

    Sprite& wrapper() const { return *wrapper_; }

private:
    void showStill() final;
    void showLive() final;

    QColor ground_;
    std::shared_ptr<Sprite> wrapper_ = std::make_shared<Sprite>();
    std::shared_ptr<Bitmap> snapshot_ = add<Bitmap>();
};

} // namespace korvessa
