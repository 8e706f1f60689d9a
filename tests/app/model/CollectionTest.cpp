/*
 * Checks the collection with texts, shared records and plain records, since its answers depend on
 * the kind of item: an empty optional or a null pointer is refused, texts are matched by value and
 * records by identity. A list taken from the collection must not change with it later.
 */
#include "app/model/Collection.h"

#include "app/model/values/QualifierVO.h"
#include "support/Testing.h"

namespace korvessa {
namespace {

using testing::ElementsAre;

TEST(Collection, RefusesNoneAndAnswersNothingBeyondItsEnds)
{
    Collection<QString> names("Test Days");
    EXPECT_TRUE(names.addItem("Mira"));
    EXPECT_FALSE(names.addItem(std::nullopt));
    names.addItemAt(0, "Ada");

    EXPECT_EQ(names.getName(), "Test Days");
    EXPECT_EQ(names.items(), (QStringList{"Ada", "Mira"}));
    EXPECT_EQ(*names.getItemAt(1), "Mira");
    // Two names are held, so 2 is the first index past the end. Either side of the range answers
    // with a null pointer.
    EXPECT_EQ(names.getItemAt(2), nullptr);
    EXPECT_EQ(names.getItemAt(-1), nullptr);

    Collection<std::shared_ptr<QualifierVO>> qualifiers;
    EXPECT_FALSE(qualifiers.addItem(nullptr));
    EXPECT_TRUE(qualifiers.addItem(std::make_shared<QualifierVO>()));
    EXPECT_EQ(qualifiers.getLength(), 1);
}

TEST(Collection, ClearingLeavesAListTakenEarlierAsItWas)
{
    // The carousel's rows keep the records of the page that they show while the next page is gathered, and
    // a list taken earlier shares its records with the collection.
    const auto record = [](const QString& name) {
        return std::make_shared<QualifierVO>(QualifierVO{.name = name});
    };
    const auto mira = record("Mira");
    const auto ada = record("Ada");
    const auto tove = record("Tove");
    Collection<std::shared_ptr<QualifierVO>> page("qualifierspage");
    page.addItem(mira);
    page.addItem(ada);
    // This list has to be independent of the collection's own. If it followed the live list, it
    // would hold only Tove after the next two calls.
    const auto& shown = page.items();

    page.clear();
    page.addItem(tove);

    ASSERT_THAT(shown, ElementsAre(mira, ada));
    EXPECT_EQ(shown[0]->name, "Mira");
    EXPECT_EQ(shown[1]->name, "Ada");
    EXPECT_FALSE(page.contains(mira));
    EXPECT_THAT(page.items(), ElementsAre(tove));
}

TEST(Collection, TextsAreFoundByValueAndRecordsOnlyAsThemselves)
{
    Collection<QString> names;
    names.addItem("Mira");
    names.addItem("Ada");
    names.addItem("Mira");
    // Only the first match goes: Mira, Ada, Mira becomes Ada, Mira.
    EXPECT_TRUE(names.removeItem(QString("Mira")));
    EXPECT_EQ(names.items(), (QStringList{"Ada", "Mira"}));
    EXPECT_FALSE(names.removeItem("Tove"));

    Collection<QualifierVO> qualifiers;
    qualifiers.addItem({.name = "Mira"});
    // The twin has the same name but is another object, so it is not found. The record has to be
    // asked for through the collection's own pointer.
    const QualifierVO twin{.name = "Mira"};
    EXPECT_FALSE(qualifiers.contains(twin));
    EXPECT_TRUE(qualifiers.contains(*qualifiers.getItemAt(0)));
    EXPECT_TRUE(qualifiers.removeItem(*qualifiers.getItemAt(0)));
    EXPECT_TRUE(qualifiers.isEmpty());
}

} // namespace
} // namespace korvessa
