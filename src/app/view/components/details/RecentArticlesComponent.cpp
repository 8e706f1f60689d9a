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

RecentArticlesComponent::RecentArticlesComponent(const QList<Article>& articles)
    : title_(VLTTextField::create(densityStyle("detailsPageSubTitle").text("Recent Articles")))
{
    addChild(title_);
    for (const Article& article : articles.mid(0, kMostArticles)) {
        addRow(DetailsPageSubContentComponent::forArticle(article, article.updatedDate));
    }
}

void RecentArticlesComponent::addRow(const DetailsPageSubContentComponent::Ptr& row)
{
    row->setTopBorder(rows_.empty());
    addChild(row);
    rows_.push_back(row);
}

void RecentArticlesComponent::resizeTo(int width, double)
{
    double y = title_->bottom() + dp(kTitleGap);
    for (const auto& row : rows_) {
        row->updateUI(width, dp(kRowHeight));
        row->setY(y);
        y = row->bottom();
    }
}

} // namespace korvessa
