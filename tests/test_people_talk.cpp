// The people of Varnholt asked, told and spoken to about the things of the story, and the
// vampire who does not wait in silence.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game_session.h"
#include "interpreter/parser.h"
#include "world/names.h"
#include "world/topics.h"

namespace {

// Types command lines into a running game and looks in the replies for what the seven people
// should say. The one game behind game() is shared: the helpers below edit its objects and the
// player's place directly, and type() then runs a line against that state and hands back the
// reply. So a game has to be begun first, the story moved on next and the player put before
// someone, and only then is a line typed. The last two tests follow the vampire over several
// turns, where each typed line counts and their order matters.
class PeopleTalk : public ::testing::Test {
protected:
    void SetUp() override
    {
        new_game();
        type("START");
    }
};

// The player stands before `person`, as the story would have them, awake and in sight.
void face(int person)
{
    // The player goes to wherever the person is at the moment of the call and does not follow
    // afterwards. Nothing is typed, so no turn passes.
    GameState& g = game();
    g.object[person].visible = true;
    g.player.location = g.object[person].location;
    // The vampire also needs his coffin open, since he is silent while it is shut. Setting the
    // field rather than typing OPEN COFFIN leaves his first line still to come.
    if (person == thing::vampire) g.object[thing::coffin].closed = Tri::False;
}

// Where the story has moved on: the ruby traded, the beads home, the rum paid.
enum class Story { Start, Traded, BeadsHome, RumPaid };
// Only sets things as given up and never puts them back, so it has to start from a new game. Start
// changes nothing.
void move_story_on(Story s)
{
    GameState& g = game();
    const auto spent = [&](int thing, int where) {
        g.object[thing].location = where;
        g.object[thing].visible = false;
    };
    // BeadsHome takes in the trade before it: the ruby goes to the gypsy camp here and the beads
    // to the monastery on the next line. Traded moves the ruby alone.
    if (s == Story::Traded || s == Story::BeadsHome) spent(thing::ruby, place::gypsyCamp);
    if (s == Story::BeadsHome) spent(thing::beads, place::monastery);
    if (s == Story::RumPaid) spent(thing::rum, place::bridge);
}

struct Asked {
    int person;
    Story story;
    const char* line;
    const char* fragment;
};

TEST_F(PeopleTalk, EachPersonAnswersTopicsInCharacterAsTheStoryStands)
{
    // The same line can stand under several stories with different answers: ASK LEADER ABOUT BEADS
    // gives "ours to sell" at the start, "The beads are yours now" after the trade and "Everyone
    // is happy" once they are home.
    const Asked cases[] = {
        {thing::oldMan, Story::Start, "ASK MAN ABOUT CREATURE", "He lies in the castle across the river"},
        {thing::oldMan, Story::Start, "ASK THE OLD MAN ABOUT THE KEY", "'The key is mine,' he hisses"},
        {thing::oldMan, Story::Start, "TELL MAN ABOUT THE LOOTERS", "sacks and crowbars"},
        {thing::oldMan, Story::Start, "ASK MAN ABOUT WEATHER", "hums softly to himself"},
        {thing::carpenter, Story::Start, "ASK CARPENTER ABOUT THE STAKE", "Fair pay for fair work"},
        {thing::carpenter, Story::Start, "ASK CARPENTER ABOUT BEADS", "the pride of this village"},
        {thing::carpenter, Story::BeadsHome, "ASK CARPENTER ABOUT BEADS", "back with the monks"},
        {thing::carpenter, Story::Start, "SAY RUBY TO THE CARPENTER", "I would not touch it"},
        {thing::carpenter, Story::Start, "ASK CARPENTER ABOUT PIGS", "'I know wood,'"},
        {thing::peeringMan, Story::Start, "ASK ABBOT ABOUT THE BEADS", "Bring them back to us"},
        {thing::peeringMan, Story::Start, "ASK ABBOT ABOUT THE VAMPIRE", "prayer is all we have left"},
        {thing::peeringMan, Story::Start, "TELL THE ABBOT ABOUT GYPSIES", "came to the valley after the looters"},
        {thing::peeringMan, Story::Start, "ASK ABBOT ABOUT FISH",
         "'I know nothing of that,' says the Abbot, and his blue eyes do not waver."},
        {thing::gypsyLeader, Story::Start, "ASK LEADER ABOUT THE RUBY", "Bring me a ruby"},
        {thing::gypsyLeader, Story::Traded, "ASK LEADER ABOUT THE RUBY", "feed us through many a winter"},
        {thing::gypsyLeader, Story::Start, "ASK LEADER ABOUT BEADS", "ours to sell"},
        {thing::gypsyLeader, Story::Traded, "ASK LEADER ABOUT BEADS", "The beads are yours now"},
        {thing::gypsyLeader, Story::BeadsHome, "ASK LEADER ABOUT BEADS", "Everyone is happy"},
        {thing::gypsyLeader, Story::Traded, "ASK GYPSIES ABOUT THE PRICE", "We are quits"},
        {thing::gypsyLeader, Story::Start, "ASK LEADER ABOUT SONGS", "Ask me something worth my time"},
        {thing::woman, Story::Start, "ASK WOMAN ABOUT HIM", "He is my master"},
        {thing::woman, Story::Start, "TELL WOMAN ABOUT THE BEADS", "Keep them away from me"},
        {thing::woman, Story::Start, "ASK WOMAN ABOUT FLOWERS", "The woman only hisses at you."},
        {thing::men, Story::Start, "ASK MEN ABOUT THE TOLL", "No drink, no passage."},
        {thing::men, Story::RumPaid, "ASK MEN ABOUT THE TOLL", "Toll's paid"},
        {thing::men, Story::Start, "ASK MEN ABOUT CASTLE", "Not without a drink."},
        {thing::men, Story::RumPaid, "ASK MEN ABOUT CASTLE", "We'll not come after you."},
        {thing::men, Story::Start, "ASK MEN ABOUT HORSES", "one of them belches"},
        {thing::vampire, Story::Start, "ASK VAMPIRE ABOUT THE KEY", "why it was so easy"},
        {thing::vampire, Story::Start, "ASK VAMPIRE ABOUT BEADS", "Little beads of wood and glass"},
        {thing::vampire, Story::BeadsHome, "ASK VAMPIRE ABOUT BEADS", "They will not save them."},
        {thing::vampire, Story::Start, "SAY WOMAN TO VAMPIRE", "More faithful than your God."},
        {thing::vampire, Story::Start, "ASK VAMPIRE ABOUT WINE", "The vampire only smiles at you."},
    };
    for (const Asked& c : cases) {
        // SetUp has begun a game already, but each row needs its own. Without this the carpenter's
        // BeadsHome row would leave the ruby and beads spent for the Start row after it.
        new_game();
        type("START");
        move_story_on(c.story);
        face(c.person);
        const Reply r = type(c.line);
        // A failed row does not stop the rest. The story is printed as its number, 0 for Start up
        // to 3 for RumPaid, because an enum class does not turn into an int by itself.
        EXPECT_TRUE(r.says(c.fragment)) << c.line << " (story " << static_cast<int>(c.story) << ") gave: " << r.flat();
    }
}

TEST_F(PeopleTalk, EachPersonKnowsAtLeastSixTopics)
{
    ASSERT_EQ(speakers().size(), 7U);
    for (const Speaker& s : speakers()) {
        // Topics are told apart by their word lists, so two entries with the same words count once
        // towards the six.
        std::set<std::vector<std::string>> topics;
        for (const Topic& t : s.topics) topics.insert(t.words);
        EXPECT_GE(topics.size(), 6U) << "person " << s.things.front();
        EXPECT_FALSE(s.unknown.empty());
    }
}

TEST_F(PeopleTalk, TheirOwnSpeechesAndGreetingsStayTheirs)
{
    face(thing::peeringMan);
    EXPECT_TRUE(type("ASK ABBOT").says("'I am the Abbot of this monastery,'"));
    EXPECT_TRUE(type("TALK TO ABBOT").says("'I am the Abbot of this monastery,'"));
    EXPECT_TRUE(type("SAY HELLO TO THE ABBOT").says("'I am the Abbot of this monastery,'"));
    // SAY takes only what the person knows: anything else is left to the game as before.
    EXPECT_FALSE(type("SAY FISH TO THE ABBOT").says("I know nothing of that"));
    // The same game goes on, with the player now before the leader instead of the Abbot.
    face(thing::gypsyLeader);
    // ASK FOR is a request and gets a different answer from ASK ABOUT, which would bring "ours to
    // sell".
    EXPECT_TRUE(type("ASK LEADER FOR BEADS").says("steps quickly back out of your reach"));
}

TEST_F(PeopleTalk, OnlySomeoneInSightAnswers)
{
    face(thing::peeringMan);
    // The Abbot stays visible where he was and only the player leaves, so distance alone must keep
    // him from answering.
    game().player.location = place::villageSquare;
    EXPECT_FALSE(type("ASK ABBOT ABOUT THE BEADS").says("Bring them back to us"));
    // With no one named, whoever is here is asked; nobody here, no one answers.
    face(thing::men);
    EXPECT_TRUE(type("ASK ABOUT THE TOLL").says("No drink, no passage."));
    EXPECT_TRUE(type("ASK THEM ABOUT THE TOLL").says("No drink, no passage."));
}

// The first presence has to be the vampire's, since the tests below take these lines for his.
const std::vector<std::string>& castle_lines() { return presences().front().lines; }

// True as soon as one of his lines is found, so false means the reply holds none of them.
bool says_castle_line(const Reply& r)
{
    for (const std::string& line : castle_lines())
        if (r.says(line)) return true;
    return false;
}

TEST_F(PeopleTalk, TheVampireWatchesOneLineATurnInOrder)
{
    face(thing::vampire);
    // Stops the test here if there are too few lines, before they are read by index.
    ASSERT_GE(castle_lines().size(), 3U);
    Reply r = type("WAIT");
    EXPECT_TRUE(r.says("You wait a while. Nothing happens."));
    // The turn's own answer first, then his line.
    const std::string flat = r.flat();
    EXPECT_LT(flat.find("Nothing happens."), flat.find(castle_lines()[0])) << flat;
    for (std::size_t i = 1; i < castle_lines().size(); ++i)
        EXPECT_TRUE(type("LOOK AROUND").says(castle_lines()[i])) << i;
    // The loop ended on his last line. One more turn repeats it rather than going back to the
    // first.
    EXPECT_TRUE(type("WAIT").says(castle_lines().back()));
    // Shut in his coffin again, he is silent; opened, he starts over.
    EXPECT_FALSE(says_castle_line(type("CLOSE COFFIN")));
    // Makes sure the silence that follows comes from a shut coffin and not from a command that did
    // nothing.
    ASSERT_EQ(game().object[thing::coffin].closed, Tri::True);
    EXPECT_FALSE(says_castle_line(type("WAIT")));
    // The turn that opens the coffin is still silent; his first line comes with the next one.
    EXPECT_FALSE(says_castle_line(type("OPEN COFFIN")));
    EXPECT_TRUE(type("WAIT").says(castle_lines()[0]));
    // Out of the room, nothing; back, he begins again.
    type("WAIT");
    game().player.location = place::ruinedCastle;
    EXPECT_FALSE(says_castle_line(type("WAIT")));
    game().player.location = place::insideCastle;
    EXPECT_TRUE(type("WAIT").says(castle_lines()[0]));
}

TEST_F(PeopleTalk, TheVampireDestroyedSaysNoMore)
{
    face(thing::vampire);
    // Stake and crucifix are put straight into the player's hands, with no turns spent fetching
    // them.
    game().object[thing::stake].location = place::carried;
    game().object[thing::crucifix].location = place::carried;
    // Gets him talking first, so that the silence afterwards is due to the killing.
    type("WAIT");
    const Reply r = type("KILL VAMPIRE WITH STAKE");
    // He must be silent in the very turn he is destroyed as well as in the one after.
    EXPECT_FALSE(says_castle_line(r)) << r.flat();
    EXPECT_FALSE(says_castle_line(type("WAIT")));
}

}  // namespace
