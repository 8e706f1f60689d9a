#pragma once

#include "app/model/PageData.h"
#include "platform/events/Callback.h"

namespace korvessa {

class QNXScroller;

/// The life cycle of a page. One transition runs: `setData` on the new page (not on a `POP`);
/// `onBeforeTransitionOut` on the old one; `setMainScroller` and `onBeforeTransitionIn` on the new one;
/// the slide; `onTransitionOutComplete` on the old one; `onTransitionInComplete` on the new one.
class IPageView {
public:
    virtual void setData(PageDataPtr data) = 0;

    /// The one shared scroller, while this page has it.
    virtual QNXScroller* mainScroller() const = 0;
    virtual void setMainScroller(QNXScroller* scroller) = 0;

    /// Builds the page, which is not on the stage yet, and calls `ready`.
    virtual void onBeforeTransitionIn(const Action& ready) = 0;
    virtual void onTransitionInComplete() = 0;

    /// Takes the live content down, releases the scroller, and calls `ready`.
    virtual void onBeforeTransitionOut(const Action& ready) = 0;
    virtual void onTransitionOutComplete() = 0;

    /// Stops the page's own listening.
    virtual void destroy() = 0;

protected:
    ~IPageView() = default;
};

} // namespace korvessa
