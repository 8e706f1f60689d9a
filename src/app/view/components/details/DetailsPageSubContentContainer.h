#pragma once

#include "app/view/components/details/DetailsPageSubContent.h"

namespace korvessa {

/// The related-content panel of a tablet's details page: the tiles on their dark backing.
class DetailsPageSubContentContainer : public Sprite {
public:
    explicit DetailsPageSubContentContainer(const RelatedContent& content);

    /// In landscape the backing leaves out the site's tile, which lies on the page's own background.
    void setCanvas(double width, double height);

private:
    std::shared_ptr<DetailsPageSubContent> content_;
};

} // namespace korvessa
