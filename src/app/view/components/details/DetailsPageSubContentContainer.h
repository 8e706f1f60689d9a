#pragma once

#include "app/view/components/details/DetailsPageSubContent.h"

namespace korvessa {

/// The related-content panel of a tablet's details page: the tiles on their dark backing. It behaves the same
/// for every state.
class DetailsPageSubContentContainer : public Sprite {
public:
    explicit DetailsPageSubContentContainer(ApplicationStates state);

    /// The state of the page that it was made for.
    ApplicationStates state() const { return state_; }

    /// Builds the tiles at the panel's size as it is, 200 by 200 until the first `setCanvas`. Given once.
    void setData(const QString& ngbName, const QString& ngbId, const QString& externalLink,
                 const QList<Article>& articles, const QList<GalleryMedia>& photos,
                 const QList<GalleryMedia>& videos);

    /// Draws the backing and lays the tiles out again. In landscape the backing leaves out the site's tile,
    /// which lies on the page's own background.
    void setCanvas(double width, double height);

private:
    ApplicationStates state_;
    QSizeF canvas_{200, 200};
    std::shared_ptr<DetailsPageSubContent> content_;
};

} // namespace korvessa
