// The world of Varnholt: plain records in tables, indexed from 1. Entry 0 of every table
// exists at its start values and is never used. One game is one GameState value; the
// rules are a book built once that no game changes.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>

constexpr int maxLocations = 35;
constexpr int maxObjects = 100;
constexpr int maxActions = 150;

// The ten directions, in the order used by movement, the rules and the saved game.
enum Direction { N, NE, E, SE, S, SW, W, NW, Up, Down };
constexpr int directionCount = 10;

// locked and closed: not applicable, true or false ("n/a", "True", "False" when saved).
enum class Tri { NotApplicable, True, False };

struct Player {
    int location = 34;
    int carry = 0;
    int maxCarry = 999;

    bool operator==(const Player&) const = default;
};

// One way out of a place: open, or barred with the words a player hears on trying it.
class ExitStatus {
public:
    static ExitStatus open() { return ExitStatus(); }
    static ExitStatus barred(std::string message) { return ExitStatus(false, std::move(message)); }

    bool is_open() const { return open_; }
    const std::string& message() const { return message_; }  // empty while the way is open

    bool operator==(const ExitStatus&) const = default;

private:
    ExitStatus() = default;
    ExitStatus(bool open, std::string message) : open_(open), message_(std::move(message)) {}

    bool open_ = true;
    std::string message_;
};

struct Location {
    std::string description;
    bool visited = false;
    std::array<int, directionCount> exit{};  // exitN ... exitDown; 0 = no way
    std::array<ExitStatus, directionCount> exitStatus{
        ExitStatus::open(), ExitStatus::open(), ExitStatus::open(), ExitStatus::open(), ExitStatus::open(),
        ExitStatus::open(), ExitStatus::open(), ExitStatus::open(), ExitStatus::open(), ExitStatus::open()};
    int image = 0;
    int imageText = 0;
    std::string imageLabel;

    bool operator==(const Location&) const = default;
};

struct Object {
    int location = 0;  // 1 to 34 = there; -1 = carried; anything else = out of play
    bool visible = false;
    std::optional<int> findIfExamine = 0;  // nullopt = already revealed ("n/a")
    bool list = true;
    std::array<std::string, 20> name{};  // name1 ... name20
    Tri locked = Tri::NotApplicable;
    Tri closed = Tri::NotApplicable;
    int inside = 0;
    std::string leadsTo = "n/a";
    int unlockWith = 0;
    bool canTake = false;
    std::string descriptionShort;
    std::string descriptionLong;

    bool operator==(const Object&) const = default;
};

// In a rule's first noun slot: any noun, or none at all.
inline constexpr const char* anyNoun = "ZZZ";

// One scripted rule. Slot families are arrays named after the family; slot 1 is index 0.
// An object or location slot holding 0, a text slot holding "" and a flag holding false
// are not in use.
struct Action {
    bool ignoreInput = false;  // never read
    std::array<std::string, 30> verb{};
    std::array<std::string, 30> noun{};  // noun[0] == anyNoun: any noun or none
    std::array<std::string, 30> input{};

    // Recognition: all must hold, or the rule is passed over.
    std::array<int, 10> recLocation{};
    std::array<int, 10> recNotLocation{};
    int recMaxTimesSuccess = 0;
    std::array<int, 5> recObjectHere{};
    std::array<int, 5> recObjectNotHere{};
    std::array<int, 5> recObjectVisible{};
    std::array<int, 5> recObjectNotVisible{};
    std::array<int, 5> recObjectHeld{};
    std::array<int, 5> recObjectNotHeld{};
    std::array<int, 5> recObjectOpen{};
    std::array<int, 5> recObjectClosed{};
    std::array<int, 5> recObjectLocked{};
    std::array<int, 5> recObjectNotLocked{};
    std::array<bool, directionCount> recDirectionNotOpen{};
    std::array<bool, directionCount> recDirectionOpen{};

    // Criteria: the rule succeeds unless one of them fails.
    int criteriaMaxTimesSuccess = 0;
    std::array<int, 5> criteriaObjectHere{};
    std::array<int, 5> criteriaObjectNotHere{};  // never read
    std::array<int, 5> criteriaObjectHeld{};
    std::array<int, 5> criteriaObjectNotHeld{};
    std::array<int, 5> criteriaObjectOpen{};
    std::array<int, 5> criteriaObjectClosed{};
    std::array<int, 5> criteriaObjectLocked{};
    std::array<int, 5> criteriaObjectNotLocked{};
    std::array<int, 5> criteriaObjectVisible{};
    std::array<int, 5> criteriaObjectNotVisible{};
    std::array<bool, directionCount> criteriaDirectionNotOpen{};
    std::array<bool, directionCount> criteriaDirectionOpen{};

    std::string successText;
    std::string failureText;

    std::array<int, 5> successObjectMakeVisible{};
    std::array<int, 5> successObjectMakeNotVisible{};
    std::array<int, 5> successObjectMakeList{};
    std::array<int, 5> successObjectMakeUnlocked{};
    std::array<int, 5> successObjectMakeLocked{};
    std::array<int, 5> successObjectMakeOpen{};
    std::array<int, 5> successObjectMakeClosed{};
    std::array<int, 5> successObjectDropHere{};
    std::array<int, 5> successObjectTaken{};
    std::array<int, 5> successObjectNewLongDescription{};
    std::array<std::string, 5> successObjectNewLongDescriptionText{};
    std::array<int, 5> successChangeLocation{};  // never read
    std::array<std::string, 5> successChangeLocationText{};
    // [group][direction]: successChangeDirectionNStatus1 is [0][N]
    std::array<std::array<std::optional<ExitStatus>, directionCount>, 5> successChangeDirectionStatus{};
    int successChangePlayerLocation = 0;
    bool successCallListObjects = true;

    std::array<int, 5> failObjectMakeVisible{};
    std::array<int, 5> failObjectMakeNotVisible{};
    std::array<int, 5> failObjectMakeList{};
    std::array<int, 5> failObjectMakeUnlocked{};
    std::array<int, 5> failObjectMakeLocked{};
    std::array<int, 5> failObjectMakeOpen{};
    std::array<int, 5> failObjectMakeClosed{};
    std::array<int, 5> failObjectDropHere{};
    std::array<int, 5> failObjectTaken{};
    std::array<int, 5> failObjectNewLongDescription{};
    std::array<std::string, 5> failObjectNewLongDescriptionText{};
    std::array<int, 5> failChangeLocation{};  // never read
    std::array<std::string, 5> failChangeLocationText{};
    std::array<std::array<std::optional<ExitStatus>, directionCount>, 5> failChangeDirectionStatus{};
    int failChangePlayerLocation = 0;
    bool failCallListObjects = true;
};

using Places = std::array<Location, maxLocations>;
using Things = std::array<Object, maxObjects>;
// What the interpreter gathers once from a book that nothing changes (defined there).
struct RuleIndex;

// The rules by their numbers. The game's own book is settled: nothing changes it, so what the
// interpreter gathers from it is kept with it. A copy (a test's book) may be changed, so it is
// never settled and keeps nothing.
struct Rules : std::array<Action, maxActions> {
    Rules() = default;
    Rules(const Rules& other) : std::array<Action, maxActions>(other) {}
    Rules& operator=(const Rules& other)
    {
        std::array<Action, maxActions>::operator=(other);
        settled = false;
        index.reset();
        return *this;
    }
    bool settled = false;
    mutable std::shared_ptr<const RuleIndex> index;
};

// One game as it stands: where the player is, the places, the things, and how often each
// rule has succeeded (indexed by the rule's number), so a rule that may succeed only once
// stays spent in this game alone.
struct GameState {
    Player player;
    Places location;
    Things object;
    std::array<int, maxActions> timesSuccess{};

    bool operator==(const GameState&) const = default;
};

// The state a new game begins in.
const GameState& starting_state();
// The 147 rules, built once; nothing in them changes while a game is played.
const Rules& rules();

// The catalogues, each in a file of its own; each writes into a fresh table.
void add_locations(Places& location);     // locations.cpp
void add_objects(Things& object);         // objects.cpp
void add_opening_actions(Rules& action);  // actions_opening.cpp: the journal page, the inn, the lane, the green, rules tied to no place
void add_village_actions(Rules& action);  // actions_village.cpp
void add_wilds_actions(Rules& action);    // actions_wilds.cpp: forest, river, coast, cave, bridge, castle
