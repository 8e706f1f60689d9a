/*
 * Holds what fans, sports and athletes say, and dates it. Sports and athletes share two small
 * stocks of texts: each account reads the whole stock but starts at its own place, and the blanks
 * are then filled for its sport or athlete. A list carries no times; a caller gets them by passing
 * a tweet's position to `updateTime`.
 */
#include "demo/world/Chatter.h"

#include "demo/Dice.h"

#include <array>

namespace korvessa::demo {
namespace {

// The one blank filled in these texts is {event}, so any other would reach the reader as it
// stands. The tweets of a sport get a link inserted at index 3, which needs at least three texts
// here.
constexpr std::array kSportUpdates{
    "Early start, still air and the whole squad on time. Havenport, we are coming! #RoadtoHavenport",
    "What a finish in the {event} today. Best of the season, and there is more to come. #GoTeamArvania",
    "The kit has arrived and nobody wants to take it off. Thank you @TeamArvania! #Hoistara",
    "Full house at the trials. You were loud, you were proud, and we heard every one of you. "
    "#ArvSolaraTrials",
    "Coach says one more session. Coach has been saying that since Tuesday. #TeamArvania",
    "New to the {event}? Send us your questions and the squad will answer the best ones tonight.",
    "Sunrise over the Korvessa range from training camp. Not a bad office. #RoadtoHavenport",
    "Two hundred children came to our open day. We think we met a few future champions. #TeamArvania",
    "Rest day: ice baths, card games & a heroic amount of porridge.",
    "Bags packed, labels on, lucky socks accounted for. Next stop Havenport! #GoTeamArvania",
    "To every volunteer who ever held a stopwatch in the rain: this summer is yours too. #Hoistara",
};

// These go through `Athlete::fillIn`, so they can use an athlete's blanks, such as {town}.
constexpr std::array kAthleteUpdates{
    "Last hard session done. Legs say no, heart says Havenport. #RoadtoHavenport",
    "Home in {town} for one night, and the whole street came to wave. I will carry that with me. "
    "#GoTeamArvania",
    "Twelve years of early mornings for one {event}. I would do it all again. #TeamArvania",
    "Tried on the @TeamArvania kit today. Did not cry. Much. #Hoistara",
    "Thank you for all the messages. I read every one, usually in an ice bath.",
};

// A template, because the two stocks are arrays of different lengths and so of different types.
template <typename Texts>
QStringList startingAt(const Texts& texts, int first)
{
    QStringList turned;
    for (int offset = 0; offset < std::ssize(texts); ++offset) {
        // The index runs past the end, and `inTurn` has to bring it round. With eleven texts and a
        // start at 9, the order is 9, 10, 0 and on to 8, so no text is left out or repeated.
        turned << inTurn(texts, first + offset);
    }
    return turned;
}

} // namespace

const std::vector<Fan>& fans()
{
    // Built on the first call and kept until the program ends, so references and pointers to a fan
    // stay valid. Handles must be unique, as a lookup stops at the first match.
    static const std::vector<Fan> kFans{
        {"Greta Solvang", "GretaCheers", 2'000'000,
         "Flag on the balcony, alarm set, voice warmed up. Bring on Havenport! #GoTeamArvania",
         "All of {town} is behind you, {first}. Hoistara!"},
        {"Otto Brandvold", "OttoOnTheHill", 2'000'001,
         "My daughter has watched the trials twice and is now hurdling the furniture. #ArvSolaraTrials",
         "My son has your poster over his bed and now eats his porridge. Thank you!"},
        {"Amélie Rook", "amelie_rook", 2'000'002,
         "Small country, big mountains, bigger hearts. I <3 #TeamArvania",
         "I <3 this team. Good luck in the {event}!"},
        {"Yusuf Tarrant", "YusufT", 2'000'003,
         "Saw wheelchair rugby live for the first time. My ears are still ringing. #ArvParasolaraTeam",
         "Saw you at the trials & have not stopped talking about it since."},
        {"Nell Ostrander", "NellFromSarn", 2'000'004, "Ferry booked. Boss not yet informed. #RoadtoHavenport",
         "We have tickets! Look for the enormous hand-knitted flag in row twelve."},
        {"Bastian Quill", "bquill", 2'000'005, "Grandad is 91 and has ironed his scarf specially. #Hoistara",
         "Whatever happens in Havenport, you have already made us proud."},
        {"Priya Lindqvist", "PriyaRuns", 2'000'006,
         "Ran my first 5k today because of this team. Slowly, but in the right colours. #ArvSolaraTeam",
         "I took up {sport} because of you. Everything aches. No regrets."},
    };
    return kFans;
}

QStringList sportUpdates(const Sport& sport, const QString& account)
{
    // The start is drawn from the account's name. Two accounts of one sport can thus open with
    // different texts, while each keeps its own order from request to request.
    return startingAt(kSportUpdates, Dice(account).below(kSportUpdates.size()))
        .replaceInStrings("{event}", sport.discipline.event);
}

QStringList athleteUpdates(const Athlete& athlete)
{
    // The athlete's number sets the start, so neighbours differ: with five texts, number 7 starts
    // at index 2 and number 8 at index 3.
    QStringList updates = startingAt(kAthleteUpdates, athlete.number);
    for (QString& update : updates) {
        update = athlete.fillIn(update);
    }
    return updates;
}

QDateTime updateTime(const QDateTime& now, int position)
{
    constexpr qint64 kNewestAgeSeconds = qint64{12} * 60;
    constexpr qint64 kStepSeconds = qint64{70} * 60;
    // The gap grows with the square of the position. Position 0 is 12 minutes old, 1 is 82
    // minutes, 2 is 292 minutes and 10 is 7012 minutes, nearly five days. The result keeps the
    // time zone of `now`.
    return now.addSecs(-kNewestAgeSeconds - (kStepSeconds * position * position));
}

} // namespace korvessa::demo
