/*
 * Checks that a day is found by its exact date or else by the nearest date held, and that an entry
 * with an unreadable date gets in the way of neither.
 */
#include "app/model/LandingDays.h"

#include "support/Testing.h"

namespace korvessa {
namespace {

TEST(LandingDays, FindsADayByItsDateOrTheNearestOne)
{
    LandingDays days;
    EXPECT_FALSE(days.nearest({2012, 4, 18}).isValid());
    days.add({.day = "100", .date = "Wed Apr 18 2012"});
    days.add({.day = "99", .date = "unreadable"});
    days.add({.day = "96", .date = "Sun Apr 22 2012"});

    EXPECT_EQ(days.find({2012, 4, 22}).value().day, "96");
    EXPECT_FALSE(days.find({2012, 4, 19}));
    // The 20th lies two days from both the 18th and the 22nd, and the tie goes to the earlier day.
    // Dates outside the range get the first or last day.
    const std::pair<int, int> nearest[] = {{1, 18}, {18, 18}, {20, 18}, {21, 22}, {30, 22}};
    for (const auto& [asked, found] : nearest) {
        EXPECT_EQ(days.nearest({2012, 4, asked}), QDate(2012, 4, found));
    }
}

} // namespace
} // namespace korvessa
