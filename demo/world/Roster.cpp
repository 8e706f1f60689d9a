/*
 * Makes up athletes from their numbers and turns their fields into handles and biographies.
 * `inventAthlete` seeds its dice with the number, takes names and sport in turn from lists, rolls
 * for the rest and lets `makeAwkward` overwrite a few records at the end. The getters compute
 * their text from the fields at each call, so they follow such overwrites. `biography` joins
 * template sentences and sends them through `fillIn`, which reads the athlete's sport through a
 * pointer into the caller's list. That list must therefore outlive the athletes and stay where it
 * is.
 */
#include "demo/world/Roster.h"

#include "demo/Dice.h"

#include <QRegularExpression>

#include <array>

namespace korvessa::demo {
namespace {

// Numbers 0 to 203. For them the rolls that could deny qualification, picture or accounts are
// skipped. The awkward numbers 20 to 24 lie in this range, so what they lack comes from
// `makeAwkward` and not from chance.
constexpr int kHeadlinerCount = 204;

/// Women's and men's names alternate. The three lists' lengths share no factor, which keeps full names
/// unique.
constexpr std::array kFirstNames{
    "Mira",  "Tomas",  "Elin",  "Joren",  "Saskia", "Anders",  "Liv",   "Caspar", "Noor",    "Emil",
    "Thea",  "Rafael", "Imara", "Henrik", "Odile",  "Davit",   "Runa",  "Matteo", "Anouk",   "Idris",
    "Petra", "Lucan",  "Zoë",   "Niko",   "Calla",  "Osric",   "Yara",  "Bram",   "Signe",   "Kofi",
    "Inès",  "Teodor", "Maren", "Ravi",   "Linnea", "Stellan", "Amara", "Felix",  "Freya",   "Jonas",
    "Keiko", "Marek",  "Dalia", "Søren",  "Vera",   "Ilyas",   "Hanne", "Corin",  "Talia",   "Evander",
    "Brisa", "Wim",    "Nadia", "Arlo",   "Junia",  "Renzo",   "Selma", "Gideon", "Ottilie", "Kenji",
    "Leona", "André",  "Wren",  "Pavel"};
// With 64 first names, 47 stems and 23 endings, a combination returns after 64 × 47 × 23 = 69,184
// numbers. The even count of first names also matters: it keeps women's names on even numbers when
// the list starts again, in step with `fillIn`.
constexpr std::array kNameStems{
    "Vel",  "Ash",   "Cor",  "Dray", "Eller", "Fen",  "Gar", "Hal",   "Isen", "Jar",  "Kest", "Lind",
    "Mar",  "Nor",   "Orr",  "Pell", "Quen",  "Ros",  "Sar", "Thorn", "Ul",   "Bren", "Wex",  "Yar",
    "Zel",  "Alder", "Birk", "Cal",  "Dun",   "Ever", "Fal", "Grim",  "Hol",  "Ing",  "Kor",  "Lor",
    "Mont", "Ned",   "Os",   "Pen",  "Rav",   "Sol",  "Tam", "Var",   "Win",  "Bel",  "Stel"};
constexpr std::array kNameEndings{"ander", "wick", "ova",   "den", "mark",  "ini",  "by",   "ström",
                                  "ley",   "aro",  "ford",  "ett", "vane",  "is",   "berg", "ow",
                                  "dahl",  "ier",  "worth", "ane", "quist", "esco", "ton"};

struct Place {
    const char* town;
    const char* region;
};
constexpr auto kPlaces = std::to_array<Place>({
    {"Velmora", "Midvale"},
    {"Port Maren", "Westshore"},
    {"Stennick", "High Korvessa"},
    {"Orrinby", "Lakeland"},
    {"Gullhaven", "Westshore"},
    {"Castle Ardle", "Midvale"},
    {"Ellisfeld", "Eastmark"},
    {"Sarnbridge", "Sarn Valley"},
    {"Cape Lorn", "Westshore"},
    {"Tarn Hollow", "High Korvessa"},
    {"Amberlea", "Eastmark"},
    {"Nether Wyke", "Sarn Valley"},
    {"Île-Verte", "Lakeland"},
});

// Blanks in braces are left for `fillIn`, which knows a fixed set; one it does not know would stay
// in the text. The sentences end up inside HTML paragraphs.
constexpr std::array kBeginnings{
    "{name} grew up in {town} and tried the sport at nine, mainly because the club was on the way home from "
    "school.",
    "{name} was spotted at a schools day in {town} by a coach who had only stopped to ask for directions.",
    "The youngest of five, {name} learned to compete at the family dinner table in {town}.",
    "{name} came to the sport late, at seventeen, and has been making up for lost time in {town} ever since.",
    "{name} still trains with the small club in {town} where {his} grandmother once kept the score.",
};
constexpr std::array kCareers{
    "{He} won a first national title in 2009 and is best known for a cool head in the {event}.",
    "After a season lost to injury {he} returned stronger, with a career best in the {event} last autumn.",
    "Team-mates call {him} the hardest worker in the squad, and three podiums in the {event} bear them out.",
    "{He} has worn the navy and red forty times and was named the squad&rsquo;s athlete of the year in 2011.",
};
// Each continues a sentence that begins with the first name, so it starts with a verb and has no
// full stop; `biography` adds that.
constexpr std::array kPastimes{
    "keeps bees and names the queens after rivals",       "is studying to be a bridge engineer",
    "plays the accordion, to the alarm of room-mates",    "bakes rye bread for the whole training group",
    "has climbed all twelve peaks of the Korvessa range", "teaches mathematics two mornings a week",
    "restores old bicycles and gives them away",
};

/// Records that are legal but hard on a layout or a reader.
void makeAwkward(Athlete& athlete)
{
    // Names keep to the rule that even numbers are women: 20 gets a woman's name, 21 a man's.
    // Athlete 23 stays qualified while the date of it is invalid, so `isQualified` does not
    // promise a date.
    switch (athlete.number) {
    case 20:
        athlete.firstName = "Maximiliana-Théodora";
        athlete.lastName = "Aldersköld-Featherstonehaugh de la Montaña";
        break;
    case 21:
        athlete.firstName = "Étienne";
        athlete.lastName = "O'Dúnaigh-Žižek";
        break;
    case 22:
        athlete.hasPicture = false;
        break;
    case 23:
        athlete.birthday = {};
        athlete.qualifiedOn = {};
        break;
    case 24:
        athlete.hasAccounts = false;
        break;
    default:
        break;
    }
}

QString plainLetters(const QString& text)
{
    // Form D splits an accented letter into its base letter and a combining mark, and the pattern
    // then removes the mark along with spaces, hyphens and apostrophes. "ø" has no such split and
    // would vanish without its own replacement. "Étienne O'Dúnaigh-Žižek" becomes
    // "EtienneODunaighZizek".
    static const QRegularExpression kOthers("[^A-Za-z]");
    return text.normalized(QString::NormalizationForm_D).replace(u'ø', 'o').remove(kOthers);
}

} // namespace

QString Athlete::id() const
{
    // Pads the decimal number with zeros to twelve digits, the length of a UUID's last group: 21
    // gives "000000000021".
    return QString("a7b1e7e5-2012-4000-8000-%1").arg(number, 12, 10, QChar('0'));
}

QString Athlete::twitterHandle() const
{
    return hasAccounts ? plainLetters(name()) : QString();
}

QString Athlete::facebookName() const
{
    // The number sets apart athletes whose names have the same plain letters. Athlete 21 gets
    // "EtienneODunaighZizek.21".
    return hasAccounts ? plainLetters(name()) + '.' + QString::number(number) : QString();
}

QString Athlete::biography() const
{
    // The parts are joined before the blanks are filled, so one pass of `fillIn` serves them all.
    // Careers go by half the number: there are four, and the number itself would give women two of
    // them and men the other two. With five beginnings and seven pastimes, a combination returns
    // after 5 × 8 × 7 = 280 numbers.
    return fillIn(
        QString("<p>%1 %2</p><p><strong>Away from sport:</strong> {first} %3.</p>")
            .arg(inTurn(kBeginnings, number), inTurn(kCareers, number / 2), inTurn(kPastimes, number)));
}

QString Athlete::fillIn(QString text) const
{
    // Must agree with the alternation in `kFirstNames`, or names and pronouns would part.
    const bool isWoman = number % 2 == 0;
    // The replacements are case-sensitive, which keeps {he} and {He} apart. They run one after
    // another over the same text, so an inserted value must not itself contain a later blank. Both
    // {his} and {him} become "her" for a woman, so a template has to choose the one that is right
    // for a man. `sport` must not be null.
    return text.replace("{name}", name())
        .replace("{first}", firstName)
        .replace("{last}", lastName)
        .replace("{town}", town)
        .replace("{sport}", sport->title.toLower())
        .replace("{Sport}", sport->title)
        .replace("{event}", sport->discipline.event)
        .replace("{he}", isWoman ? "she" : "he")
        .replace("{He}", isWoman ? "She" : "He")
        .replace("{his}", isWoman ? "her" : "his")
        .replace("{His}", isWoman ? "Her" : "His")
        .replace("{him}", isWoman ? "her" : "him");
}

Athlete inventAthlete(int number, const std::vector<Sport>& sports)
{
    constexpr int kDaysOfBirthdays = 14 * 365;
    constexpr int kDaysOfTrials = 120;
    const bool isHeadliner = number < kHeadlinerCount;

    // The number is the seed, so an athlete does not depend on who was invented before. The order
    // of the rolls below is part of the result: a roll added or moved changes the later values of
    // the same athlete.
    Dice dice(number);
    const Place& place = dice.pick(kPlaces);
    Athlete athlete;
    athlete.number = number;
    // Points into `sports` and copies nothing.
    athlete.sport = &inTurn(sports, number);
    athlete.firstName = inTurn(kFirstNames, number);
    athlete.lastName = QString(inTurn(kNameStems, number)) + inTurn(kNameEndings, number);
    athlete.town = place.town;
    athlete.region = place.region;
    // Birthdays run from 1 January 1980 to late December 1993; 14 × 365 days leave out the leap
    // days.
    athlete.birthday = QDate(1980, 1, 1).addDays(dice.below(kDaysOfBirthdays));
    athlete.isQualified = isHeadliner || dice.oneIn(10);
    // An unqualified athlete gets an invalid date and uses up no roll. Qualified ones get a day
    // from March to June 2012.
    athlete.qualifiedOn =
        athlete.isQualified ? QDate(2012, 3, 1).addDays(dice.below(kDaysOfTrials)) : QDate();
    athlete.hasPicture = isHeadliner || !dice.oneIn(40);
    athlete.hasAccounts = isHeadliner || !dice.oneIn(8);
    // Comes last, so that its values win over the rolled ones and the rolls stay as they are.
    makeAwkward(athlete);
    return athlete;
}

} // namespace korvessa::demo
