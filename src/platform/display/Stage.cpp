/*
 * Joins the display tree to its window: size, keys and painting come in, and repaint requests go
 * out through the host. Without a host those requests are dropped. The stage is the current one
 * from construction to destruction, and its own `stage_` points to itself, which is what children
 * receive when they are added.
 */
#include "platform/display/Stage.h"

#include <QPainter>

namespace korvessa {
namespace {

Stage* currentStage = nullptr;

} // namespace

Stage::Stage(Device device, QSize size, StageHost* host)
    : device_(std::move(device)), size_(size), host_(host)
{
    stage_ = this;
    currentStage = this;
    setClip(QRectF({}, size_));
    setOpaqueBackground(Qt::white);
}

Stage::~Stage()
{
    currentStage = nullptr;
    // Objects held elsewhere may outlive the stage, and the container's destructor clears only
    // their parent.
    forgetStage();
}

Stage* Stage::current()
{
    return currentStage;
}

void Stage::turnToPortrait()
{
    if (host_) {
        host_->turnToPortrait();
    }
}

Subscription Stage::claimKeys(std::function<void(Key)> handler)
{
    // The list holds weak pointers, so a dropped handle ends its claim at once; its dead entry is
    // swept out here.
    std::erase_if(keyClaims_, [](const auto& claim) { return claim.expired(); });
    auto claim = std::make_shared<Callback<Key>>(std::move(handler));
    keyClaims_.push_back(claim);
    return Subscription(std::move(claim));
}

void Stage::resize(QSize size)
{
    if (std::exchange(size_, size) != size) {
        pointer_.cancel();
        setClip(QRectF({}, size_));
        dispatch(StageEvent(StageEvent::RESIZE));
    }
}

bool Stage::pressKey(Key key)
{
    for (const auto& entry : keyClaims_) {
        // The lock keeps the callback alive even if the handler drops its own claim.
        if (const auto claim = entry.lock()) {
            claim->call(key);
            return true;
        }
    }
    return !dispatch(KeyEvent(key));
}

void Stage::paintArea(QPainter& painter, const QRect& area) const
{
    useQuality(painter, quality_);
    render(painter, area);
}

void Stage::repaint(const QRect& area)
{
    if (const QRect shown = area & QRect({}, size_); host_ && !shown.isEmpty()) {
        host_->repaintLater(shown);
    }
}

} // namespace korvessa
