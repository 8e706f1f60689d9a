#pragma once

#include "app/view/components/details/DetailsPageSubContentComponent.h"
#include "app/view/components/interfaces/IFluidWidth.h"

namespace korvessa {

/// "Recent Articles" on a phone's sport or athlete page: a title and rows for the first three articles.
class RecentArticlesComponent : public Sprite, public IFluidWidth {
public:
    explicit RecentArticlesComponent(const QList<Article>& articles);

    /// Adds a row below the others.
    void addRow(const DetailsPageSubContentComponent::Ptr& row);

    void resizeTo(int width, double height = 0) override;

private:
    DisplayObjectPtr title_;
    std::vector<DetailsPageSubContentComponent::Ptr> rows_;
};

} // namespace korvessa
