#pragma once

#include "app/view/components/details/DetailsPageSubContentComponent.h"
#include "app/view/components/interfaces/IFluidWidth.h"

namespace korvessa {

/// "Recent Articles" on a phone's sport or athlete page: a title and rows for the first three articles, the
/// first with a border above it.
class RecentArticlesComponent : public Sprite, public IFluidWidth {
public:
    /// The rows are `rowWidth` wide until `resizeTo`.
    RecentArticlesComponent(const QList<Article>& articles, double rowWidth);

    /// The height of every row.
    static double rowHeight();

    /// Adds a row below the others.
    void addRow(const DetailsPageSubContentComponent::Ptr& row);

    void resizeTo(int width, double height = 0) override;

private:
    DisplayObjectPtr title_;
    std::vector<DetailsPageSubContentComponent::Ptr> rows_;
};

} // namespace korvessa
