#pragma once

#include "app/view/PageView.h"

namespace korvessa {

class TextField;

/// The first page: the team's logo, a loading text that follows the start-up, and trivia that change every
/// ten seconds. It is put on the stage without a slide, and loses its loading text as it begins to leave.
class SplashScreenView : public PageView {
public:
    SplashScreenView();

    /// The page takes no shared scroller: it answers none, and leaves the one it is handed alone.
    void setMainScroller(QNXScroller*) override {}

    /// Lays the page out and starts the trivia.
    void modelReady();
    /// Shows the text and centres it beside the spinner again, at a place that is not rounded to a pixel as
    /// the layout's is.
    void updateMessage(const QString& message);

private:
    void layOut() override;
    void willLeave() override;

    enum class Rounding { HalvedDown, None };
    void centreMessage(Rounding rounding);
    void fadeFactOut();
    void fadeNextFactIn();

    DisplayObjectPtr rings_;
    DisplayObjectPtr logo_;
    std::shared_ptr<TextField> message_;
    DisplayObjectPtr spinner_;
    double spinnerSize_; ///< when upright; its bounds grow and shrink as it turns
    std::shared_ptr<TextField> heading_;
    std::shared_ptr<TextField> fact_;
    std::size_t factIndex_ = 0;
    Subscription fading_;
};

} // namespace korvessa
