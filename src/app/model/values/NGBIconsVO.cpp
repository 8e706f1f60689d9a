/*
 * Supplies the starting table that leads from a sport's id to the name of its art. The table is
 * built once, on the first call of `fixedIcons`, and each newly constructed `NGBIconsVO` begins
 * with its own copy, so `setIcons` on one object changes neither the fixed table nor other
 * objects. `setIcons` replaces the whole table and merges nothing: rows absent from the new one,
 * the divider's included, are gone from that object.
 */
#include "app/model/values/NGBIconsVO.h"

namespace korvessa {
namespace {

/// The app's fixed table.
const QHash<QString, QString>& fixedIcons()
{
    // Keys are compared with letter case, so an id in capitals finds nothing. A sport in both
    // Games has a separate id in each, and the two may share art: the ids that start with 5c5f3e71
    // and cc2420fc both give "CyclingIcon", so a name can't be traced back to one id. The hash
    // keeps no order, so the order of these rows can't serve as a display order. If a key were
    // entered twice, the later row would win. The divider's key is no id, so a loop over the table
    // also meets a row that is not a sport.
    static const QHash<QString, QString> kIcons{
        // Solara
        {"08aaf247-ea97-4cc6-a320-a67877d8b4e4", "ArcheryIcon"},
        {"8bba09d6-4be7-413b-b857-d69a4843e5a8", "BadmintonIcon"},
        {"e21ca23e-b8da-46b8-87ba-ebaa6691c2b1", "BaseballIcon"},
        {"b38907e6-fa6a-4cf2-9b8b-4bb43cff2dc1", "BasketballIcon"},
        {"eebffeec-04f4-4a72-9750-9b11a7158870", "BoxingIcon"},
        {"5c5f3e71-68cb-42f4-8f1e-f54dcfff84d6", "CyclingIcon"},
        {"e07005c4-6f97-4811-986b-7ea5abc56811", "CanoeIcon"},
        {"9d0d241f-db8d-490f-857c-c45b3a7f7656", "DivingIcon"},
        {"3ea63b2f-6611-4c28-bb1c-6e99fa4788cf", "EquestrianIcon"},
        {"10016197-86fd-4656-b108-59b0f610395b", "FencingIcon"},
        {"d6103952-0ecc-4d01-986b-47d35f4df3ab", "FieldHockeyIcon"},
        {"daa3432a-2388-4bee-8b9b-3848a748cc5c", "GymnasticsIcon"},
        {"b9b9ec62-850e-4ff5-9247-22d269d3c269", "JudoIcon"},
        {"484ffdf7-8820-49a7-9069-0f248c1dc996", "PentathlonIcon"},
        {"af3f8331-4c18-45fb-9671-75684d0aa043", "RowingIcon"},
        {"059a5366-64c0-484e-8424-0a7aada7511a", "SailingIcon"},
        {"028929d8-60a7-43d6-8c66-2f11cf419c29", "ShootingIcon"},
        {"9ded312f-f5bd-4435-b007-af16ba50ebf4", "SoccerIcon"},
        {"dbb21a04-ceab-4560-babc-61cd6de31d33", "SoftballIcon"},
        {"1dbbb75f-900c-4d13-b9ec-beff49b144fe", "SwimmingIcon"},
        {"c70fce15-ac1c-4599-a5ad-ff50eb278450", "SynchSwimmingIcon"},
        {"cbb2d4df-fb37-44c4-9c2f-f0a5749b9966", "TableTennisIcon"},
        {"54e0e5b4-6787-46fa-a9ab-259508615614", "TaekwondoIcon"},
        {"6ccb0bad-c5bc-4f52-903b-3c97ab846c06", "TeamHandballIcon"},
        {"d3bc2ae3-a75b-45e5-a977-c1e8687f11f8", "TennisIcon"},
        {"ab63b1cd-a289-43f2-838f-09b1e0a3cd38", "TrackAndFieldIcon"},
        {"d76a7889-c5fb-4150-ac43-8a1145fede6d", "TriathlonIcon"},
        {"9ec44842-68c6-44c3-b881-13ab0227a764", "VolleyballIcon"},
        {"ab25c8ce-1eb9-4108-95cb-e4143fbf3dc1", "WaterPoloIcon"},
        {"251d99e0-d4fa-4f39-8895-e5875cb5c830", "WeightliftingIcon"},
        {"282b71ac-6299-40fc-996a-d366f82a63f6", "WrestlingIcon"},
        // Parasolara
        {"9f2ca23e-fe8d-4265-a6e5-1e07cc524d6c", "ParaArcheryIcon"},
        {"911bd2ab-4cd7-467c-b483-9c207272ff7e", "ParaBasketballIcon"},
        {"e7ed38ed-4dac-49c9-8cb2-287d914f4742", "ParaBocciaIcon"},
        {"cc2420fc-9704-45da-93ca-b3038b6bc036", "CyclingIcon"},
        {"bca5f462-2400-41f9-a8cc-ef9b66462004", "EquestrianIcon"},
        {"78cd637d-7994-4d82-a849-f21bc12c41c7", "ParaFencingIcon"},
        {"281dea14-2308-4d2f-86ee-efb75e8e0d2a", "ParaGoalballIcon"},
        {"3b009eb3-4c2a-4c6d-bd15-d6352d6481b5", "JudoIcon"},
        {"f66e47fc-1c04-4bc8-9c6a-837dde4ff613", "ParaPowerliftingIcon"},
        {"110bb642-33ab-4a43-9a79-c6273e33b459", "RowingIcon"},
        {"26abeb9f-668c-49f6-8100-b8a351eb7fbe", "ParaRugbyIcon"},
        {"f1106d9d-1f52-4667-b844-89ec61c77e1d", "SailingIcon"},
        {"61858ac9-25fd-4517-8dd5-fc36c189b9cc", "ParaShootingIcon"},
        {"693989b1-9576-45ea-9e3d-0b635570ddc0", "SoccerIcon"},
        {"1565d518-3e90-4194-89ad-4d1ffdbaa390", "SwimmingIcon"},
        {"91f601f3-8237-4554-a8f6-526e9a9831b9", "TableTennisIcon"},
        {"8a5f5dcb-cbd8-421f-ac78-c5d26bb0bb7c", "ParaTennisIcon"},
        {"6b934894-da29-438f-8099-2befeb84b24c", "TrackAndFieldIcon"},
        {"f996c6b0-88e4-4719-992d-2ae714292ea7", "TriathlonIcon"},
        {"061f6f89-d179-4c8c-8dff-1ff938853226", "ParaVolleyballIcon"},

        {NGBIconsVO::SECTION_DIVIDER, "DropdownSectionDivider"},
    };
    return kIcons;
}

} // namespace

// A copied QHash shares its data until one of the copies is changed, so each object costs little
// and the fixed table stays intact.
NGBIconsVO::NGBIconsVO() : icons_(fixedIcons()) {}

} // namespace korvessa
