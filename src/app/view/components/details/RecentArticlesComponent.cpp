/*
 * Creates a title and article rows at once but gives the rows their places only in `resizeTo`,
 * which stacks them in the order they were added, so a row added later needs another `resizeTo`.
 */
#include "app/view/components/details/RecentArticlesComponent.h"

#include "app/fonts/VLTTextField.h"
#include "app/util/ScreenUtils.h"
#include "content/vo/Article.h"

namespace korvessa {
namespace {

constexpr int kMostArticles = 3;

// In dp.
constexpr double kTitleGap = 15;
constexpr double kRowHeight = 150;

} // namespace

RecentArticlesComponent::RecentArticlesComponent(const QList<Article>& articles, double rowWidth)
    : title_(VLTTextField::create(densityStyle("detailsPageSubTitle").text("Recent Articles")))
{
    addChild(title_);
    // `mid` stops at the end of a shorter list, so two articles give two rows. `rows_.empty()` is
    // read before `addRow` stores the row, which makes it true for the first one alone.
    for (const Article& article : articles.mid(0, kMostArticles)) {
        addRow(DetailsPageSubContentComponent::forArticle(article, article.updatedDate, rowWidth, rowHeight(),
                                                          rows_.empty()));
    }
}

double RecentArticlesComponent::rowHeight()
{
    return dp(kRowHeight);
}

void RecentArticlesComponent::addRow(const DetailsPageSubContentComponent::Ptr& row)
{
    addChild(row);
    rows_.push_back(row);
}

void RecentArticlesComponent::resizeTo(int width, double)
{
    double y = title_->bottom() + dp(kTitleGap);
    for (const auto& row : rows_) {
        row->updateUI(width, rowHeight());
        row->setY(y);
        y = row->bottom();
    }
}

} // namespace korvessa
