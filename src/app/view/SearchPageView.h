#pragma once

#include "app/view/SnapshotPageView.h"

namespace korvessa {

class BackButton;
class NativeText;
class SearchInputField;
class TextField;

/// A search form over the default backdrop: a back button, a header, a box to type in and a Search button.
class SearchPageView : public SnapshotPageView {
public:
    /// The page takes no shared scroller: it answers none, and leaves the one it is handed alone.
    void setMainScroller(QNXScroller*) override {}

protected:
    explicit SearchPageView(const QString& header);

    void didEnter() override;
    void willLeave() override;

    /// Adds a one-line text in the density's style `stem`.
    std::shared_ptr<TextField> addHeader(const QString& stem, const QString& text);
    /// Lays the backdrop out, and stacks the header, the box and the Search button from `topLeft` down.
    void layOutForm(QPointF topLeft, double gapBelowHeader);
    /// Runs the backdrop's ground on below it where the form's texts lie lower; the last step of a layout.
    void coverBelowBackdrop();
    /// The x of a column in the middle of the screen.
    static double centredColumnX();

    /// Exactly what has been typed.
    QString searchText() const;

    BackButton& backButton() const { return *backButton_; }
    Sprite& searchButton() const { return *searchButton_; }
    const DisplayObject& header() const;
    const DisplayObject& searchBox() const;

private:
    DisplayObjectPtr backdrop_;
    std::shared_ptr<BackButton> backButton_;
    std::shared_ptr<Sprite> searchButton_;
    std::shared_ptr<TextField> header_;
    std::shared_ptr<SearchInputField> box_;
    std::shared_ptr<NativeText> input_;
};

} // namespace korvessa
