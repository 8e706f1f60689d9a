/*
 * Runs one list of athletes through AthleteFilterModel::select and joins the ids in the order
 * returned, so each case checks both the choice and the sorting. The default filter keeps
 * qualified Solarans of every sport.
 */
#include "app/model/listings/AthleteFilterModel.h"
#include "content/vo/LightweightAthlete.h"
#include "support/Testing.h"

namespace korvessa {
namespace {

TEST(AthleteFilter, SelectsAndSorts)
{
    const auto athlete = [](const char* id, const char* first, const char* last, const char* status,
                            const char* type, const char* sport) {
        return LightweightAthlete(QJsonObject{{"ID", id},
                                              {"AthleteStatus", status},
                                              {"AthleteType", type},
                                              {"FirstName", first},
                                              {"LastName", last},
                                              {"NGB", QJsonObject{{"ID", sport}}}});
    };
    // Status and type match in any letter case, as a, b and c show. The entry without a type turns
    // up in no result.
    const QList athletes{
        athlete("a", "Ida", "de Rook", "QUALIFIED", "Solaran", "row"),
        athlete("b", "Mira", "Zell", "Qualified", "solaran", "row"),
        athlete("c", "Anton", "Zell", "qualified", "SOLARAN", ""),
        athlete("d", "Bram", "Aske", "Not Qualified", "solaran", "box"),
        athlete("e", "", "", "", "solaran", "box"),
        athlete("f", "Noor", "Belt", "Qualified", "Parasolaran", "row"),
        athlete("g", "Ulla", "Typeless", "Qualified", "", "row"),
    };
    // Sorting goes by last name, then first name, with capitals before small letters: Anton Zell,
    // Mira Zell, Ida de Rook. A sport id must match in case, a name need not. The name is searched
    // as literal text in first and last name joined by a space, so "RA z" finds Mira Zell and ".*"
    // finds nobody.
    const std::pair<AthleteFilterModel, QString> cases[] = {
        {{}, "cba"},
        {{.qualified = false}, "edcba"},
        {{.parasolara = true}, "f"},
        {{.ngbID = "row"}, "ba"},
        {{.ngbID = "ROW"}, ""},
        {{.ngbID = "box", .qualified = false}, "ed"},
        {{.athleteName = "zEL"}, "cb"},
        {{.athleteName = "RA z"}, "b"},
        {{.athleteName = "Zell "}, ""},
        {{.athleteName = ".*"}, ""},
    };
    for (const auto& [filter, expected] : cases) {
        QString ids;
        for (const LightweightAthlete* selected : filter.select(athletes)) {
            ids += selected->id;
        }
        EXPECT_EQ(ids, expected) << qPrintable(filter.athleteName + '/' + filter.ngbID);
    }
}

} // namespace
} // namespace korvessa
