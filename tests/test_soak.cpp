// A long, fixed, seeded run of random commands drawn from the game's own words, with SAVE,
// LOAD, RESTART and QUIT mixed in, checking after every command that the world is still
// one the game can show and that a saved game loads back exactly.
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game_session.h"
#include "saved_world.h"

namespace fs = std::filesystem;

namespace {

// Characters, not bytes: the journal's quotes take three bytes each.
std::size_t characters(const std::string& line)
{
    std::size_t count = 0;
    // In UTF-8 every byte after a character's first has 10 as its top two bits, so those bytes are
    // not counted. A quote stored as E2 80 98 adds one: E2 counts, 80 and 98 do not.
    for (unsigned char c : line) count += (c & 0xC0) != 0x80;
    return count;
}

// Every verb, noun and whole phrase the rules know, and the built-in commands' words.
struct Words {
    std::vector<std::string> verbs, nouns, phrases;
};

// Needs a game already begun, since the objects' names come from its state. Sets drop repeated
// words, so none is drawn more often for being listed twice, and keep them sorted, so the same
// words come out in the same order.
Words game_words()
{
    std::set<std::string> verbs = {"LOOK", "L", "EXAMINE", "EX", "LOOK AT", "SEARCH", "TAKE", "GET", "PICK UP", "DROP",
                                   "INVENTORY", "I", "GO", "MOVE", "HEAD", "CLIMB", "MUSIC", "PLAY", "STOP"};
    std::set<std::string> nouns = {"NORTH", "NE", "EAST", "SOUTH EAST", "S", "SOUTHWEST", "W", "NW", "UP", "DOWN",
                                   "AROUND", "ON", "OFF"};
    std::set<std::string> phrases = {"N",  "NE", "E",         "SE",         "S",         "SW",       "W", "NW",
                                     "U",  "D",  "LOOK",      "INVENTORY",  "MUSIC OFF", "MUSIC ON", "I", "L",
                                     "GO NORTH", "CLIMB DOWN", "HEAD TO THE EAST"};
    for (int i = 1; i < maxActions; ++i) {
        for (const std::string& verb : book()[i].verb)
            if (!verb.empty()) verbs.insert(verb);
        // `anyNoun` is left out because it marks a rule's noun slot and is not a word of the list
        // to type.
        for (const std::string& noun : book()[i].noun)
            if (!noun.empty() && noun != anyNoun) nouns.insert(noun);
        for (const std::string& input : book()[i].input)
            if (!input.empty()) phrases.insert(input);
    }
    for (int i = 1; i < maxObjects; ++i)
        for (const std::string& name : game().object[i].name)
            if (!name.empty()) nouns.insert(name);
    // Copied into vectors because the commands are drawn by index.
    return {{verbs.begin(), verbs.end()}, {nouns.begin(), nouns.end()}, {phrases.begin(), phrases.end()}};
}

class Soak : public ::testing::Test {
protected:
    TemporaryHome home{"soak", true};
};

TEST_F(Soak, HundredThousandRandomCommandsKeepTheWorldWholeAndSavedGamesExact)
{
    new_game();
    const Words words = game_words();
    std::mt19937 random(20261215);  // fixed: every run plays the same commands
    // The list must not be empty, as the remainder is taken by its size.
    const auto pick = [&](const std::vector<std::string>& list) { return list[random() % list.size()]; };
    const auto percent = [&](unsigned chance) { return random() % 1000 < chance * 10; };

    // Not cleared by RESTART or QUIT, so a game saved before a restart must still load exactly
    // after it.
    std::optional<SavedWorld> lastSaved;
    int saves = 0, loads = 0, restarts = 0;
    const auto started = std::chrono::steady_clock::now();
    for (int n = 0; n < 100000; ++n) {
        std::string command;
        // Out of 1000: SAVE and LOAD have 10 each, RESTART 5, QUIT 3, whole phrases 272, lone
        // verbs 100, and a verb with a noun the remaining 600.
        const unsigned roll = random() % 1000;
        if (roll < 10)
            command = "SAVE";
        else if (roll < 20)
            command = "LOAD";
        else if (roll < 25)
            command = "RESTART";
        else if (roll < 28)
            command = "QUIT";
        else if (roll < 300)
            command = pick(words.phrases);
        else if (roll < 400)
            command = pick(words.verbs);
        else
            command = pick(words.verbs) + " " + pick(words.nouns);
        // Names the command and its number, so a failure deep in the run can be found again with
        // the same seed.
        SCOPED_TRACE("command " + std::to_string(n) + ": " + command);

        std::optional<SavedWorld> before;
        // The world is copied only for a LOAD with nothing saved, the one case that compares
        // against it; copying before every command would be wasted work.
        if (command == "LOAD" && !lastSaved) before = saved_world(game());
        const Reply reply = type(command);
        for (const std::string& line : reply.lines) ASSERT_LE(characters(line), 40u) << '"' << line << '"';

        // SAVE does not have to lead to the question, so the answer is given only when it has been
        // asked.
        if (command == "SAVE" && (session().conversation().asked == Question::Save)) {
            if (percent(30)) {
                // The question may wait while the game goes on (with anything but an answer).
                const std::string meanwhile = pick(words.phrases);
                // A phrase that would answer the question is replaced by LOOK, which leaves it to
                // be answered below.
                type(meanwhile == "N" || meanwhile == "NO" || meanwhile == "Y" || meanwhile == "YES" ? "LOOK" : meanwhile);
            }
            // The round ends here with a new game: no answer is typed, and neither the restart
            // count nor the checks at the bottom are reached.
            if (lastTurn == Turn::Restarted) {
                new_game();
                continue;
            }
            if (percent(80)) {
                ASSERT_TRUE(type("Y").says("Your game has been saved."));
                lastSaved = saved_world(game());
                ++saves;
                // Loading straight after saving changes nothing.
                ASSERT_TRUE(type("LOAD").says("Your saved game has been loaded."));
                ASSERT_EQ(difference_from_world(game(), *lastSaved), "");
            } else {
                ASSERT_TRUE(type("N").says("Game not saved."));
            }
        } else if (command == "LOAD") {
            // Counts the LOADs drawn at random, including those with nothing to load, but not the
            // one that follows each save.
            ++loads;
            if (lastSaved) {
                ASSERT_TRUE(reply.says("Your saved game has been loaded."));
                ASSERT_EQ(difference_from_world(game(), *lastSaved), "");
            } else {
                ASSERT_TRUE(reply.says("There is no saved game to load."));
                // A LOAD that finds nothing must leave the world untouched. `before` is set here
                // because `lastSaved` was empty when the command was chosen.
                ASSERT_EQ(difference_from_world(game(), *before), "");
            }
        } else if (command == "QUIT" && (session().conversation().asked == Question::Quit)) {
            type(percent(20) ? "Y" : "N");
        }
        // Looks at the last command typed, which may be the answer to QUIT just above. A new game
        // is begun so that the next command has one to act on.
        if (lastTurn == Turn::Restarted || lastTurn == Turn::Ended) {
            ++restarts;
            new_game();
        }

        // The player is never at location 0, while an exit may hold 0. Every exit is checked each
        // time, as a command could have changed any of them.
        ASSERT_GE(game().player.location, 1);
        ASSERT_LT(game().player.location, maxLocations);
        for (int i = 1; i < maxLocations; ++i)
            for (int exit : game().location[i].exit) ASSERT_TRUE(exit >= 0 && exit < maxLocations) << "location " << i;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::cout << "100000 commands in " << seconds << " s: " << saves << " saves, " << loads << " loads, "
              << restarts << " restarts or quits\n";
    // Guards against a run that passes because it hardly saved or restarted. About 1000 SAVEs are
    // drawn and four in five questions answered yes, and about 500 RESTARTs, so 100 leaves ample
    // room.
    EXPECT_GT(saves, 100);
    EXPECT_GT(restarts, 100);
}

}  // namespace
