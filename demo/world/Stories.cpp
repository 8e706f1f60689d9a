/*
 * Holds the news stories as constant templates and hands them out in turn by number. A story comes
 * back just as it is stored, with its blanks in braces, because one story serves many athletes.
 * The caller passes the headline, opening and rest through `Athlete::fillIn` of the athlete the
 * story is to be about. As `fillIn` works on a `QString` of its own, the stored text never
 * changes.
 */
#include "demo/world/Stories.h"

#include "demo/Dice.h"

#include <array>

namespace korvessa::demo {
namespace {

// Blanks must be spelled as `fillIn` knows them, and headlines may hold them too: for an athlete
// from Stennick the fourth reads "Stennick turns navy and red". Use {Sport} at the start of a
// sentence and {sport} within one. The opening and the rest must each close their own HTML tags,
// as a picture goes between them. Neighbouring literals are joined without a space, so one side of
// each break has to bring it. The array takes its length from the entries, so another story
// lengthens the cycle beyond the sixteen that make up a page of news.
constexpr auto kStories = std::to_array<Story>({
    {"{last} books a place in Havenport", "Trials",
     "<p>{name} is going to the Games. The pride of {town} held {his} nerve on the last day of the {sport} "
     "trials "
     "and secured a place in the {event} with a performance that brought the whole stand to its feet.</p>",
     "<p>&ldquo;I looked at the scoreboard three times, and then I asked somebody to read it to me,&rdquo; "
     "{last} "
     "said. &ldquo;I have pictured this since I was nine. In the picture I was a lot "
     "calmer.&rdquo;</p><p>There is "
     "little time to celebrate. The squad goes into camp on Monday, and {first} has promised to be on time "
     "for "
     "once.</p>"},
    {"Five in the morning with {name}", "Training",
     "<p>The bakery is the only other light on in {town} when {name} unlocks the training hall. By the time "
     "the town"
     " has had breakfast, {he} will have done two hours&rsquo; work that nobody will ever applaud.</p>",
     "<p>&ldquo;People see the {event} and think that is the job,&rdquo; {he} says. &ldquo;That is the "
     "holiday. This"
     " is the job.&rdquo;</p><p>The baker leaves a warm roll on the step each day. He has asked for nothing "
     "in "
     "return but a wave to the camera in Havenport.</p>"},
    {"The long way back for {last}", "Comeback",
     "<p>Eighteen months ago {name} could not climb the stairs to {his} own flat. This week {he} was named "
     "in "
     "Arvania&rsquo;s {sport} squad.</p>",
     "<p>The recovery was measured in very small victories, each written on the kitchen wall: first day "
     "without "
     "pain, first full session, first time beating the physiotherapist at anything.</p><p>&ldquo;I would not "
     "wish it"
     " on anyone,&rdquo; {first} says, &ldquo;but I know now exactly how much I want this.&rdquo; One space "
     "is left "
     "on the wall.</p>"},
    {"{town} turns navy and red", "Fans",
     "<p>There is no bunting left to buy in {town}. Since {name} made the team, the town has wrapped its "
     "bridge, its"
     " bus and one patient statue in the national colours.</p>",
     "<p>The school will open its hall for the {event}, whatever the hour, and the brass band is learning "
     "the anthem"
     " &mdash; just in case, the bandmaster stresses.</p><p>&ldquo;They sold raffle tickets to buy my first "
     "kit,&rdquo; said {last}. &ldquo;Everybody here owns a small piece of whatever happens "
     "next.&rdquo;</p>"},
    {"Five questions for {name}", "Interview",
     "<p>We caught up with {name} between sessions at the national {sport} centre, and were given exactly as "
     "long as"
     " it takes to eat a banana.</p>",
     "<p><strong>First thing you will pack?</strong> My lucky socks. They are more hole than "
     "sock.<br/><strong>Best "
     "advice?</strong> Be nervous, then do it anyway.<br/><strong>Hardest session?</strong> "
     "Tomorrow&rsquo;s, "
     "always.</p><p><strong>Who do you call first?</strong> My father in {town}. He cannot bear to "
     "watch.<br/><strong>And after the Games?</strong> Sleep, then plum dumplings.</p>"},
    {"{Sport} squad heads for the hills", "Training",
     "<p>Arvania&rsquo;s {sport} squad has moved to Tarn Hollow, two thousand metres up, for a last block of "
     "training before the Games. The air is thin and the telephone signal thinner.</p>",
     "<p>&ldquo;For three days you feel as if you have never done sport in your life,&rdquo; said {name}. "
     "&ldquo;Then you come down, and it is like being let off a lead.&rdquo;</p><p>Evenings are given to "
     "video study"
     " and to a card tournament that the coaches describe as the most competitive thing they have ever "
     "seen.</p>"},
    {"A season's best, right on time", "Results",
     "<p>{name} chose the last test before Havenport to produce the finest {event} of {his} career, in front "
     "of a "
     "full house in Velmora.</p>",
     "<table><tr><th align=\"left\">Season</th><th align=\"left\">National "
     "ranking</th></tr><tr><td>2010</td><td>Ninth</td></tr><tr><td>2011</td><td>Fourth</td></"
     "tr><tr><td>2012</td><td>First</td></tr></table><p>&ldquo;Nothing"
     " felt fast, which is how you know,&rdquo; {last} said. {His} coach allowed herself a nod, her second "
     "this "
     "year.</p>"},
    {"The coach who never stopped believing", "Profile",
     "<p>Berta Holloway has coached {sport} in {town} for forty-one years, from an office that used to be a "
     "broom "
     "cupboard. {name} is the first of her pupils to reach the Games.</p>",
     "<p>&ldquo;{He} was not the most gifted child I ever had,&rdquo; she says. &ldquo;{He} was the one who "
     "stayed "
     "behind to help put things away, and then asked if we could get them out again.&rdquo;</p><p>Holloway "
     "has never"
     " been abroad. Last week {first} left an envelope on her desk, with a ticket to Havenport inside.</p>"},
    {"First look at Havenport", "Havenport",
     "<p>The paint is dry, the flags are up and the ferries are running on time. A small Arvanian party has "
     "been to "
     "inspect the {sport} venue in Havenport, and came home grinning.</p>",
     "<p>&ldquo;You walk out and the seats just keep going up,&rdquo; said {name}. &ldquo;I am glad I have "
     "got the "
     "staring over with.&rdquo;</p><p>The team will live on the east quay of the athletes&rsquo; village, "
     "with a "
     "view of the cauldron and, more to the point, a short walk to the dining hall.</p>"},
    {"What it takes: the {event}", "Explained",
     "<p>It looks simple from the sofa. We asked {name} what to watch for when the {event} begins in "
     "Havenport.</p>",
     "<ul><li><strong>The opening.</strong> Nobody wins there, but plenty lose.</li><li><strong>The "
     "shoulders.</strong> Whoever keeps them loose has something left.</li><li><strong>The finish.</strong> "
     "Tired "
     "minds make more mistakes than tired arms.</li></ul><p>&ldquo;And shout,&rdquo; {he} adds. &ldquo;We "
     "really can"
     " tell when it is for us.&rdquo;</p>"},
    {"Rivals, room-mates, best of friends", "Profile",
     "<p>For six years {name} has shared a room, a car and a coffee pot with the one person most likely to "
     "take "
     "{his} place in the team.</p>",
     "<p>They have a rule: whoever has the better day cooks, and neither mentions {sport} until the plates "
     "are "
     "washed. &ldquo;I have eaten some very quiet dinners,&rdquo; {first} admits.</p><p>This summer, for the "
     "first "
     "time, both are going. The argument about who gets the bed by the window has already begun.</p>"},
    {"{last} goes back to school", "Community",
     "<p>Three hundred children in {town} had their lessons interrupted on Tuesday by a former pupil in a "
     "national "
     "tracksuit. {name} had come to launch the Hoistara schools programme.</p>",
     "<p>Questions ranged from how to cope with losing to whether {he} could outrun a goose. {He} gave both "
     "serious "
     "thought.</p><p>The programme lends {sport} equipment to any school that asks for it, and is paid for "
     "entirely "
     "by gifts from fans.</p>"},
    {"Fuel for the Games, Arvanian style", "Havenport",
     "<p>Four hundred kilos of oats, ninety wheels of mountain cheese and one jealously guarded sourdough "
     "starter "
     "are on their way to Havenport with the team&rsquo;s cooks.</p>",
     "<p>&ldquo;When everything else is strange, breakfast should taste like home,&rdquo; says {name}, who "
     "eats the "
     "same porridge before every {event} and carries {his} own spoon.</p><p>The team caf&eacute; will stay "
     "open all "
     "night. Plum dumplings are served only to those who have finished competing.</p>"},
    {"Staying calm when it counts", "Explained",
     "<p>In the last minute before the {event}, {name} is not in the arena at all. In {his} mind {he} is "
     "walking "
     "down the main street of {town}, naming every shop.</p>",
     "<p>The routine came from the team psychologist, after a season in which {first} won every practice and "
     "little "
     "else. &ldquo;By the time I reach the ironmonger, my pulse has dropped twenty beats.&rdquo;</p><p>The "
     "ironmonger, told of his part in the campaign, has put a sign in the window.</p>"},
    {"New kit, old mountain", "Team",
     "<p>The team&rsquo;s kit for Havenport was unveiled last night: deep navy, with a red band that traces "
     "the "
     "skyline of the Korvessa range and a single star above the heart.</p>",
     "<p>Inside each collar is woven the name of the athlete&rsquo;s home town. {name}, who modelled the "
     "{sport} "
     "strip, found &ldquo;{town}&rdquo; there and needed a moment.</p><p>Replicas are in the team shop now, "
     "and "
     "every sale helps to send the next generation to the Games.</p>"},
    {"{name} named squad captain", "Team",
     "<p>The {sport} squad has chosen its captain for the Games, and the vote was not close. Only one ballot "
     "went "
     "against {name}, and {he} has admitted to casting it.</p>",
     "<p>&ldquo;{first} notices when somebody has gone quiet,&rdquo; said the head coach. &ldquo;You cannot "
     "teach "
     "that, and at a Games it is worth more than any speech.&rdquo;</p><p>The captain&rsquo;s duties include "
     "leading"
     " the cry of &ldquo;Hoistara!&rdquo; and counting everyone back on to the bus.</p>"},
});

} // namespace

// Numbers 3 and 19 give the same story, as 19 − 16 = 3. The reference points into an array that
// lives as long as the program, so callers may keep it and need not copy the story.
const Story& storyNumber(int number)
{
    return inTurn(kStories, number);
}

} // namespace korvessa::demo
