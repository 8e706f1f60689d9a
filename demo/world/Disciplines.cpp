/*
 * Adds to a sport what the configuration doesn't say: a pictogram, a kind of venue and the name of
 * an event. The sport's title is the key into a constant table, and a title without an entry gets
 * the default values instead of an error. The result is stored with the sport when the
 * configuration is read, and the event then fills the blank in the sport's updates.
 */
#include "demo/world/Disciplines.h"

#include <algorithm>
#include <array>

namespace korvessa::demo {
namespace {

// The values stand in the order of the struct's members: title, pictogram, venue, event. A title
// must equal the configuration's character for character, including case and the slash in
// "Canoe/Kayak"; a sport renamed there but not here drops to the defaults without any warning. The
// event has to read well after "the" and in the middle of a sentence: "What a finish in the
// {event} today" becomes "What a finish in the road race today". Several para sports share the
// pictogram of their counterpart, so a pictogram doesn't identify a sport.
constexpr auto kDisciplines = std::to_array<Discipline>({
    {"Archery", "ArcheryIcon", Venue::Field, "individual recurve"},
    {"Badminton", "BadmintonIcon", Venue::Hall, "singles"},
    {"Baseball", "BaseballIcon", Venue::Field, "nine-inning game"},
    {"Basketball", "BasketballIcon", Venue::Hall, "five-a-side tournament"},
    {"Boxing", "BoxingIcon", Venue::Hall, "lightweight division"},
    {"Cycling", "CyclingIcon", Venue::Road, "road race"},
    {"Canoe/Kayak", "CanoeIcon", Venue::Water, "kayak slalom"},
    {"Diving", "DivingIcon", Venue::Pool, "ten-metre platform"},
    {"Equestrian", "EquestrianIcon", Venue::Field, "individual eventing"},
    {"Fencing", "FencingIcon", Venue::Hall, "individual foil"},
    {"Field Hockey", "FieldHockeyIcon", Venue::Field, "eleven-a-side tournament"},
    {"Gymnastics", "GymnasticsIcon", Venue::Hall, "all-around"},
    {"Judo", "JudoIcon", Venue::Hall, "middleweight division"},
    {"Modern Pentathlon", "PentathlonIcon", Venue::Field, "five-event final"},
    {"Rowing", "RowingIcon", Venue::Water, "single sculls"},
    {"Sailing", "SailingIcon", Venue::Water, "single-handed dinghy"},
    {"Shooting", "ShootingIcon", Venue::Field, "ten-metre air rifle"},
    {"Soccer", "SoccerIcon", Venue::Field, "eleven-a-side tournament"},
    {"Softball", "SoftballIcon", Venue::Field, "seven-inning game"},
    {"Swimming", "SwimmingIcon", Venue::Pool, "200-metre freestyle"},
    {"Synchronized Swimming", "SynchSwimmingIcon", Venue::Pool, "duet"},
    {"Table Tennis", "TableTennisIcon", Venue::Hall, "singles"},
    {"Taekwondo", "TaekwondoIcon", Venue::Hall, "featherweight division"},
    {"Team Handball", "TeamHandballIcon", Venue::Hall, "seven-a-side tournament"},
    {"Tennis", "TennisIcon", Venue::Hall, "singles"},
    {"Track and Field", "TrackAndFieldIcon", Venue::Track, "1500 metres"},
    {"Triathlon", "TriathlonIcon", Venue::Road, "standard-distance race"},
    {"Volleyball", "VolleyballIcon", Venue::Hall, "six-a-side tournament"},
    {"Water Polo", "WaterPoloIcon", Venue::Pool, "seven-a-side tournament"},
    {"Weightlifting", "WeightliftingIcon", Venue::Hall, "clean and jerk"},
    {"Wrestling", "WrestlingIcon", Venue::Hall, "freestyle middleweight division"},
    {"Para Archery", "ParaArcheryIcon", Venue::Field, "open compound"},
    {"Wheelchair Basketball", "ParaBasketballIcon", Venue::Hall, "five-a-side tournament"},
    {"Boccia", "ParaBocciaIcon", Venue::Hall, "individual event"},
    {"Para Cycling", "CyclingIcon", Venue::Road, "road time trial"},
    {"Para Equestrian", "EquestrianIcon", Venue::Field, "freestyle dressage"},
    {"Wheelchair Fencing", "ParaFencingIcon", Venue::Hall, "individual épée"},
    {"Goalball", "ParaGoalballIcon", Venue::Hall, "three-a-side tournament"},
    {"Para Judo", "JudoIcon", Venue::Hall, "middleweight division"},
    {"Para Powerlifting", "ParaPowerliftingIcon", Venue::Hall, "bench press"},
    {"Para Rowing", "RowingIcon", Venue::Water, "mixed double sculls"},
    {"Wheelchair Rugby", "ParaRugbyIcon", Venue::Hall, "mixed tournament"},
    {"Para Sailing", "SailingIcon", Venue::Water, "two-person keelboat"},
    {"Para Shooting", "ParaShootingIcon", Venue::Field, "mixed air rifle"},
    {"Para Soccer", "SoccerIcon", Venue::Field, "five-a-side tournament"},
    {"Para Swimming", "SwimmingIcon", Venue::Pool, "100-metre butterfly"},
    {"Para Table Tennis", "TableTennisIcon", Venue::Hall, "singles"},
    {"Wheelchair Tennis", "ParaTennisIcon", Venue::Hall, "singles"},
    {"Para Track and Field", "TrackAndFieldIcon", Venue::Track, "400 metres"},
    {"Paratriathlon", "TriathlonIcon", Venue::Road, "sprint-distance race"},
    {"Sitting Volleyball", "ParaVolleyballIcon", Venue::Hall, "six-a-side tournament"},
});

} // namespace

// Returned by value. The copy holds pointers to string literals, which last as long as the
// program, so it can be kept without the table.
Discipline disciplineOf(const QString& title)
{
    // A linear search that compares the text of the titles. If a title were listed twice, the
    // first entry would win.
    const auto* found = std::ranges::find(kDisciplines, title, &Discipline::title);
    // The default has an empty title, so a sport's name should be taken from the sport and not
    // from its discipline. Its event is "competition", which turns the update above into "What a
    // finish in the competition today".
    return found != kDisciplines.end() ? *found : Discipline();
}

} // namespace korvessa::demo
