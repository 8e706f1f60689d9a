#include "app/model/Collection.h"

#include "app/model/values/QualifierVO.h"
#include "support/Testing.h"

namespace korvessa {
namespace {

TEST(Collection, RefusesNoneAndAnswersNothingBeyondItsEnds)
{
    Collection<QString> names("Test Days");
    EXPECT_TRUE(names.addItem("Mira"));
    EXPECT_FALSE(names.addItem(std::nullopt));
    names.addItemAt(0, "Ada");

    EXPECT_EQ(names.getName(), "Test Days");
    EXPECT_EQ(names.items(), (QStringList{"Ada", "Mira"}));
    EXPECT_EQ(*names.getItemAt(1), "Mira");
    EXPECT_EQ(names.getItemAt(2), nullptr);
    EXPECT_EQ(names.getItemAt(-1), nullptr);

    Collection<std::shared_ptr<QualifierVO>> qualifiers;
    EXPECT_FALSE(qualifiers.addItem(nullptr));
    EXPECT_TRUE(qualifiers.addItem(std::make_shared<QualifierVO>()));
    EXPECT_EQ(qualifiers.getLength(), 1);
}

TEST(Collection, ClearingLeavesAListTakenEarlierAsItWas)
{
    Collection<QString> page("qualifierspage");
    page.addItem("Mira");
    page.addItem("Ada");
    const QStringList shown = page.items();

    page.clear();
    page.addItem("Tove");

    EXPECT_EQ(shown, (QStringList{"Mira", "Ada"}));
    EXPECT_EQ(page.items(), QStringList{"Tove"});
}

TEST(Collection, TextsAreFoundByValueAndRecordsOnlyAsThemselves)
{
    Collection<QString> names;
    names.addItem("Mira");
    names.addItem("Ada");
    names.addItem("Mira");
    EXPECT_TRUE(names.removeItem(QString("Mira")));
    EXPECT_EQ(names.items(), (QStringList{"Ada", "Mira"}));
    EXPECT_FALSE(names.removeItem("Tove"));

    Collection<QualifierVO> qualifiers;
    qualifiers.addItem({.name = "Mira"});
    const QualifierVO twin{.name = "Mira"};
    EXPECT_FALSE(qualifiers.contains(twin));
    EXPECT_TRUE(qualifiers.contains(*qualifiers.getItemAt(0)));
    EXPECT_TRUE(qualifiers.removeItem(*qualifiers.getItemAt(0)));
    EXPECT_TRUE(qualifiers.isEmpty());
}

} // namespace
} // namespace korvessa
