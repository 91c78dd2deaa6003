// The one saved game: its exact format, round trips, and saved games that must not load.
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game_session.h"
#include "persistence/save_game.h"
#include "saved_world.h"
#include "world/names.h"

namespace fs = std::filesystem;

namespace {

// SAVE and LOAD on the helpers' game, as the interpreter does them: a game loaded replaces it whole.
bool save_now() { return save_game(game()).saved; }
LoadOutcome load_now()
{
    LoadResult loaded = load_game(game());
    if (loaded.state) game() = *loaded.state;
    return loaded.outcome;
}

std::string read_file(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void write_text(const fs::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

void replace_with(const fs::path& file, const std::string& text)
{
    fs::remove(file);
    write_text(file, text);
}

class SavedGame : public ::testing::Test {
protected:
    void SetUp() override
    {
        new_game();
    }
    fs::path folder() const { return home / "Varnholt"; }
    TemporaryHome temporaryHome{"save", true};
    const fs::path home = temporaryHome.path();
};

TEST_F(SavedGame, FreshGameIsWrittenInTheGamesOwnFormat)
{
    ASSERT_TRUE(save_now());
    EXPECT_EQ(read_file(folder() / "player.sav"), "34|0|999|\n");

    std::istringstream objects(read_file(folder() / "objects.sav"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(objects, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 99u);
    // Entries the catalogue leaves alone: 0, False, 0, True, nineteen empty names, then the rest.
    const std::string unused = "0|False|0|True|" + std::string(19, '|') + "n/a|n/a|0|n/a|0|False|||";
    for (int i = lastThing + 1; i <= 99; ++i) EXPECT_EQ(lines[i - 1], unused) << "object " << i;
    // The hairpin: hidden on the table, found by examining object 1; name12 is left out.
    const Object& pin = game().object[thing::hairpin];
    std::string names;
    for (int n = 0; n < 20; ++n)
        if (n != 11) names += pin.name[n] + "|";
    EXPECT_EQ(lines[1], "1|False|1|True|" + names + "n/a|n/a|0|n/a|0|True|a hairpin|" + pin.descriptionLong + "|");
    EXPECT_THAT(lines[7], ::testing::StartsWith("2|True|0|False|DOOR|THE DOOR|LOCK|"));  // the kitchen door
    EXPECT_THAT(lines[7], ::testing::HasSubstr("|True|True|0|S|2|False|"));              // locked, closed, the hairpin

    std::istringstream locations(read_file(folder() / "locations.sav"));
    lines.clear();
    for (std::string line; std::getline(locations, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 34u);
    EXPECT_EQ(lines[0], game().location[place::bedroom].description +
                            "|False|0|0|0|0|2|0|0|0|0|0|Open|Open|Open|Open|The door is closed.|Open|Open|Open|Open|Open|"
                            "1|1|The Bedroom|");
    EXPECT_THAT(lines[21], ::testing::HasSubstr("|0|0|0|0|0|21|19|20|0|33|"));  // the well leads down to 33
    EXPECT_THAT(lines[33], ::testing::HasSubstr("spoke of 'a thing that walks when the lamps are out'."));
}

TEST_F(SavedGame, RoundTripRestoresTheWorldButNotTheRuleCounters)
{
    type("START");
    type("EXAMINE TABLE");
    type("TAKE HAIRPIN");
    game().location[place::well].exitStatus[Down] = ExitStatus::open();
    game().location[place::bottomOfWell].exitStatus[Up] = ExitStatus::barred("A rule closed it.");
    game().location[place::villageGreen].description = "A description a rule replaced.";
    game().object[thing::deadOldMan].descriptionLong = "New words for the old man.";
    ASSERT_TRUE(save_now());
    const Player savedPlayer = game().player;
    const auto savedLocations = game().location;
    const auto savedObjects = game().object;

    type("DROP HAIRPIN");
    game().player.location = place::forestSouthWest;
    game().location = {};
    game().object = {};
    game().timesSuccess[116] = 3;
    ASSERT_EQ(load_now(), LoadOutcome::Loaded);
    EXPECT_EQ(game().player.location, savedPlayer.location);
    for (int i = 0; i < maxLocations; ++i) {
        EXPECT_EQ(game().location[i].description, savedLocations[i].description) << i;
        EXPECT_EQ(game().location[i].exit, savedLocations[i].exit) << i;
        EXPECT_EQ(game().location[i].exitStatus, savedLocations[i].exitStatus) << i;
    }
    for (int i = 1; i < maxObjects; ++i) {
        EXPECT_EQ(game().object[i].location, savedObjects[i].location) << i;
        EXPECT_EQ(game().object[i].visible, savedObjects[i].visible) << i;
        EXPECT_EQ(game().object[i].findIfExamine, savedObjects[i].findIfExamine) << i;
        EXPECT_EQ(game().object[i].descriptionLong, savedObjects[i].descriptionLong) << i;
        EXPECT_EQ(game().object[i].locked, savedObjects[i].locked) << i;
        EXPECT_EQ(game().object[i].closed, savedObjects[i].closed) << i;
    }
    EXPECT_EQ(game().object[thing::hairpin].location, place::carried);
    EXPECT_FALSE(game().object[thing::hairpin].findIfExamine.has_value());
    EXPECT_EQ(game().timesSuccess[116], 3);  // counters are not part of a saved game
}

TEST_F(SavedGame, ReaderAcceptsWindowsLineEnds)
{
    ASSERT_TRUE(save_now());
    fs::remove(folder() / "save.manifest");  // as a file copied in by hand would be, with no manifest
    write_text(folder() / "player.sav", "12|0|999|\r\n");
    ASSERT_EQ(load_now(), LoadOutcome::Loaded);
    EXPECT_EQ(game().player.location, place::upperRiver);
}

TEST_F(SavedGame, AWaysTextReadsAsOpenOnlyWhenItIsOpen)
{
    ASSERT_TRUE(save_now());
    fs::remove(folder() / "save.manifest");  // a file edited by hand
    const std::string saved = read_file(folder() / "locations.sav");
    const std::string closed = "|The door is closed.|";
    ASSERT_NE(saved.find(closed), std::string::npos);
    struct Case { std::string text; bool open; };
    const Case cases[] = {{"Open", true}, {"open", false}, {"OPEN", false}, {"", false}, {"Open ", false}};
    for (const Case& c : cases) {
        std::string edited = saved;
        edited.replace(edited.find(closed), closed.size(), "|" + c.text + "|");
        write_text(folder() / "locations.sav", edited);
        ASSERT_EQ(load_now(), LoadOutcome::Loaded) << c.text;
        const ExitStatus& south = game().location[place::bedroom].exitStatus[S];
        EXPECT_EQ(south, c.open ? ExitStatus::open() : ExitStatus::barred(c.text)) << c.text;
        // Saved again, the way is written as it was read.
        ASSERT_TRUE(save_now()) << c.text;
        EXPECT_EQ(read_file(folder() / "locations.sav"), edited) << c.text;
        fs::remove(folder() / "save.manifest");
    }
}

std::vector<std::string> folder_entries(const fs::path& folder)
{
    std::vector<std::string> names;
    std::error_code noFolder;
    for (const auto& entry : fs::directory_iterator(folder, noFolder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

// Whatever the folder holds besides the three files and the lock file.
std::vector<std::string> leftovers(const fs::path& folder)
{
    std::vector<std::string> names = folder_entries(folder);
    std::erase_if(names, [](const std::string& name) {
        return name == "player.sav" || name == "locations.sav" || name == "objects.sav" || name == "save.lock" ||
               name == "save.manifest";
    });
    return names;
}

const std::vector<std::string> wholeFolder = {"locations.sav", "objects.sav", "player.sav", "save.lock",
                                              "save.manifest"};

TEST_F(SavedGame, SecondSaveReplacesTheFirstAndLeavesNoTemporaryFiles)
{
    ASSERT_TRUE(save_now());
    game().player.location = place::forestEdge;
    ASSERT_TRUE(save_now());
    EXPECT_EQ(read_file(folder() / "player.sav"), "5|0|999|\n");
    EXPECT_EQ(folder_entries(folder()), wholeFolder);
}

// ---- a save stopped at each of its steps ----

int faultStep = -1;
SaveFault faultKind = SaveFault::None;
bool faultHappened = false;

SaveFault fault_at(int step)
{
    if (step != faultStep) return SaveFault::None;
    faultHappened = true;
    return faultKind;
}

// Runs one save or load with a fault at the given step; false when the work ended
// before reaching that step.
template <class Work>
bool with_fault_at(int step, SaveFault kind, Work work)
{
    faultStep = step;
    faultKind = kind;
    faultHappened = false;
    saveFaultAt = fault_at;
    work();
    saveFaultAt = nullptr;
    return faultHappened;
}

// Two different games: the one saved before, and the one being saved when things go wrong.
void make_game(int which)
{
    new_game();
    type("START");
    if (which == 0) return;
    type("EXAMINE TABLE");
    type("TAKE HAIRPIN");
    game().player.location = place::forestEdge + which;
    game().location[place::outsideInn].description = "Game " + std::to_string(which) + " was here.";
    game().object[thing::deadManInBoat].location = which;
    game().object[thing::message].descriptionLong = "Game " + std::to_string(which) + ".";
}

struct Interruption {
    const char* name;
    bool oldGameSaved;
    SaveFault fault;
};

void PrintTo(const Interruption& i, std::ostream* out) { *out << i.name; }

class InterruptedSave : public SavedGame, public ::testing::WithParamInterface<Interruption> {};

// A kill or a crash at any step, or any one step failing, leaves exactly the old or exactly
// the new saved game, and a failure answered as such leaves exactly the old one. The next
// LOAD, itself interrupted at each of its own steps in turn, tidies the folder.
TEST_P(InterruptedSave, LeavesTheWholeOldOrTheWholeNewGame)
{
    make_game(0);
    const SavedWorld oldGame = saved_world(game());
    make_game(1);
    const SavedWorld newGame = saved_world(game());
    int newGamesFound = 0;
    int step = 0;
    for (;; ++step) {
        SCOPED_TRACE("save stopped at step " + std::to_string(step));
        fs::remove_all(folder());
        make_game(0);
        if (GetParam().oldGameSaved) {
            ASSERT_TRUE(save_now());
        }
        make_game(1);
        bool saved = false;
        if (!with_fault_at(step, GetParam().fault, [&] { saved = save_now(); })) {
            EXPECT_TRUE(saved);  // every step has been tried: this save ran to its end
            break;
        }
        if (GetParam().fault == SaveFault::Crash) {
            EXPECT_FALSE(saved);
            // The tidying-up of the next LOAD may itself be cut short, any number of times.
            for (int loadStep = 0; with_fault_at(loadStep, SaveFault::Crash, [] { load_now(); }); ++loadStep) {}
        }
        new_game();
        const SavedWorld untouched = saved_world(game());
        const bool loaded = load_now() == LoadOutcome::Loaded;
        const SavedWorld result = saved_world(game());
        if (!loaded) {
            EXPECT_FALSE(GetParam().oldGameSaved) << "the old saved game is lost";
            EXPECT_FALSE(saved) << "saved, but nothing loads";
            EXPECT_TRUE(same_game(result, untouched)) << first_difference(result, untouched);
        } else if (same_game(result, newGame)) {
            ++newGamesFound;
            EXPECT_TRUE(GetParam().fault == SaveFault::Crash || saved) << "answered \"Game not saved.\" but it was";
        } else {
            EXPECT_TRUE(same_game(result, oldGame)) << "a mixed game loaded: " << first_difference(result, newGame)
                                                    << " is not the new one, " << first_difference(result, oldGame)
                                                    << " not the old one";
            EXPECT_FALSE(saved) << "answered \"Your game has been saved.\" but the old game loads";
        }
        EXPECT_THAT(leftovers(folder()), ::testing::IsEmpty()) << "after LOAD";
        ASSERT_TRUE(save_now());
        EXPECT_EQ(folder_entries(folder()), wholeFolder) << "left over after the next SAVE";
    }
    EXPECT_GT(step, 20);  // the save really was stopped in its writing, renaming and tidying
    EXPECT_GT(newGamesFound, 0);
}

INSTANTIATE_TEST_SUITE_P(SavedGame, InterruptedSave,
                         ::testing::Values(Interruption{"KilledOverAnOldGame", true, SaveFault::Crash},
                                           Interruption{"KilledAtTheFirstSave", false, SaveFault::Crash},
                                           Interruption{"DiskFailsOverAnOldGame", true, SaveFault::Error},
                                           Interruption{"DiskFailsAtTheFirstSave", false, SaveFault::Error}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- two faults in a row ----

// What became of the trials of one fault followed by another, and how many ended badly.
struct FaultPairCounts {
    int trials = 0;
    int endedWith[4] = {};  // the last LOAD brought back: no game, the old, the new, the third
    int honestRefusals = 0;  // a LOAD that answered it could not read the game, and changed nothing
    int torn = 0;            // a LOAD brought back parts of different games, or changed the world and said no
    int lost = 0;            // no saved game where there was one
    int falseSaved = 0;      // "Your game has been saved.", yet an older game came back
    int falseNotSaved = 0;   // "Game not saved.", yet that game came back
    int falseAnswers = 0;    // a LOAD that named the wrong reason, or loaded a game that was not the saved one
    int stuck = 0;           // once the faults were over, LOAD or SAVE still failed or left files behind
    int bad() const { return torn + lost + falseSaved + falseNotSaved + falseAnswers + stuck; }
};

enum class FirstWork { Save, LoadAfterKilledSave };
enum class SecondWork { Load, Save };

// One trial: a game saved (or not) before, then a SAVE of a new game, or a LOAD after a SAVE
// of it killed at `killedAt`, with a kill or error at `step1`; then a LOAD, or a SAVE of a
// third game, with an error at `step2`; then a LOAD and a SAVE with no faults, which must
// find exactly the game the answers so far promise. Returns false when the first or the
// second work ended before reaching its fault.
class FaultPair {
public:
    FaultPair(const fs::path& folder, FaultPairCounts& counts) : folder_(folder), counts_(counts)
    {
        for (int which = 0; which < 3; ++which) {
            make_game(which);
            games_[which] = saved_world(game());
        }
        new_game();
        blank_ = saved_world(game());
    }

    bool run(bool oldGameSaved, FirstWork first, int killedAt, SaveFault kind1, int step1, SecondWork second,
             int step2, bool& firstReached)
    {
        fs::remove_all(folder_);
        possible_ = {oldGameSaved ? 0 : none};
        saidNotSaved_[1] = saidNotSaved_[2] = false;
        if (oldGameSaved) {
            become(0);
            if (!save_now()) {
                ++counts_.stuck;
                return firstReached = false;
            }
        }
        become(1);
        if (first == FirstWork::LoadAfterKilledSave) {
            if (!with_fault_at(killedAt, SaveFault::Crash, [] { save_now(); })) return firstReached = false;
            possible_.push_back(1);
            LoadOutcome outcome{};
            firstReached = with_fault_at(step1, kind1, [&] { outcome = fresh_load(); });
            if (firstReached && kind1 == SaveFault::Error) judge_load(outcome);
        } else {
            bool saved = false;
            firstReached = with_fault_at(step1, kind1, [&] { saved = save_now(); });
            if (firstReached) answered_save(1, kind1 == SaveFault::Crash, saved);
        }
        if (!firstReached) return false;
        ++counts_.trials;
        bool secondReached = false;
        if (second == SecondWork::Load) {
            LoadOutcome outcome{};
            secondReached = with_fault_at(step2, SaveFault::Error, [&] { outcome = fresh_load(); });
            judge_load(outcome);
        } else {
            become(2);
            bool saved = false;
            secondReached = with_fault_at(step2, SaveFault::Error, [&] { saved = save_now(); });
            answered_save(2, false, saved);
        }
        judge_load(fresh_load(), true);
        if (!save_now() || folder_entries(folder_) != wholeFolder) ++counts_.stuck;
        return secondReached;
    }

    // Whether a SAVE of the new game gets as far as step `killedAt`.
    bool save_reaches(bool oldGameSaved, int killedAt)
    {
        fs::remove_all(folder_);
        become(0);
        if (oldGameSaved && !save_now()) return false;
        become(1);
        return with_fault_at(killedAt, SaveFault::Crash, [] { save_now(); });
    }

private:
    static constexpr int none = -1;

    static void become(const SavedWorld& world)
    {
        game().player = world.player;
        game().location = world.location;
        game().object = world.object;
    }
    void become(int which) { become(games_[which]); }

    int which_game() const
    {
        for (int which = 0; which < 3; ++which)
            if (difference_from_world(game(), games_[which]).empty()) return which;
        return none;
    }

    bool possible(int which) const { return std::find(possible_.begin(), possible_.end(), which) != possible_.end(); }

    void answered_save(int which, bool killed, bool saved)
    {
        if (killed)
            possible_.push_back(which);
        else if (saved)
            possible_ = {which};
        else
            saidNotSaved_[which] = true;
    }

    // A LOAD into the world of a game none of the saves wrote, so that any change shows.
    LoadOutcome fresh_load()
    {
        become(blank_);
        return load_now();
    }

    // A LOAD's answer against what may be the saved game; the last one must load it.
    void judge_load(LoadOutcome outcome, bool last = false)
    {
        const int after = which_game();
        if (outcome != LoadOutcome::Loaded) {
            if (after != none) ++counts_.torn;  // the world changed, yet the answer says no
            if (outcome == LoadOutcome::NoSavedGame && !possible(none)) ++counts_.lost;
            if (outcome == LoadOutcome::NoSavedGame && possible(none) && last) ++counts_.endedWith[0];
            if (outcome == LoadOutcome::Damaged || outcome == LoadOutcome::Busy) ++counts_.falseAnswers;
            if (outcome == LoadOutcome::Unreadable) ++(last ? counts_.stuck : counts_.honestRefusals);
            return;
        }
        if (after == none) {
            ++counts_.torn;
            return;
        }
        if (!possible(after)) {
            if (saidNotSaved_[after])
                ++counts_.falseNotSaved;
            else if (possible(none))
                ++counts_.falseAnswers;
            else
                ++counts_.falseSaved;
        }
        possible_ = {after};
        if (last) ++counts_.endedWith[after + 1];
    }

    fs::path folder_;
    FaultPairCounts& counts_;
    SavedWorld games_[3];
    SavedWorld blank_;
    std::vector<int> possible_;  // the games that may be the saved game; `none` for no saved game
    bool saidNotSaved_[3] = {};
};

std::ostream& operator<<(std::ostream& out, const FaultPairCounts& c)
{
    out << c.trials << " trials of a fault followed by another\n"
        << "  ended with no game   " << c.endedWith[0] << "\n  ended with the old   " << c.endedWith[1]
        << "\n  ended with the new   " << c.endedWith[2] << "\n  ended with the third " << c.endedWith[3]
        << "\n  honest refusals      " << c.honestRefusals << "\n  torn or mixed        " << c.torn
        << "\n  lost                 " << c.lost << "\n  false \"saved\"        " << c.falseSaved
        << "\n  false \"not saved\"    " << c.falseNotSaved << "\n  other false answers  " << c.falseAnswers
        << "\n  stuck                " << c.stuck << "\n";
    return out;
}

// Every pair of (a kill or an error at step i of a SAVE) and (an error at step j of the next
// LOAD or SAVE, tidying up after it). With VARNHOLT_ALL_FAULT_PAIRS set (as by
// scripts/save-crash-trials --two-faults) the first fault may also fall in a LOAD, after a
// SAVE killed at each of its steps in turn: three faults in a row, some minutes' work.
TEST_F(SavedGame, TwoFaultsInARowNeverTearLoseOrLie)
{
    const bool everyKill = std::getenv("VARNHOLT_ALL_FAULT_PAIRS") != nullptr;
    FaultPairCounts counts;
    FaultPair trial(folder(), counts);
    const auto every_pair = [&](bool oldGameSaved, FirstWork first, int killedAt) {
        for (const SaveFault kind1 : {SaveFault::Crash, SaveFault::Error})
            for (const SecondWork second : {SecondWork::Load, SecondWork::Save})
                for (int step1 = 0;; ++step1) {
                    bool firstReached = true;
                    for (int step2 = 0;
                         trial.run(oldGameSaved, first, killedAt, kind1, step1, second, step2, firstReached);
                         ++step2) {}
                    if (!firstReached) break;
                }
    };
    for (const bool oldGameSaved : {true, false}) {
        every_pair(oldGameSaved, FirstWork::Save, 0);
        if (!everyKill) continue;
        // Until the killed save ran to its end.
        for (int killedAt = 0; trial.save_reaches(oldGameSaved, killedAt); ++killedAt)
            every_pair(oldGameSaved, FirstWork::LoadAfterKilledSave, killedAt);
    }
    std::cout << counts;
    EXPECT_GT(counts.trials, 1000);
    EXPECT_GT(counts.endedWith[2], 0);
    EXPECT_GT(counts.endedWith[3], 0);
    EXPECT_EQ(counts.bad(), 0) << counts;
}

// ---- two games at once ----

TEST_F(SavedGame, TwoGamesSavingAtOnceNeverMixTheirGames)
{
    make_game(1);
    const SavedWorld first = saved_world(game());
    make_game(2);
    const SavedWorld second = saved_world(game());
    std::optional<SavedWorld> lastSaved;
    int bothSaved = 0;
    for (int round = 0; round < 100; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int go[2];
        ASSERT_EQ(pipe(go), 0);
        pid_t child[2];
        for (int which = 0; which < 2; ++which) {
            child[which] = fork();
            ASSERT_GE(child[which], 0);
            if (child[which] == 0) {
                ::close(go[1]);
                make_game(which + 1);
                char c;
                while (::read(go[0], &c, 1) < 0 && errno == EINTR) {}  // both start together
                _exit(save_now() ? 0 : 1);
            }
        }
        ::close(go[0]);
        ::close(go[1]);
        bool saved[2];
        for (int which = 0; which < 2; ++which) {
            int status = 0;
            ASSERT_EQ(waitpid(child[which], &status, 0), child[which]);
            ASSERT_TRUE(WIFEXITED(status));
            saved[which] = WEXITSTATUS(status) == 0;
        }
        new_game();
        const bool loaded = load_now() == LoadOutcome::Loaded;
        const SavedWorld result = saved_world(game());
        if (saved[0] && saved[1]) {
            ++bothSaved;
            ASSERT_TRUE(loaded);
            EXPECT_TRUE(same_game(result, first) || same_game(result, second)) << first_difference(result, first);
        } else if (saved[0] || saved[1]) {
            ASSERT_TRUE(loaded);
            const SavedWorld& winner = saved[0] ? first : second;
            EXPECT_TRUE(same_game(result, winner)) << first_difference(result, winner);
        } else if (lastSaved) {
            ASSERT_TRUE(loaded);
            EXPECT_TRUE(same_game(result, *lastSaved)) << first_difference(result, *lastSaved);
        } else {
            EXPECT_FALSE(loaded);
        }
        if (loaded) lastSaved = result;
        EXPECT_EQ(folder_entries(folder()), wholeFolder);
    }
    std::cout << "both games saved in " << bothSaved << " of 100 rounds\n";
}

// Another game holding the folder: this one waits a moment, then gives up and says so.
TEST_F(SavedGame, SecondGameGivesUpWhileTheFolderIsBusy)
{
    ASSERT_TRUE(save_now());
    const int lock = ::open((folder() / "save.lock").c_str(), O_RDWR);
    ASSERT_GE(lock, 0);
    ASSERT_EQ(flock(lock, LOCK_EX), 0);
    game().player.location = place::forestSouth;
    type("SAVE");
    EXPECT_TRUE(type("Y").says("Game not saved."));
    EXPECT_TRUE(type("LOAD").says("Another game is using your saved game. Try again in a moment."));
    EXPECT_EQ(game().player.location, place::forestSouth);
    ::close(lock);
    EXPECT_TRUE(type("LOAD").says("Your saved game has been loaded."));
    EXPECT_EQ(game().player.location, place::journal);
}

// A link planted where the save puts a file of its own is never written through.
class PlantedLink : public SavedGame, public ::testing::WithParamInterface<const char*> {};

TEST_P(PlantedLink, IsNeverWrittenThrough)
{
    make_game(0);
    ASSERT_TRUE(save_now());
    const SavedWorld oldGame = saved_world(game());
    const fs::path precious = home / "precious.txt";
    write_text(precious, "Not the game's to change.\n");
    fs::remove(folder() / GetParam());
    fs::create_symlink(precious, folder() / GetParam());
    make_game(1);
    const SavedWorld newGame = saved_world(game());
    const bool saved = save_now();
    EXPECT_EQ(read_file(precious), "Not the game's to change.\n");
    new_game();
    // A link in place of the lock file makes the folder unusable until it is removed, and
    // then the old game is still there.
    if (std::string(GetParam()) == "save.lock") {
        EXPECT_FALSE(saved);
        EXPECT_NE(load_now(), LoadOutcome::Loaded);
        fs::remove(folder() / GetParam());
    }
    ASSERT_EQ(load_now(), LoadOutcome::Loaded);
    const SavedWorld& expected = saved ? newGame : oldGame;
    EXPECT_TRUE(same_game(saved_world(game()), expected)) << first_difference(saved_world(game()), expected);
    EXPECT_EQ(read_file(precious), "Not the game's to change.\n");
}

INSTANTIATE_TEST_SUITE_P(SavedGame, PlantedLink,
                         ::testing::Values("player.sav.tmp", "objects.sav.tmp", "locations.sav.old", "save.commit",
                                           "save.lock"),
                         [](const auto& info) {
                             std::string name = info.param;
                             for (char& c : name)
                                 if (c == '.') c = '_';
                             return name;
                         });

// ---- what LOAD answers ----

struct LoadTrouble {
    const char* name;
    void (*arrange)(const fs::path& folder);
    const char* answer;
};

void PrintTo(const LoadTrouble& t, std::ostream* out) { *out << t.name; }

class TroubledLoad : public SavedGame, public ::testing::WithParamInterface<LoadTrouble> {};

// Every LOAD that cannot load says why in a line of its own, and the world stays as it was.
TEST_P(TroubledLoad, SaysWhatWentWrongAndChangesNothing)
{
    make_game(1);
    ASSERT_TRUE(save_now());
    GetParam().arrange(folder());
    make_game(0);
    const SavedWorld before = saved_world(game());
    const Reply reply = type("LOAD");
    saveFaultAt = nullptr;
    EXPECT_TRUE(reply.says(GetParam().answer)) << reply.flat();
    EXPECT_TRUE(same_game(saved_world(game()), before)) << first_difference(saved_world(game()), before);
}

INSTANTIATE_TEST_SUITE_P(
    SavedGame, TroubledLoad,
    ::testing::Values(
        LoadTrouble{"NoFolder", [](const fs::path& f) { fs::remove_all(f); }, "There is no saved game to load."},
        LoadTrouble{"EmptyFolder",
                    [](const fs::path& f) {
                        fs::remove_all(f);
                        fs::create_directory(f);
                    },
                    "There is no saved game to load."},
        LoadTrouble{"OneFileGone", [](const fs::path& f) { fs::remove(f / "objects.sav"); },
                    "Your saved game is damaged and cannot be loaded."},
        // A disk that answers nothing: every question and every read fails.
        LoadTrouble{"DiskGivesNothing", [](const fs::path&) { saveFaultAt = [](int) { return SaveFault::Error; }; },
                    "Your saved game cannot be read."}),
    [](const auto& info) { return std::string(info.param.name); });

// A save killed with its commit record whole and its new files not yet in their places.
void kill_save_after_its_commit(const fs::path& folder)
{
    static fs::path record;
    record = folder / "save.commit";
    saveFaultAt = [](int) {
        std::error_code none;
        return fs::file_size(record, none) == 88 ? SaveFault::Crash : SaveFault::None;
    };
    EXPECT_FALSE(save_now());
    saveFaultAt = nullptr;
    ASSERT_TRUE(fs::exists(record));
    ASSERT_TRUE(fs::exists(folder / "objects.sav.tmp"));
}

struct CommitTamper {
    const char* name;
    void (*tamper)(const fs::path& folder);
    int loads;  // the game LOAD brings back: 1 the committed one, 0 the one saved before, -1 none
    std::vector<std::string> setAside;
};

void PrintTo(const CommitTamper& t, std::ostream* out) { *out << t.name; }

class CommittedSave : public SavedGame, public ::testing::WithParamInterface<CommitTamper> {};

// The commit record ties the three new files to one save, which is finished only when they
// agree with it. A record they disagree with, or an older game's record without hashes,
// proves nothing: it and its files are set aside, and the saved game is taken as it stands.
TEST_P(CommittedSave, IsFinishedOnlyWhenItsFilesAgreeWithItsRecord)
{
    make_game(0);
    ASSERT_TRUE(save_now());
    const SavedWorld oldGame = saved_world(game());
    make_game(1);
    const SavedWorld newGame = saved_world(game());
    kill_save_after_its_commit(folder());
    GetParam().tamper(folder());

    make_game(2);
    const SavedWorld before = saved_world(game());
    const Reply reply = type("LOAD");
    const SavedWorld& expected = GetParam().loads == 1 ? newGame : GetParam().loads == 0 ? oldGame : before;
    EXPECT_TRUE(reply.says(GetParam().loads >= 0 ? "Your saved game has been loaded."
                                                 : "Your saved game is damaged and cannot be loaded."))
        << reply.flat();
    EXPECT_TRUE(same_game(saved_world(game()), expected)) << first_difference(saved_world(game()), expected);
    EXPECT_EQ(leftovers(folder()), GetParam().setAside);
}

INSTANTIATE_TEST_SUITE_P(
    SavedGame, CommittedSave,
    ::testing::Values(
        CommitTamper{"AsLeft", [](const fs::path&) {}, 1, {}},
        CommitTamper{"NewFileFromAnotherGame",
                     [](const fs::path& f) { replace_with(f / "player.sav.tmp", read_file(f / "player.sav")); },
                     0,
                     {"locations.sav.tmp.set-aside", "objects.sav.tmp.set-aside", "player.sav.tmp.set-aside",
                      "save.commit.set-aside"}},
        CommitTamper{"RenamedFileFromAnotherGame",
                     [](const fs::path& f) {
                         fs::remove(f / "locations.sav.tmp");
                         replace_with(f / "locations.sav", "not the new locations\n");
                     },
                     -1, {"objects.sav.tmp.set-aside", "player.sav.tmp.set-aside", "save.commit.set-aside"}},
        CommitTamper{"OlderGamesRecordWithoutHashes",
                     [](const fs::path& f) { replace_with(f / "save.commit", "player.sav locations.sav objects.sav\n"); },
                     0,
                     {"locations.sav.tmp.set-aside", "objects.sav.tmp.set-aside", "player.sav.tmp.set-aside",
                      "save.commit.set-aside"}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- what a folder may hold besides a saved game ----

// A state the saved game's folder can be found in, beside a whole saved game: what LOAD
// answers, what it leaves in the folder, and what a SAVE after it answers.
struct FolderState {
    const char* name;
    void (*arrange)(const fs::path& folder, const SavedGameTexts& another);
    const char* loadAnswer;
    // Besides the saved game's files and its lock, after the LOAD and after the SAVE.
    std::vector<std::string> leftAfterLoad;
    bool saves;
    // Named, relative to the home folder, in the answer that could not get past it.
    const char* loadInTheWay = nullptr;
    const char* saveInTheWay = nullptr;
};

void PrintTo(const FolderState& s, std::ostream* out) { *out << s.name; }

class FolderHolding : public SavedGame, public ::testing::WithParamInterface<FolderState> {};

const char* const loaded = "Your saved game has been loaded.";
const char* const damaged = "Your saved game is damaged and cannot be loaded.";
const char* const unreadable = "Your saved game cannot be read.";

std::string record_for(const SavedGameTexts& t)
{
    return "player.sav " + text_fingerprint(t.player) + "\nlocations.sav " + text_fingerprint(t.locations) +
           "\nobjects.sav " + text_fingerprint(t.objects) + "\n";
}

// LOAD and SAVE never remove or replace a saved game's file on the word of a leftover that
// nothing proves; they set it aside and take the saved game as it stands. Anything that
// keeps them out is named.
TEST_P(FolderHolding, NeverCostsTheSavedGameAndNamesWhatIsInTheWay)
{
    const FolderState& state = GetParam();
    make_game(1);
    ASSERT_TRUE(save_now());
    const SavedWorld savedGame = saved_world(game());
    make_game(2);
    const SavedWorld anotherGame = saved_world(game());
    state.arrange(folder(), saved_game_texts(game()));
    std::map<std::string, std::string> files;
    for (const char* name : {"player.sav", "locations.sav", "objects.sav"}) files[name] = read_file(folder() / name);

    make_game(0);
    const SavedWorld before = saved_world(game());
    const Reply load = type("LOAD");
    EXPECT_TRUE(load.says(state.loadAnswer)) << load.flat();
    const SavedWorld& expected = std::string(state.loadAnswer) == loaded ? savedGame : before;
    EXPECT_TRUE(same_game(saved_world(game()), expected)) << first_difference(saved_world(game()), expected);
    if (state.loadInTheWay)
        EXPECT_TRUE(load.says((home / state.loadInTheWay).string() + " is in the way.")) << load.flat();
    else
        EXPECT_FALSE(load.says(" is in the way.")) << load.flat();
    for (const auto& [name, text] : files) EXPECT_EQ(read_file(folder() / name), text) << name << " changed by LOAD";
    EXPECT_EQ(leftovers(folder()), state.leftAfterLoad) << "after LOAD";

    make_game(2);
    type("SAVE");
    const Reply save = type("Y");
    if (state.saves) {
        EXPECT_TRUE(save.says("Your game has been saved.")) << save.flat();
        new_game();
        EXPECT_TRUE(type("LOAD").says(loaded));
        EXPECT_TRUE(same_game(saved_world(game()), anotherGame)) << first_difference(saved_world(game()), anotherGame);
    } else {
        EXPECT_TRUE(save.says("Game not saved.")) << save.flat();
        for (const auto& [name, text] : files) EXPECT_EQ(read_file(folder() / name), text) << name << " changed";
    }
    if (state.saveInTheWay)
        EXPECT_TRUE(save.says((home / state.saveInTheWay).string() + " is in the way.")) << save.flat();
    else
        EXPECT_FALSE(save.says(" is in the way.")) << save.flat();
    if (fs::is_directory(folder())) {
        EXPECT_EQ(leftovers(folder()), state.leftAfterLoad) << "after SAVE";
    }
}

INSTANTIATE_TEST_SUITE_P(
    SavedGame, FolderHolding,
    ::testing::Values(
        // Older games, saved before the manifest was kept, and what they may have left.
        FolderState{"OlderGameWithNoManifest", [](const fs::path& f, const SavedGameTexts&) { fs::remove(f / "save.manifest"); },
                    loaded, {}, true},
        FolderState{"OlderGameWithItsOwnLeftovers",
                    [](const fs::path& f, const SavedGameTexts&) {
                        fs::remove(f / "save.manifest");
                        write_text(f / "player.sav.old", read_file(f / "player.sav"));
                        write_text(f / "locations.sav.old", "");
                        write_text(f / "save.undo", "player.sav locations.sav objects.sav\n");
                    },
                    loaded, {"locations.sav.old.set-aside", "player.sav.old.set-aside", "save.undo.set-aside"}, true},
        FolderState{"EmptyOldFilesBesideAnUndoRecord",
                    [](const fs::path& f, const SavedGameTexts&) {
                        write_text(f / "player.sav.old", "");
                        write_text(f / "save.undo", "");
                    },
                    loaded, {"player.sav.old.set-aside", "save.undo.set-aside"}, true},
        FolderState{"AnotherGamesOldFileBesideAnUndoRecord",
                    [](const fs::path& f, const SavedGameTexts& other) {
                        write_text(f / "player.sav.old", other.player);
                        write_text(f / "save.undo", "");
                    },
                    loaded, {"player.sav.old.set-aside", "save.undo.set-aside"}, true},
        FolderState{"OlderRecordBesideATornNewFile",
                    [](const fs::path& f, const SavedGameTexts&) {
                        write_text(f / "save.commit", "player.sav locations.sav objects.sav\n");
                        write_text(f / "player.sav.tmp", "1|0|");
                    },
                    loaded, {"player.sav.tmp.set-aside", "save.commit.set-aside"}, true},
        FolderState{"RecordWhoseNewFilesDisagree",
                    [](const fs::path& f, const SavedGameTexts& other) {
                        write_text(f / "save.commit", record_for(other));
                        write_text(f / "player.sav.tmp", read_file(f / "player.sav"));
                        write_text(f / "objects.sav.tmp", other.objects);
                    },
                    loaded, {"objects.sav.tmp.set-aside", "player.sav.tmp.set-aside", "save.commit.set-aside"}, true},
        FolderState{"LeftoversSetAsideBefore",
                    [](const fs::path& f, const SavedGameTexts&) {
                        write_text(f / "player.sav.old", "");
                        write_text(f / "player.sav.old.set-aside", "kept from before");
                        write_text(f / "save.undo", "");
                    },
                    loaded, {"player.sav.old.set-aside", "player.sav.old.set-aside-2", "save.undo.set-aside"}, true},
        // The manifest ties the three files to one save.
        FolderState{"PlayerFileFromAnotherGame",
                    [](const fs::path& f, const SavedGameTexts& other) { replace_with(f / "player.sav", other.player); },
                    damaged, {}, true},
        FolderState{"ManifestNotWhole",
                    [](const fs::path& f, const SavedGameTexts&) { replace_with(f / "save.manifest", "player.sav 12\n"); },
                    damaged, {}, true},
        // Things in the way of the game's own files.
        FolderState{"FolderAtTheCommitRecord", [](const fs::path& f, const SavedGameTexts&) { fs::create_directory(f / "save.commit"); },
                    loaded, {"save.commit"}, false, nullptr, "Varnholt/save.commit"},
        FolderState{"FolderAtANewFilesName",
                    [](const fs::path& f, const SavedGameTexts&) { fs::create_directory(f / "objects.sav.tmp"); },
                    loaded, {"objects.sav.tmp"}, false, nullptr, "Varnholt/objects.sav.tmp"},
        FolderState{"LinkAtTheLock",
                    [](const fs::path& f, const SavedGameTexts&) {
                        fs::remove(f / "save.lock");
                        fs::create_symlink("../elsewhere", f / "save.lock");
                    },
                    unreadable, {}, false, "Varnholt/save.lock", "Varnholt/save.lock"},
        FolderState{"FolderAtTheManifest",
                    [](const fs::path& f, const SavedGameTexts&) {
                        fs::remove(f / "save.manifest");
                        fs::create_directory(f / "save.manifest");
                    },
                    damaged, {}, false, "Varnholt/save.manifest", "Varnholt/save.manifest"},
        FolderState{"FolderAtASavedFile",
                    [](const fs::path& f, const SavedGameTexts&) {
                        fs::remove(f / "objects.sav");
                        fs::create_directory(f / "objects.sav");
                    },
                    damaged, {}, false, "Varnholt/objects.sav", "Varnholt/objects.sav"},
        FolderState{"FileWhereTheFolderShouldBe",
                    [](const fs::path& f, const SavedGameTexts&) {
                        fs::remove_all(f);
                        write_text(f, "not a folder");
                    },
                    "There is no saved game to load.", {}, false, nullptr, "Varnholt"}),
    [](const auto& info) { return std::string(info.param.name); });

// A file-size limit that the save runs into: the write fails, the game says so and goes
// on, and the old saved game is untouched.
TEST_F(SavedGame, FileSizeLimitGetsGameNotSaved)
{
    make_game(0);
    ASSERT_TRUE(save_now());
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const rlimit small{4096, 4096};
        int failures = setrlimit(RLIMIT_FSIZE, &small) != 0;
        make_game(1);
        type("SAVE");
        failures += !type("Y").says("Game not saved.");
        failures += !type("LOOK").says(game().location[game().player.location].description);
        _exit(failures);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    make_game(0);
    const SavedWorld oldGame = saved_world(game());
    new_game();
    ASSERT_EQ(load_now(), LoadOutcome::Loaded);
    EXPECT_TRUE(same_game(saved_world(game()), oldGame)) << first_difference(saved_world(game()), oldGame);
    EXPECT_THAT(leftovers(folder()), ::testing::IsEmpty());
}

// The terminal edition, played from a file: what it prints.
std::string play_text_edition(const fs::path& home, const std::string& commands)
{
    const fs::path input = home / "commands.in";
    write_text(input, commands);
    const std::string command = "HOME='" + home.string() + "' '" + VARNHOLT_TEXT_BINARY + "' < '" + input.string() + "'";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    if (!pipe) return output;
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
    pclose(pipe);
    return output;
}

// LOAD takes only what the game in progress can keep and bring back: a saved game with a
// control character in any text, or a name longer than a command line could type, is
// answered as any damaged saved game, and the game goes on as it was.
TEST_F(SavedGame, LoadRefusesTextsTheGameInProgressCouldNotKeep)
{
    struct Case {
        const char* what;
        void (*spoil)();
    };
    const Case cases[] = {
        {"escape sequences in a description",
         [] { game().location[place::bedroom].description = "A room\x1b]0;owned\x07 with\x1b[2J a bed."; }},
        {"a C1 control in a label", [] { game().location[place::bedroom].imageLabel = "Bed\xc2\x9broom"; }},
        {"DEL in a long description", [] { game().object[1].descriptionLong = "A thing\x7f."; }},
        {"a tab in a name", [] { game().object[1].name[0] = "HAIR\tPIN"; }},
        {"a name of 37 characters", [] { game().object[1].name[2] = std::string(37, 'X'); }},
    };
    for (const Case& c : cases) {
        make_game(0);
        c.spoil();
        ASSERT_TRUE(save_now()) << c.what;
        const std::string output = play_text_edition(home, "START\nLOAD\nLOOK\n");
        EXPECT_THAT(output, ::testing::HasSubstr("Your saved game is damaged and cannot \nbe loaded.")) << c.what;
        new_game();
        const SavedWorld before = saved_world(game());
        EXPECT_EQ(load_now(), LoadOutcome::Damaged) << c.what;
        EXPECT_TRUE(same_game(saved_world(game()), before)) << c.what;
    }
    // The longest name a player can type still loads.
    make_game(0);
    game().object[1].name[2] = std::string(36, 'X');
    const SavedWorld longest = saved_world(game());
    ASSERT_TRUE(save_now());
    new_game();
    ASSERT_EQ(load_now(), LoadOutcome::Loaded);
    EXPECT_TRUE(same_game(saved_world(game()), longest)) << first_difference(saved_world(game()), longest);
}

// A description that turns the text's direction (U+202E) loads, and reaches the terminal
// without the turn.
TEST_F(SavedGame, TerminalPrintsNoDirectionOverrideFromASavedGame)
{
    make_game(0);
    game().location[place::bedroom].description = "A room with a \xe2\x80\xae" "deb.";
    ASSERT_TRUE(save_now());
    const std::string output = play_text_edition(home, "LOAD\nLOOK\n");
    EXPECT_THAT(output, ::testing::HasSubstr("A room with a deb."));
    EXPECT_EQ(output.find("\xe2\x80\xae"), std::string::npos);
}

// A line far longer than the command line reads as its first 36 characters that count,
// and the next line is the next command.
TEST_F(SavedGame, TerminalReadsAnOverlongLineAsTheCommandLineWould)
{
    const std::string output = play_text_edition(home, "START\n  look" + std::string(1 << 20, '!') + "\nI\n");
    EXPECT_THAT(output, ::testing::HasSubstr("**LOOK**"));
    EXPECT_THAT(output, ::testing::HasSubstr("You are not carrying anything."));
}

// A tab in a piped line parts its words, as in a paste into the window.
TEST_F(SavedGame, TerminalReadsATabInAPipedLineAsABlank)
{
    const std::string output = play_text_edition(home, "START\nEXAMINE\tTABLE\n\tTAKE\t\tHAIRPIN\t\n");
    EXPECT_THAT(output, ::testing::HasSubstr("**EXAMINE TABLE**"));
    EXPECT_THAT(output, ::testing::HasSubstr("**TAKE  HAIRPIN **"));
    EXPECT_THAT(output, ::testing::Not(::testing::HasSubstr("I do not understand.")));
}

// ---- the home folder ----

std::string home_in_user_database()
{
    const passwd* entry = getpwuid(getuid());
    return entry ? entry->pw_dir : "";
}

TEST_F(SavedGame, WithoutHomeTheUserDatabaseGivesTheFolder)
{
    for (const char* home : {static_cast<const char*>(nullptr), "", "relative/home"}) {
        SCOPED_TRACE(home ? std::string("HOME=\"") + home + "\"" : std::string("HOME unset"));
        if (home)
            setenv("HOME", home, 1);
        else
            unsetenv("HOME");
        EXPECT_EQ(save_folder(), fs::path(home_in_user_database()) / "Varnholt");
    }
}

// With no HOME and no entry in the user database there is no saved game, and none is made
// in the folder the game was started from.
TEST_F(SavedGame, WithNoHomeAtAllNothingIsSavedAnywhere)
{
    if (geteuid() != 0) GTEST_SKIP() << "needs root, to run as a user the system does not know";
    fs::permissions(home, fs::perms::all);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // A user with no entry in the user database, started in a folder anyone can write.
        int failures = 0;
        failures += chdir(home.c_str()) != 0;
        failures += setgid(54321) != 0 || setuid(54321) != 0;
        failures += getpwuid(getuid()) != nullptr;
        unsetenv("HOME");
        failures += !save_folder().empty();
        type("SAVE");
        failures += !type("Y").says("Game not saved.");
        failures += !type("LOAD").says("There is no saved game to load.");
        _exit(failures);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_FALSE(fs::exists(home / "Varnholt"));
}

// A home folder the game may not enter hides the saved game; it does not mean there is none.
TEST_F(SavedGame, FolderThatCannotBeLookedIntoIsNotAMissingGame)
{
    ASSERT_TRUE(save_now());
    fs::permissions(home, fs::perms::none);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Root may enter any folder; a user the system does not know may not.
        int failures = geteuid() == 0 && (setgid(54321) != 0 || setuid(54321) != 0);
        const Reply reply = type("LOAD");
        failures += !reply.says("Your saved game cannot be read.");
        failures += reply.says("There is no saved game to load.");
        _exit(failures);
    }
    int status = 0;
    const pid_t ended = waitpid(child, &status, 0);
    fs::permissions(home, fs::perms::owner_all);
    ASSERT_EQ(ended, child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(load_now(), LoadOutcome::Loaded);
}

// ---- saved games that do not load ----

struct Corruption {
    const char* name;
    const char* file;
    // Turns the good file's text into the bad one's ...
    std::string (*rewrite)(std::string text);
    // ... or puts something else in its place.
    void (*replace)(const fs::path& file) = nullptr;
};

std::string replace_first(std::string text, const std::string& from, const std::string& to)
{
    text.replace(text.find(from), from.size(), to);
    return text;
}

std::string first_lines(const std::string& text, int count)
{
    std::size_t end = 0;
    for (int n = 0; n < count; ++n) end = text.find('\n', end) + 1;
    return text.substr(0, end);
}

void PrintTo(const Corruption& c, std::ostream* out) { *out << c.name; }

class DamagedSavedGame : public SavedGame, public ::testing::WithParamInterface<Corruption> {};

TEST_P(DamagedSavedGame, IsReportedAsDamagedAndChangesNothing)
{
    ASSERT_TRUE(save_now());
    // As a game saved before the manifest was kept: the reader alone has to catch it.
    fs::remove(folder() / "save.manifest");
    const fs::path file = folder() / GetParam().file;
    if (GetParam().rewrite) replace_with(file, GetParam().rewrite(read_file(file)));
    if (GetParam().replace) GetParam().replace(file);

    type("START");
    type("EXAMINE TABLE");
    type("TAKE HAIRPIN");
    const SavedWorld before = saved_world(game());
    const Reply reply = type("LOAD");
    EXPECT_TRUE(reply.says("Your saved game is damaged and cannot be loaded."));
    EXPECT_FALSE(reply.says("Your saved game has been loaded."));
    EXPECT_TRUE(same_game(saved_world(game()), before)) << first_difference(saved_world(game()), before);
}

INSTANTIATE_TEST_SUITE_P(
    SavedGame, DamagedSavedGame,
    ::testing::Values(
        Corruption{"MissingFile", "locations.sav", nullptr, [](const fs::path& f) { fs::remove(f); }},
        Corruption{"EmptyFile", "player.sav", [](std::string) { return std::string(); }},
        Corruption{"EmptyObjects", "objects.sav", [](std::string) { return std::string(); }},
        Corruption{"CutOffAfter40Lines", "objects.sav", [](std::string t) { return first_lines(t, 40); }},
        Corruption{"CutOffInALine", "locations.sav", [](std::string t) { return t.substr(0, t.size() / 2); }},
        Corruption{"LastLineBreakMissing", "player.sav", [](std::string t) { return t.substr(0, t.size() - 1); }},
        Corruption{"NoLineAtAll", "player.sav", [](std::string) { return std::string("\n"); }},
        Corruption{"TooFewFields", "player.sav", [](std::string) { return std::string("34|0|\n"); }},
        Corruption{"TooManyFields", "player.sav", [](std::string) { return std::string("34|0|999|1|\n"); }},
        Corruption{"TextAfterLastBar", "player.sav", [](std::string) { return std::string("34|0|999|x\n"); }},
        Corruption{"MalformedNumber", "player.sav", [](std::string) { return std::string("3x|0|999|\n"); }},
        Corruption{"PlayerOutsideTheMap", "player.sav", [](std::string) { return std::string("35|0|999|\n"); }},
        Corruption{"MalformedBoolean", "objects.sav", [](std::string t) { return replace_first(t, "|True|", "|true|"); }},
        Corruption{"MalformedThreeValued", "objects.sav", [](std::string t) { return replace_first(t, "|n/a|", "|maybe|"); }},
        Corruption{"RevealOutsideTheTable", "objects.sav",
                   [](std::string t) { return replace_first(t, "1|False|1|True|HAIRPIN", "1|False|100|True|HAIRPIN"); }},
        Corruption{"PictureOutsideTheTable", "locations.sav",
                   [](std::string t) { return replace_first(t, "|1|1|The Bedroom|", "|29|1|The Bedroom|"); }},
        Corruption{"ExitOutsideTheMap", "locations.sav", [](std::string t) { return replace_first(t, "|0|0|0|0|2|0|", "|0|0|0|0|99|0|"); }},
        // Values no game can hold: places off the map, and numbers no rule ever makes.
        Corruption{"ObjectFarOffTheMap", "objects.sav",
                   [](std::string t) { return replace_first(t, "1|False|1|True|HAIRPIN", "9999|False|1|True|HAIRPIN"); }},
        Corruption{"ObjectJustPastTheMap", "objects.sav",
                   [](std::string t) { return replace_first(t, "1|False|1|True|HAIRPIN", "35|False|1|True|HAIRPIN"); }},
        Corruption{"ObjectAtANegativePlace", "objects.sav",
                   [](std::string t) { return replace_first(t, "1|False|1|True|HAIRPIN", "-7|False|1|True|HAIRPIN"); }},
        Corruption{"UnlockedWithAnObjectOutsideTheTable", "objects.sav",
                   [](std::string t) { return replace_first(t, "|True|True|0|S|2|False|", "|True|True|0|S|100|False|"); }},
        Corruption{"CarryingMoreThanThereIs", "player.sav", [](std::string) { return std::string("34|100|999|\n"); }},
        Corruption{"CarryingLessThanNothing", "player.sav", [](std::string) { return std::string("34|-1|999|\n"); }},
        Corruption{"MaxCarryBeyondAnyGame", "player.sav", [](std::string) { return std::string("34|0|2147483647|\n"); }},
        Corruption{"PictureTextOutsideTheTable", "locations.sav",
                   [](std::string t) { return replace_first(t, "|1|1|The Bedroom|", "|1|29|The Bedroom|"); }},
        Corruption{"MoreLinesThanTheTable", "objects.sav", [](std::string t) { return t + t.substr(t.rfind('\n', t.size() - 2) + 1); }},
        Corruption{"LastObjectLineBroken", "objects.sav", [](std::string t) { return t.substr(0, t.size() - 3) + "\n"; }},
        // Larger than any saved game, though every line of it reads well.
        Corruption{"Oversized", "objects.sav",
                   [](std::string t) { return replace_first(t, "a hairpin|", "a hairpin" + std::string(1 << 20, 'x') + "|"); }},
        Corruption{"Pipe", "player.sav", nullptr,
                   [](const fs::path& f) {
                       fs::remove(f);
                       ASSERT_EQ(mkfifo(f.c_str(), 0600), 0);
                   }},
        Corruption{"LinkToEndlessDevice", "player.sav", nullptr,
                   [](const fs::path& f) {
                       fs::remove(f);
                       fs::create_symlink("/dev/zero", f);
                   }},
        // A whole saved game elsewhere is not this one: a link is refused, never followed.
        Corruption{"LinkToAGoodFileElsewhere", "locations.sav", nullptr,
                   [](const fs::path& f) {
                       fs::rename(f, f.parent_path().parent_path() / "elsewhere.sav");
                       fs::create_symlink("../elsewhere.sav", f);
                   }},
        Corruption{"Folder", "objects.sav", nullptr,
                   [](const fs::path& f) {
                       fs::remove(f);
                       fs::create_directory(f);
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
