#pragma once

#include "app/fonts/VLTTextField.h"
#include "app/view/components/details/AbstractDetailsContainer.h"
#include "platform/display/Bitmap.h"

namespace korvessa {

/// What the bodies of a sport and of an athlete share: they scroll as a whole, on a picture at the top that
/// runs out into the page's colour, and are laid out again when a chatter list in them grows. That layout
/// moves the blocks but leaves the one that has grown as it placed its own parts.
class BackdropDetailsContainer : public AbstractDetailsContainer {
public:
    void resizeTo(int width, double height = 0) final;

protected:
    /// `bottomPad`, in pixels, is the page's colour that the body keeps below its content.
    explicit BackdropDetailsContainer(double bottomPad);

    /// Places the content, and returns where it ends.
    virtual double layOut(int width) = 0;
    /// The opaque picture for a body of this width. It is kept until that or the screen changes.
    virtual QImage drawBackdrop(int width) const = 0;

    /// The width of the last `resizeTo`.
    int canvasWidth() const { return width_; }
    /// Lays the body out once more for the size that it has.
    void layOutAgain() { resizeTo(width_, viewHeight_); }
    /// Fits `block` to `width`, unless it is the block that has just grown and laid itself out.
    template <class Block>
    void fit(Block& block, int width)
    {
        if (&block != grown_) {
            block.resizeTo(width);
        }
    }
    /// Has the next layout draw the picture anew.
    void dropBackdrop() { backdrop_->setImage({}); }

    std::shared_ptr<TextField> addText(const QString& html, const TextFieldOptions& options = {});

private:
    std::shared_ptr<Bitmap> backdrop_ = add<Bitmap>();
    double bottomPad_;
    const DisplayObject* grown_ = nullptr; ///< only during the layout that follows a growth
    int width_ = 0;
    double viewHeight_ = 0;
};

} // namespace korvessa
