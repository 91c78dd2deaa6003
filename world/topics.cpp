// What each person of Varnholt says about the things of the story, and the vampire's
// patience while he waits for you in his open coffin.
#include "world/topics.h"

#include <algorithm>
#include <sstream>

#include "world/names.h"

namespace {

using Words = std::vector<std::string>;

// The things a person may be asked about, by the words players use for them.
const Words oldManWords = {"OLD", "MAN", "VICAR", "PRIEST"};
// Upper-case whole words: answer_about compares with plain string equality, so neither "Shop" nor
// "SHOPS" would match here. A topic must reach it already in capitals.
const Words carpenterWords = {"CARPENTER", "SHOP", "SHOPPE"};
const Words abbotWords = {"ABBOT", "MONK", "MONKS", "MONASTERY", "GATE"};
// The places stand beside the people, so CAMP or CARAVAN draws the same answer as GYPSIES from the
// Abbot or the men.
const Words gypsyWords = {"GYPSY", "GYPSIES", "LEADER", "CAMP", "CARAVAN"};
const Words womanWords = {"WOMAN", "CEMETERY", "GRAVEYARD"};
const Words menWords = {"MEN", "DRUNKS", "DRUNKARDS", "BRIDGE"};
// All seven speakers have a line for this list, so a word added here changes what each of them
// answers. YOURSELF is here so that the vampere, asked about himself, speaks of himself.
const Words himWords = {"HIM", "VAMPIRE", "CREATURE", "MONSTER", "MASTER", "EVIL", "COFFIN", "YOURSELF"};
// The men at the bridge have no line for these words, so BEADS put to them falls through to their
// answer for unknown topics.
const Words beadWords = {"BEADS", "BEAD"};
const Words rubyWords = {"RUBY", "GEM", "JEWEL", "JEWELS"};
// DOOR and LOCK can arrive beside a word from another list. The speaker's own order of topics then
// decides: CHURCH DOOR gets the old man's line about the key, which stands before his line about
// the church, while CASTLE DOOR gets the woman's line about the castle.
const Words keyWords = {"KEY", "KEYS", "DOOR", "LOCK"};
// SAINT, ST and MAREVIN also turn up when a player names the beads in full. BEADS OF ST MAREVIN
// still gets the Abbot's answer about the beads, because that topic stands before the church in
// his list.
const Words churchWords = {"CHURCH", "MAREVIN", "SAINT", "ST", "RELIC", "ALTAR"};
const Words looterWords = {"LOOTERS", "LOOTER", "THIEVES", "THIEF", "ROBBERS"};
const Words castleWords = {"CASTLE", "RUIN", "RUINS"};
// Joined with priceWords for the men at the bridge, to whom paying and drink are one subject.
const Words tollWords = {"TOLL", "RUM", "DRINK", "BOTTLE", "PASSAGE"};
// Used as it stands by the gypsy leader, and in longer lists by the Carpenter and the men. A word
// added here reaches all three.
const Words priceWords = {"PRICE", "MONEY", "COIN", "PAY", "PAYMENT", "GOLD", "COST"};

// Joins two word lists into a new one. The first is taken by value, so the shared constant passed
// in is left as it was and other speakers' topics do not gain the extra words. Repeated words do
// no harm, since one match is enough.
Words with(Words words, const Words& more)
{
    words.insert(words.end(), more.begin(), more.end());
    return words;
}

// Where the story has moved on: the ruby traded for the beads, the beads back at the
// monastery, the rum paid at the bridge, the Carpenter paid for his stake.
bool traded(const GameState& s)
{
    // Both halves are needed. The ruby lying in plain view at the camp has the right location but
    // is still visible, and a ruby hidden somewhere else has the wrong one; neither counts as
    // traded. The rules that carry out the trade must leave the ruby in exactly this state, or the
    // leader goes on asking for it.
    return s.object[thing::ruby].location == place::gypsyCamp && !s.object[thing::ruby].visible;
}
bool beadsHome(const GameState& s)
{
    // Beads the player carries have location -1, so this stays false until they are placed at the
    // monastery and hidden there. It can hold together with traded, which is why the leader's line
    // for it is listed first.
    return s.object[thing::beads].location == place::monastery && !s.object[thing::beads].visible;
}
bool rumPaid(const GameState& s)
{
    // A bottle standing visible at the bridge is not yet payment; it has to be hidden there as
    // well.
    return s.object[thing::rum].location == place::bridge && !s.object[thing::rum].visible;
}
// Payment is recorded by the visibility of a second thing that also stands for the Carpenter, and
// its location is not looked at. In the table below, the bare name carpenterPaid is this function,
// while thing::carpenterPaid is the number of that thing.
bool carpenterPaid(const GameState& s) { return s.object[thing::carpenterPaid].visible; }

// The vampire awake in his open coffin.
bool vampireAwake(const GameState& s)
{
    // The lid is compared with Tri::False because closed has three values: a coffin marked
    // NotApplicable would not count as open. Where the player stands is not tested here; the entry
    // in presences() names the place for that.
    return s.object[thing::vampire].visible && s.object[thing::vampire].location == place::insideCastle &&
           s.object[thing::coffin].closed == Tri::False;
}

}  // namespace

// Each person's things, topics and fallback answer, one row a person. A thing's number should
// stand in one row alone, because the search in answer_about stops at the first row that has it.
// Within a row the order of topics is part of the meaning: a line with a condition comes before
// the unconditional line for the same words, which would otherwise hide it. That later line must
// stay too, or the topic counts as unknown until the event has happened.
const std::vector<Speaker>& speakers()
{
    // Built on the first call and kept until the program ends, so references into it stay valid.
    // It copies the word lists above, which are themselves set up at program start; calling this
    // from the initializer of a global in another file could therefore read them before they
    // exist.
    static const std::vector<Speaker> all = {
        {{thing::oldMan},
         {
             {himWords, nullptr,
              "The old man shudders. 'He lies in the castle across the river,' he whispers. 'He is never far.'"},
             {beadWords, nullptr,
              "'The beads of St Marevin,' he murmurs. 'The looters took them. Bring them home, and the monks "
              "will bless you.'"},
             {rubyWords, nullptr,
              "'The holy jewel of the church,' says the old man. 'Red as blood. The looters carried it off.'"},
             {keyWords, nullptr,
              "The old man clutches at his coat. 'The key is mine,' he hisses. 'Nobody goes into my church.'"},
             {churchWords, nullptr,
              "'My church,' says the old man, and his eyes fill. 'He defiled it, and God turned His face "
              "away.'"},
             {looterWords, nullptr,
              "'They came with sacks and crowbars,' he mutters. 'I hid, and I did nothing. God forgive me.'"},
             {castleWords, nullptr, "'Do not go to the castle,' the old man whispers. 'Nobody who goes there comes back.'"},
             {abbotWords, nullptr,
              "'The Abbot shut his gate when He came,' says the old man bitterly. 'The monks pray, and do "
              "nothing else.'"},
             {carpenterWords, nullptr,
              "'The Carpenter is a stubborn man,' says the old man. 'He will help nobody who cannot pay.'"},
             {womanWords, nullptr,
              "The old man makes the sign of the cross. 'She walks among the graves,' he whispers. 'She is His "
              "now.'"},
         },
         "The old man only stares at you, and hums softly to himself."},
        {{thing::carpenter, thing::carpenterPaid},
         {
             {with(priceWords, {"STAKE", "WOOD"}), carpenterPaid,
              "'You have paid, and I am content,' says the Carpenter. 'Use it well.'"},
             {with(priceWords, {"STAKE", "WOOD"}), nullptr,
              "'Fair pay for fair work,' says the Carpenter. 'Money is what I want, and nothing else.'"},
             {himWords, nullptr,
              "'I will not run from Him,' says the Carpenter. 'This village was my father's, and his father's "
              "before him.'"},
             {beadWords, beadsHome,
              "'So the beads are back with the monks,' says the Carpenter, and for a moment he almost smiles."},
             {beadWords, nullptr,
              "'The beads of St Marevin were the pride of this village,' says the Carpenter. 'The looters took "
              "them, and our luck with them.'"},
             {rubyWords, nullptr,
              "The Carpenter's face hardens. 'The ruby belongs to the church,' he says. 'I would not touch it "
              "for all the money in the world.'"},
             {churchWords, nullptr, "'I made the pews in that church,' says the Carpenter. 'Nobody sits in them now.'"},
             {abbotWords, nullptr,
              "'The monks keep to themselves,' says the Carpenter. 'The Abbot would give a great deal to have "
              "the beads back.'"},
             {oldManWords, nullptr,
              "'The old vicar?' says the Carpenter. 'He lost his wits when the church was robbed. Leave him "
              "be.'"},
             {looterWords, nullptr,
              "'Strangers, from over the river,' says the Carpenter. 'They took what they could carry, and "
              "none of them came back through the village.'"},
             {castleWords, nullptr,
              "'Nobody who went up to the castle has come back,' says the Carpenter. 'Whatever you carry "
              "there, let it be sharp.'"},
         },
         "The Carpenter shrugs. 'I know wood,' he says. 'I do not know that.'"},
        {{thing::peeringMan},
         {
             {beadWords, nullptr,
              "'The sacred beads of St Marevin,' says the Abbot. 'Bring them back to us, and you shall be "
              "rewarded.'"},
             {himWords, nullptr,
              "'We pray for this valley without ceasing,' says the Abbot quietly. 'Against Him, prayer is all "
              "we have left.'"},
             {churchWords, nullptr,
              "'The church of St Marevin stands empty and defiled,' says the Abbot. 'We have not set foot in it "
              "since.'"},
             {keyWords, nullptr,
              "The eyes behind the slit narrow. 'This house keeps certain keys for good reason,' says the "
              "Abbot. 'Bring back what was taken, and we shall see.'"},
             {rubyWords, nullptr,
              "'The holy jewel of the church,' says the Abbot. 'It should shine upon the altar, not in a "
              "thief's purse.'"},
             {looterWords, nullptr,
              "'They took the beads and the holy jewel both,' says the Abbot. 'May God judge them, for we "
              "cannot.'"},
             {castleWords, nullptr,
              "'The castle across the river is His,' says the Abbot. 'Do not go there until you are ready.'"},
             {gypsyWords, nullptr,
              "'The gypsies came to the valley after the looters,' says the Abbot. 'What they found, I cannot "
              "say.'"},
             {oldManWords, nullptr, "'The poor vicar,' says the Abbot. 'We pray for his mind too.'"},
         },
         "'I know nothing of that,' says the Abbot, and his blue eyes do not waver."},
        {{thing::gypsyLeader, thing::gypsies},
         {
             {beadWords, beadsHome,
              "The leader laughs. 'So the monks have their beads again, and I have my ruby,' he says. "
              "'Everyone is happy.'"},
             {beadWords, traded, "'The beads are yours now,' says the leader. 'Do with them what you will.'"},
             {beadWords, nullptr,
              "'We found them in the church, and they are ours to sell,' says the leader. 'They are worth a "
              "ruby at the very least.'"},
             {rubyWords, traded,
              "The leader turns the ruby in the light and grins. 'It will feed us through many a winter,' he "
              "says."},
             {rubyWords, nullptr, "The leader's eyes glitter. 'Bring me a ruby,' he says, 'and we shall talk.'"},
             {priceWords, traded, "'You have paid it,' says the leader. 'We are quits.'"},
             {priceWords, nullptr, "'A ruby,' says the leader. 'Nothing less. Coins we have already.'"},
             {churchWords, nullptr,
              "'We found the beads lying in the church,' says the leader with a shrug. 'Whoever dropped them "
              "never came back for them.'"},
             {himWords, nullptr,
              "The leader's smile fades. 'We do not speak of Him in this camp,' he says. 'When the first snow "
              "comes, we shall be gone.'"},
             {castleWords, nullptr,
              "'Nobody in this camp goes near the castle,' says the leader. 'Not for all the rubies in the "
              "world.'"},
             {looterWords, nullptr,
              "'Not us,' says the leader, spreading his hands. 'We came after them, and took only what they "
              "left behind.'"},
             {menWords, nullptr,
              "'The drunks at the bridge?' The leader laughs. 'Give them a bottle, and they would let the "
              "devil himself across.'"},
         },
         "The leader only laughs. 'Ask me something worth my time,' he says."},
        {{thing::woman},
         {
             {himWords, nullptr,
              "The woman's eyes shine. 'He is my master,' she says. 'When He rises, I shall be at His side for "
              "ever.'"},
             {castleWords, nullptr, "'You will never pass His door,' the woman hisses."},
             {churchWords, nullptr,
              "The woman spits on the ground. 'The church is nothing,' she says. 'Its God is nothing.'"},
             {beadWords, nullptr,
              "The woman flinches, as though the word burned her. 'Keep them away from me,' she hisses."},
             {keyWords, nullptr, "'His door is locked to such as you,' she says, smiling."},
             {abbotWords, nullptr, "'The monks pray behind their gate,' she laughs. 'Let them pray.'"},
             {oldManWords, nullptr, "'The vicar,' she sneers. 'He prayed, and nobody answered him.'"},
         },
         "The woman only hisses at you."},
        {{thing::men},
         {
             {with(tollWords, priceWords), rumPaid,
              "'Toll's paid,' says one of the men, and waves the bottle at the bridge. 'Go on across.'"},
             {with(tollWords, priceWords), nullptr,
              "'A drink,' says one of the men. 'That's the toll. No drink, no passage.'"},
             {castleWords, rumPaid,
              "The men look at one another. 'Go, if you must,' says one of them. 'We'll not come after you.'"},
             {castleWords, nullptr,
              "One of the men laughs. 'The castle? You'll not get past us to it. Not without a drink.'"},
             {himWords, nullptr,
              "The men fall silent, and one of them looks towards the castle. 'We drink so we don't think of "
              "Him,' he mutters."},
             {looterWords, nullptr,
              "'Looters?' One of the men grins. 'Went over the bridge and never came back. Paid their toll, "
              "mind.'"},
             {gypsyWords, nullptr, "'The gypsies?' says one of the men. 'They don't come this way. Don't drink, either.'"},
             {rubyWords, nullptr, "One of the men shakes his head. 'A ruby? Keep it,' he says. 'You can't drink a ruby.'"},
             {churchWords, nullptr, "'Haven't been to church in years,' says one of the men, and the others laugh."},
         },
         "The men look at you blearily, and one of them belches."},
        {{thing::vampire},
         {
             {himWords, nullptr,
              "'I was here long before your village,' says the vampire softly. 'I shall be here long after "
              "it.'"},
             {beadWords, beadsHome,
              "The vampire's smile thins. 'So the monks have their beads again,' he says. 'They will not save "
              "them.'"},
             {beadWords, nullptr,
              "'Little beads of wood and glass,' says the vampire. 'The monks lost them, and their faith with "
              "them.'"},
             {churchWords, nullptr,
              "The vampire smiles. 'Your church was the first to fall silent,' he says. 'Its God did not "
              "come.'"},
             {rubyWords, nullptr,
              "'A pretty stone,' says the vampire. 'Men have died for it in my valley, and more will.'"},
             {keyWords, nullptr,
              "'You found a key to my door,' says the vampire. 'Did you never wonder why it was so easy?'"},
             {womanWords, nullptr, "'She is faithful,' says the vampire. 'More faithful than your God.'"},
             {castleWords, nullptr,
              "'My house,' says the vampire. 'You came in without asking. That was unwise.'"},
             {looterWords, nullptr,
              "The vampire laughs softly. 'They robbed the church for me,' he says. 'I paid them as they "
              "deserved.'"},
         },
         "The vampire only smiles at you."},
    };
    return all;
}

// Finds the person's row, splits the topic into words, and returns the first topic in the row
// whose condition holds and whose list has one of those words. The state is read and never
// changed. Whether the person is present or in sight is not checked here, so that is for the
// caller to settle.
std::optional<std::string> answer_about(int person, const std::string& topic, const GameState& state,
                                        bool knownOnly)
{
    // A person may be several things, so the number is looked for in each row's whole list: the
    // Carpenter is found by the same row before and after he is paid.
    const auto speaker = std::find_if(speakers().begin(), speakers().end(), [&](const Speaker& s) {
        return std::find(s.things.begin(), s.things.end(), person) != s.things.end();
    });
    // No row means a thing that does not talk, and the result is empty even when knownOnly is
    // false. This has to come before speaker is dereferenced below. Comparing with a fresh call to
    // speakers() works because each call returns the same table.
    if (speaker == speakers().end()) return std::nullopt;
    std::istringstream in(topic);
    Words said;
    // Splits at white space alone, so punctuation stays stuck to its word and "BEADS?" would not
    // match BEADS. An empty topic gives no words and ends at the fallback below.
    for (std::string w; in >> w;) said.push_back(w);
    // Topics on the outside and words on the inside, so the order of the table outranks the order
    // of typing. Asked about CHURCH BEADS, the Abbot answers about the beads, his first topic,
    // although CHURCH was typed first. Swapping the loops would change such answers.
    for (const Topic& t : speaker->topics) {
        // The null test must come first, since calling a null function pointer is undefined. A
        // condition that fails passes on to later rows: asked about MONEY before he is paid, the
        // Carpenter skips the line for carpenterPaid and gives the next one, "Fair pay for fair
        // work".
        if (t.holds != nullptr && !t.holds(state)) continue;
        // One matching word is enough, and the others are ignored. THE is in no list, so articles
        // need no stripping.
        for (const std::string& w : said)
            if (std::find(t.words.begin(), t.words.end(), w) != t.words.end()) return t.answer;
    }
    // Lets a caller tell a topic the person really has a line for from one that would meet the
    // stock reply.
    if (knownOnly) return std::nullopt;
    // Reached when no word matched a topic whose condition holds, and also when the topic was
    // empty.
    return speaker->unknown;
}

// Holds the lines and when they apply, but no count of turns; whoever speaks them must keep track
// of how far the player has got.
const std::vector<Presence>& presences()
{
    // The place is where the player must be, and vampireAwake then tests the vampire and the lid,
    // so closing the coffin ends the condition. The last line is the one that repeats, so new
    // lines belong before it, and whatever stands last should bear being read turn after turn.
    static const std::vector<Presence> all = {
        {place::insideCastle, vampireAwake,
         {"His eyes follow you wherever you move. He does not blink.",
          "In the coffin, he stirs. One white hand closes slowly on its edge.",
          "'Come closer,' he whispers. 'You have come so far. Come closer.'",
          "He watches you in silence, and waits."}},
    };
    return all;
}
