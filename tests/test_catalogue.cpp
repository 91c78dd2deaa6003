// A check over the whole rule table: every number inside its table, every word
// typable on the command line, nothing left in the records that must stay empty.
// Each slip names its rule and its field (numbered from 1, as the slots are
// counted in the rule descriptions), so whoever wrote the rule knows where to look.
// Rules not yet written are empty records and pass untouched.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "world/names.h"
#include "world/world.h"

namespace {

using ObjectSlots = std::array<int, 5>;
using WordSlots = std::array<std::string, 30>;

// Every family of the record that holds object numbers.
const std::pair<const char*, ObjectSlots Action::*> objectFamilies[] = {
    {"recObjectHere", &Action::recObjectHere},
    {"recObjectNotHere", &Action::recObjectNotHere},
    {"recObjectVisible", &Action::recObjectVisible},
    {"recObjectNotVisible", &Action::recObjectNotVisible},
    {"recObjectHeld", &Action::recObjectHeld},
    {"recObjectNotHeld", &Action::recObjectNotHeld},
    {"recObjectOpen", &Action::recObjectOpen},
    {"recObjectClosed", &Action::recObjectClosed},
    {"recObjectLocked", &Action::recObjectLocked},
    {"recObjectNotLocked", &Action::recObjectNotLocked},
    {"criteriaObjectHere", &Action::criteriaObjectHere},
    {"criteriaObjectNotHere", &Action::criteriaObjectNotHere},
    {"criteriaObjectHeld", &Action::criteriaObjectHeld},
    {"criteriaObjectNotHeld", &Action::criteriaObjectNotHeld},
    {"criteriaObjectOpen", &Action::criteriaObjectOpen},
    {"criteriaObjectClosed", &Action::criteriaObjectClosed},
    {"criteriaObjectLocked", &Action::criteriaObjectLocked},
    {"criteriaObjectNotLocked", &Action::criteriaObjectNotLocked},
    {"criteriaObjectVisible", &Action::criteriaObjectVisible},
    {"criteriaObjectNotVisible", &Action::criteriaObjectNotVisible},
    {"successObjectMakeVisible", &Action::successObjectMakeVisible},
    {"successObjectMakeNotVisible", &Action::successObjectMakeNotVisible},
    {"successObjectMakeList", &Action::successObjectMakeList},
    {"successObjectMakeUnlocked", &Action::successObjectMakeUnlocked},
    {"successObjectMakeLocked", &Action::successObjectMakeLocked},
    {"successObjectMakeOpen", &Action::successObjectMakeOpen},
    {"successObjectMakeClosed", &Action::successObjectMakeClosed},
    {"successObjectDropHere", &Action::successObjectDropHere},
    {"successObjectTaken", &Action::successObjectTaken},
    {"successObjectNewLongDescription", &Action::successObjectNewLongDescription},
    {"failObjectMakeVisible", &Action::failObjectMakeVisible},
    {"failObjectMakeNotVisible", &Action::failObjectMakeNotVisible},
    {"failObjectMakeList", &Action::failObjectMakeList},
    {"failObjectMakeUnlocked", &Action::failObjectMakeUnlocked},
    {"failObjectMakeLocked", &Action::failObjectMakeLocked},
    {"failObjectMakeOpen", &Action::failObjectMakeOpen},
    {"failObjectMakeClosed", &Action::failObjectMakeClosed},
    {"failObjectDropHere", &Action::failObjectDropHere},
    {"failObjectTaken", &Action::failObjectTaken},
    {"failObjectNewLongDescription", &Action::failObjectNewLongDescription},
};

// The index is the direction's number, so the order here must follow the direction constants:
// check_direction_statuses looks a suffix up by its loop counter. A direction added without a
// suffix would leave a null pointer at the end, which cannot be joined to a string.
const char* const directionSuffix[directionCount] = {"N", "NE", "E", "SE", "S",
                                                     "SW", "W", "NW", "Up", "Down"};

// Builds the opening of a slip, for example "rule 7, noun5: ". The self-test further down compares
// slips with this exact form, so a change in the wording or punctuation has to be made there too.
std::string at(int rule, const std::string& field)
{
    return "rule " + std::to_string(rule) + ", " + field + ": ";
}

// Turns an index counted from 0 into the slot number people use: slot("noun", 4) gives "noun5".
std::string slot(const char* family, std::size_t index)
{
    return family + std::to_string(index + 1);
}

// Adds at most one slip for an object number. It tells two mistakes apart: a number the table
// cannot hold, and one that fits the table but lies past the last object in use.
void check_object(std::vector<std::string>& slips, int rule, const std::string& field, int number)
{
    // Zero marks an unused slot, so it has to be let through before the range test, which would
    // refuse it as less than 1.
    if (number == 0)
        return;
    // The table's limit is tested first and the second test hangs on its else, so a number beyond
    // both limits is reported once. With lastThing at 66, object 67 falls to the second message,
    // while -1 is caught here.
    if (number < 1 || number >= maxObjects)
        slips.push_back(at(rule, field) + std::to_string(number) + " is outside the object table (1 to " +
                        std::to_string(maxObjects - 1) + ")");
    else if (number > lastThing)
        slips.push_back(at(rule, field) + std::to_string(number) +
                        " is no object of the game (1 to " + std::to_string(lastThing) + ")");
}

// Zero again means an unused slot. The special values place::carried (-1) and place::nowhere (999)
// are refused like any other number outside 1 to lastPlace, so a rule cannot name either of them
// in a field checked here.
void check_place(std::vector<std::string>& slips, int rule, const std::string& field, int number)
{
    if (number != 0 && (number < 1 || number > lastPlace))
        slips.push_back(at(rule, field) + std::to_string(number) + " is no place of the map (1 to " +
                        std::to_string(lastPlace) + ")");
}

// A word entry must be something the command line can produce after the blanks
// are squeezed: capitals, digits, single blanks inside, at most 36 characters.
void check_word(std::vector<std::string>& slips, int rule, const std::string& field,
                const std::string& word, bool isVerb, bool mayBeWildcard)
{
    // An empty slot is no mistake. Leaving here also protects the calls to front() and back()
    // below, which are undefined on an empty string.
    if (word.empty())
        return;
    // The word is put in quotation marks so that a blank at either end can be seen in the message.
    const std::string where = at(rule, field) + "\"" + word + "\" ";
    // The tests from here on are independent, so a word with several faults gets several slips.
    // Exactly 36 characters still pass; 37 do not.
    if (word.size() > 36)
        slips.push_back(where + "is " + std::to_string(word.size()) + " characters long, more than 36");
    // The ranges are compared directly instead of with isupper or isdigit, so the result does not
    // hang on the locale, and bytes of accented letters or curly quotes are refused too.
    for (char c : word)
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ')) {
            slips.push_back(where + "holds '" + std::string(1, c) +
                            "': only capitals, digits and blanks can be typed");
            // One slip a word is enough here: "the door" has seven small letters and would
            // otherwise be reported seven times, where the self-test expects a single slip.
            break;
        }
    // A word of blanks alone, or one that opens with two of them, is reported here and again by
    // the next test.
    if (word.front() == ' ' || word.back() == ' ')
        slips.push_back(where + "starts or ends with a blank");
    if (word.find("  ") != std::string::npos)
        slips.push_back(where + "holds a double blank");
    if (isVerb && word.find(' ') != std::string::npos)
        slips.push_back(where + "is more than one word: a verb slot is compared with the first word only");
    // The wildcard goes through the tests above like any other word, so anyNoun has to be a single
    // word of permitted characters. If it were not, noun1 could not hold it without a slip.
    if (word == anyNoun && !mayBeWildcard)
        slips.push_back(where + "is the wildcard, which works only in noun1");
}

// Checks prose the player reads, so small letters and punctuation are allowed and an empty text
// passes. Whether a text may be empty is for the callers to decide.
void check_text(std::vector<std::string>& slips, int rule, const std::string& field,
                const std::string& text)
{
    if (text.find('|') != std::string::npos)
        slips.push_back(at(rule, field) + "holds '|', which would break the saved game");
    // Either character, or both together as in a Windows line ending, makes one slip.
    if (text.find('\n') != std::string::npos || text.find('\r') != std::string::npos)
        slips.push_back(at(rule, field) + "holds a line break; use ~ instead");
}

// Slot i of the numbers belongs with slot i of the texts. Both empty or both filled is right, and
// one without the other is a slip. Whether the number itself is a real object is not tested here,
// because slips_in does that through objectFamilies.
void check_description_pairs(std::vector<std::string>& slips, int rule, const char* numbers,
                             const ObjectSlots& objects,
                             const std::array<std::string, 5>& descriptions)
{
    for (std::size_t i = 0; i < 5; ++i) {
        // This slip is filed under the number's field, such as successObjectNewLongDescription1,
        // because that is the half that was filled in.
        if (objects[i] != 0 && descriptions[i].empty())
            slips.push_back(at(rule, slot(numbers, i)) + "names object " + std::to_string(objects[i]) +
                            " but its text is empty, which would wipe the object's description");
        // The reverse case is filed under the text's field instead: a text in index 2 with no
        // object is reported as failObjectNewLongDescription3Text.
        if (objects[i] == 0 && !descriptions[i].empty())
            slips.push_back(at(rule, slot(numbers, i) + "Text") + "has a text but no object to give it to");
        // The text is checked even when it has no object, so a stray text with a '|' in it gives
        // two slips.
        check_text(slips, rule, slot(numbers, i) + "Text", descriptions[i]);
    }
}

// Each rule outcome has five groups of statuses with one optional entry for each direction. An
// entry without a value says nothing about that way and is passed over, an open one needs no
// words, and a barred one must carry a message of its own.
void check_direction_statuses(std::vector<std::string>& slips, int rule, const char* outcome,
                              const std::array<std::array<std::optional<ExitStatus>, directionCount>, 5>& groups)
{
    for (std::size_t g = 0; g < groups.size(); ++g)
        for (int d = 0; d < directionCount; ++d) {
            const std::optional<ExitStatus>& status = groups[g][d];
            // The test for a missing value has to come first, since calling is_open() through an
            // empty optional is undefined.
            if (!status || status->is_open()) continue;
            // The name is put together from outcome, direction and group: "success", S and g = 1
            // give successChangeDirectionSStatus2.
            const std::string field =
                std::string(outcome) + "ChangeDirection" + directionSuffix[d] + "Status" + std::to_string(g + 1);
            check_text(slips, rule, field, status->message());
            // The saved game writes an open way as "Open": a barred way saying that would come back open.
            if (status->message().empty() || status->message() == "Open")
                slips.push_back(at(rule, field) + "bars the way with no words of its own");
        }
}

// Every slip in one rule record.
std::vector<std::string> slips_in(int rule, const Action& a)
{
    // Slips are gathered instead of stopping at the first, so one run shows everything wrong with
    // a record. The order of the checks sets only the order of the messages.
    std::vector<std::string> slips;

    // The two flags are isVerb and mayBeWildcard: a verb must be one word and may not be the
    // wildcard.
    for (std::size_t i = 0; i < a.verb.size(); ++i)
        check_word(slips, rule, slot("verb", i), a.verb[i], true, false);
    // Only index 0, which is noun1, may hold the wildcard; in the other noun slots it is a slip.
    for (std::size_t i = 0; i < a.noun.size(); ++i)
        check_word(slips, rule, slot("noun", i), a.noun[i], false, i == 0);
    // These are whole commands, so several words are allowed, but the wildcard is not.
    for (std::size_t i = 0; i < a.input.size(); ++i)
        check_word(slips, rule, slot("input", i), a.input[i], false, false);

    // The member pointers let one loop read every family listed in objectFamilies. A new family of
    // object numbers must be added to that table, or neither this check nor fields_off_default
    // will look at it.
    for (const auto& [family, member] : objectFamilies)
        for (std::size_t i = 0; i < 5; ++i)
            check_object(slips, rule, slot(family, i), (a.*member)[i]);

    for (std::size_t i = 0; i < a.recLocation.size(); ++i)
        check_place(slips, rule, slot("recLocation", i), a.recLocation[i]);
    for (std::size_t i = 0; i < a.recNotLocation.size(); ++i)
        check_place(slips, rule, slot("recNotLocation", i), a.recNotLocation[i]);
    // The success and fail arrays have five slots each, so one loop serves both, and their slips
    // come out in turn.
    for (std::size_t i = 0; i < 5; ++i) {
        check_place(slips, rule, slot("successChangeLocation", i), a.successChangeLocation[i]);
        check_place(slips, rule, slot("failChangeLocation", i), a.failChangeLocation[i]);
    }
    // These two are single fields and not arrays, so their names carry no slot number.
    check_place(slips, rule, "successChangePlayerLocation", a.successChangePlayerLocation);
    check_place(slips, rule, "failChangePlayerLocation", a.failChangePlayerLocation);

    check_text(slips, rule, "successText", a.successText);
    check_text(slips, rule, "failureText", a.failureText);
    // The object numbers were already range-checked in the loop over objectFamilies, so this call
    // only adds the match between number and text.
    check_description_pairs(slips, rule, "successObjectNewLongDescription",
                            a.successObjectNewLongDescription, a.successObjectNewLongDescriptionText);
    check_description_pairs(slips, rule, "failObjectNewLongDescription",
                            a.failObjectNewLongDescription, a.failObjectNewLongDescriptionText);
    // Unlike the object descriptions, these texts are not matched against the place numbers beside
    // them: a text without a place, or a place without a text, gives no slip.
    for (std::size_t i = 0; i < 5; ++i) {
        check_text(slips, rule, slot("successChangeLocationText", i), a.successChangeLocationText[i]);
        check_text(slips, rule, slot("failChangeLocationText", i), a.failChangeLocationText[i]);
    }
    check_direction_statuses(slips, rule, "success", a.successChangeDirectionStatus);
    check_direction_statuses(slips, rule, "fail", a.failChangeDirectionStatus);

    return slips;
}

// The names of the fields of a record that differ from a freshly made one.
std::vector<std::string> fields_off_default(const Action& a)
{
    // The comparison is with a default record and not with zero, because a default need not be
    // zero or empty: setting failCallListObjects to false counts as a change.
    const Action d{};
    // Names are added in the order of comparison, first the fields listed by hand and then the
    // object families. The self-test compares the whole list, so it depends on that order.
    std::vector<std::string> off;
// The # turns the field into its own name, so the name reported is sure to be that of the member
// compared. The macro relies on the local names a, d and off, and is undefined again right after
// its last use.
#define VARNHOLT_COMPARE(field) \
    if (!(a.field == d.field))  \
        off.push_back(#field);
    // Fields outside objectFamilies are listed by hand. A field newly added to Action has to be
    // entered here, or a record that sets it would still count as untouched.
    VARNHOLT_COMPARE(ignoreInput)
    VARNHOLT_COMPARE(verb)
    VARNHOLT_COMPARE(noun)
    VARNHOLT_COMPARE(input)
    VARNHOLT_COMPARE(recLocation)
    VARNHOLT_COMPARE(recNotLocation)
    VARNHOLT_COMPARE(recMaxTimesSuccess)
    VARNHOLT_COMPARE(recDirectionNotOpen)
    VARNHOLT_COMPARE(recDirectionOpen)
    VARNHOLT_COMPARE(criteriaMaxTimesSuccess)
    VARNHOLT_COMPARE(criteriaDirectionNotOpen)
    VARNHOLT_COMPARE(criteriaDirectionOpen)
    VARNHOLT_COMPARE(successText)
    VARNHOLT_COMPARE(failureText)
    VARNHOLT_COMPARE(successObjectNewLongDescriptionText)
    VARNHOLT_COMPARE(successChangeLocation)
    VARNHOLT_COMPARE(successChangeLocationText)
    VARNHOLT_COMPARE(successChangeDirectionStatus)
    VARNHOLT_COMPARE(successChangePlayerLocation)
    VARNHOLT_COMPARE(successCallListObjects)
    VARNHOLT_COMPARE(failObjectNewLongDescriptionText)
    VARNHOLT_COMPARE(failChangeLocation)
    VARNHOLT_COMPARE(failChangeLocationText)
    VARNHOLT_COMPARE(failChangeDirectionStatus)
    VARNHOLT_COMPARE(failChangePlayerLocation)
    VARNHOLT_COMPARE(failCallListObjects)
#undef VARNHOLT_COMPARE
    for (const auto& [family, member] : objectFamilies)
        if (a.*member != d.*member)
            off.push_back(family);
    return off;
}

// A rule can be reached by a verb or by a whole command. Nouns are left out on purpose of this
// test, so a record with nouns alone counts as answering nothing.
bool answers_anything(const Action& a)
{
    for (const auto& w : a.verb)
        if (!w.empty())
            return true;
    for (const auto& w : a.input)
        if (!w.empty())
            return true;
    return false;
}

}  // namespace

// Walks the whole table from record 0. ADD_FAILURE does not end the test, so the slips of every
// rule appear in one run.
TEST(Catalogue, EveryRuleWrittenSoFarIsWellFormed)
{
    // Counts the records that hold a verb or a whole command, for the check after the loop.
    int written = 0;
    for (int rule = 0; rule < maxActions; ++rule) {
        if (answers_anything(rules()[rule]))
            ++written;
        // Records that answer nothing are checked as well, so one that has only its conditions or
        // effects filled in does not slip through.
        for (const std::string& slip : slips_in(rule, rules()[rule]))
            ADD_FAILURE() << slip;
    }
    // Empty records yield no slips, so without this line a table that was never filled would pass.
    EXPECT_GT(written, 0) << "the catalogues wrote no rule at all";
}

// Complements the check above: a well-formed value in a record that should be unused gives no slip
// there, but is caught here by its difference from the default.
TEST(Catalogue, RecordsOutsideTheRulesKeepEveryDefault)
{
    for (int rule = 0; rule < maxActions; ++rule) {
        // Rules occupy records 1 to 148 except 140. What is left to test is record 0, record 140
        // and everything from 149 to the end of the table.
        if (rule >= 1 && rule <= 148 && rule != 140)
            continue;
        for (const std::string& field : fields_off_default(rules()[rule]))
            ADD_FAILURE() << "record " << rule << " must stay empty, but " << field << " is set";
    }
}

// The checks above must be able to fail: each case breaks one field of an empty
// record and expects exactly one slip naming the rule and that field.
TEST(Catalogue, CheckNamesTheRuleAndFieldOfEachSlip)
{
    // The fault is a label for the failure message. breakIt is a plain function pointer, so the
    // lambdas in the table cannot capture anything.
    struct Case {
        const char* fault;
        void (*breakIt)(Action&);
        const char* expected;  // the start of the slip
    };
    // The index in each lambda counts from 0 and the expected name from 1, so input[29] is
    // expected as input30. Each fault has to break one rule alone: the long word, for instance, is
    // 37 capitals, so nothing but its length is wrong.
    const Case cases[] = {
        {"lower case", [](Action& a) { a.noun[4] = "the door"; }, "rule 7, noun5: "},
        {"double blank", [](Action& a) { a.input[0] = "PICK  LOCK"; }, "rule 7, input1: "},
        {"leading blank", [](Action& a) { a.noun[1] = " DOOR"; }, "rule 7, noun2: "},
        {"trailing blank", [](Action& a) { a.input[2] = "HELP "; }, "rule 7, input3: "},
        {"apostrophe", [](Action& a) { a.noun[0] = "THE MAN'S EYES"; }, "rule 7, noun1: "},
        {"37 characters", [](Action& a) { a.input[29] = std::string(37, 'A'); }, "rule 7, input30: "},
        {"two-word verb", [](Action& a) { a.verb[1] = "PICK UP"; }, "rule 7, verb2: "},
        {"wildcard out of place", [](Action& a) { a.noun[1] = anyNoun; }, "rule 7, noun2: "},
        {"wildcard as verb", [](Action& a) { a.verb[0] = anyNoun; }, "rule 7, verb1: "},
        {"object beyond the game", [](Action& a) { a.recObjectHere[1] = 67; }, "rule 7, recObjectHere2: "},
        {"object beyond the table", [](Action& a) { a.failObjectDropHere[4] = 100; },
         "rule 7, failObjectDropHere5: "},
        {"negative object", [](Action& a) { a.successObjectTaken[0] = -1; }, "rule 7, successObjectTaken1: "},
        {"place beyond the map", [](Action& a) { a.recLocation[9] = 35; }, "rule 7, recLocation10: "},
        {"move to nowhere", [](Action& a) { a.failChangePlayerLocation = place::nowhere; },
         "rule 7, failChangePlayerLocation: "},
        {"separator in text", [](Action& a) { a.successText = "A|B"; }, "rule 7, successText: "},
        {"line break in status",
         [](Action& a) { a.successChangeDirectionStatus[1][S] = ExitStatus::barred("The door\nis closed."); },
         "rule 7, successChangeDirectionSStatus2: "},
        {"barred without words", [](Action& a) { a.failChangeDirectionStatus[0][Up] = ExitStatus::barred(""); },
         "rule 7, failChangeDirectionUpStatus1: "},
        {"barred saying it is open",
         [](Action& a) { a.successChangeDirectionStatus[4][W] = ExitStatus::barred("Open"); },
         "rule 7, successChangeDirectionWStatus5: "},
        {"description without text",
         [](Action& a) { a.successObjectNewLongDescription[0] = thing::deadOldMan; },
         "rule 7, successObjectNewLongDescription1: "},
        {"text without description", [](Action& a) { a.failObjectNewLongDescriptionText[2] = "Dead."; },
         "rule 7, failObjectNewLongDescription3Text: "},
    };
    // Every case starts from a new record, so the fault of one cannot show up in the next.
    for (const Case& c : cases) {
        Action a{};
        c.breakIt(a);
        // The 7 is free to choose, but must agree with the "rule 7" written in the table.
        const std::vector<std::string> slips = slips_in(7, a);
        // This has to be an ASSERT, because the next line reads slips[0], which is undefined if
        // the list is empty.
        ASSERT_EQ(slips.size(), 1u) << c.fault;
        // With a start position of 0, rfind can match only at the very beginning, so a result of 0
        // means that the slip starts with the expected text.
        EXPECT_EQ(slips[0].rfind(c.expected, 0), 0u) << c.fault << ": " << slips[0];
    }

    // Well-formed words of every kind pass.
    Action fine{};
    // The slots not named in these lists are filled with empty strings or zeros, which the checks
    // take as unused.
    fine.verb = {"TALK"};
    fine.noun = {anyNoun, "TO THE OLD MAN", "DOOR WITH HAIR PIN"};
    // The first command is exactly 36 characters long and so tests the limit from the permitted
    // side; the 37 capitals above test it from the other.
    fine.input = {"OFFER BUNCH OF GARLIC TO THE OLD MAN", "D"};
    // This and the next line use the lowest and highest permitted numbers, so a limit that is one
    // too tight would show up here.
    fine.recObjectHere = {1, lastThing};
    fine.recLocation = {1, lastPlace};
    fine.successChangeDirectionStatus[0][S] = ExitStatus::open();
    EXPECT_TRUE(slips_in(7, fine).empty());

    // A record left alone has no field off its default; touching any shows it by name.
    EXPECT_TRUE(fields_off_default(Action{}).empty());
    // One field comes from the list written by hand and one from objectFamilies, so both halves of
    // fields_off_default are exercised.
    Action touched{};
    touched.failCallListObjects = false;
    touched.criteriaObjectNotHere[3] = thing::coin;
    EXPECT_EQ(fields_off_default(touched),
              (std::vector<std::string>{"failCallListObjects", "criteriaObjectNotHere"}));
}

// The names of the places and things stand for fixed numbers: the saved game and the
// order of every scan depend on them. Each name is checked against the number written
// out here and against the label or short description that number carries, so a name
// given the wrong number cannot pass, even though the catalogues, which use the names,
// would move along with it.
TEST(Catalogue, EveryNameStandsForThePlaceOrThingItIsNamedAfter)
{

    // The first member is filled from the constant under test and the second is written as a
    // literal, so the two can disagree.
    struct Named {
        int name;
        int number;
        const char* text;  // the label of the place, the short description of the thing
    };
    // Some labels repeat: six places are "The Forest", two are "The River" and two "The End". For
    // those the text cannot reveal a swap, and the number in the middle column is what decides.
    const Named places[] = {
        {place::bedroom, 1, "The Bedroom"},
        {place::kitchen, 2, "The Kitchen"},
        {place::outsideInn, 3, "Outside the Inn"},
        {place::villageGreen, 4, "The Village Green"},
        {place::forestEdge, 5, "The Forest"},
        {place::forestWest, 6, "The Forest"},
        {place::forestSouthWest, 7, "The Forest"},
        {place::forestByCave, 8, "The Forest"},
        {place::forestSouth, 9, "The Forest"},
        {place::forestFarEdge, 10, "The Forest"},
        {place::ruinedCastle, 11, "The Ruined Castle"},
        {place::upperRiver, 12, "The River"},
        {place::bridge, 13, "The Bridge"},
        {place::lowerRiver, 14, "The River"},
        {place::beach, 15, "The Beach"},
        {place::cave, 16, "The Cave"},
        {place::insideCave, 17, "Inside the Cave"},
        {place::insideCastle, 18, "Inside the Castle"},
        {place::villageSquare, 19, "The Village Square"},
        {place::tavern, 20, "The Tavern"},
        {place::shoppe, 21, "The Shoppe"},
        {place::well, 22, "The Well"},
        {place::church, 23, "The Church"},
        {place::insideChurch, 24, "Inside the Church"},
        {place::cemetery, 25, "The Cemetery"},
        {place::monastery, 26, "The Monastery"},
        {place::grove, 27, "The Grove"},
        {place::field, 28, "The Field"},
        {place::gypsyCamp, 29, "The Gypsy Camp"},
        {place::insideTavern, 30, "Inside the Tavern"},
        {place::endFailed, 31, "The End"},
        {place::endCompleted, 32, "The End"},
        {place::bottomOfWell, 33, "The Bottom of the Well"},
        {place::journal, 34, "Varnholt"},
    };
    // The table has an empty short description, so that entry is expected to be blank. Doors,
    // locks and trees share texts, which is why the starting places are compared further down.
    const Named things[] = {
        {thing::table, 1, ""},
        {thing::hairpin, 2, "a hairpin"},
        {thing::bedroomDoor, 3, "a door"},
        {thing::bed, 4, "a bed"},
        {thing::coin, 5, "a coin"},
        {thing::rowingBoat, 6, "a rowing boat"},
        {thing::deadManInBoat, 7, "a dead man, inside the boat"},
        {thing::kitchenDoor, 8, "a door"},
        {thing::kitchenLock, 9, "a lock"},
        {thing::drawer, 10, "a drawer"},
        {thing::garlic, 11, "some garlic"},
        {thing::oldMan, 12, "an old man, dressed in shabby clothes"},
        {thing::smallKey, 13, "a small key"},
        {thing::deadOldMan, 14, "an old man, lying dead on the ground"},
        {thing::flowers, 15, "some flowers"},
        {thing::wolf, 16, "a wolf, blocking the cave entrance"},
        {thing::deadWolf, 17, "the body of a dead wolf"},
        {thing::mould, 18, "some mould"},
        {thing::mansEyesOpen, 19, "the man's eyes"},
        {thing::mansEyesClosed, 20, "the man's eyes"},
        {thing::forestWestTrees, 21, "some trees"},
        {thing::forestEdgeTrees, 22, "some trees"},
        {thing::forestSouthWestTrees, 23, "some trees"},
        {thing::forestByCaveTrees, 24, "some trees"},
        {thing::forestSouthTrees, 25, "some trees"},
        {thing::forestFarEdgeTrees, 26, "some trees"},
        {thing::branch, 27, "a branch"},
        {thing::upperRiver, 28, "the river"},
        {thing::lowerRiver, 29, "the river"},
        {thing::men, 30, "some men, dressed in ragged clothes"},
        {thing::largeKey, 31, "a large key"},
        {thing::rum, 32, "a bottle of rum"},
        {thing::woodenBridge, 33, "a wooden bridge"},
        {thing::castleDoor, 34, "a door"},
        {thing::castleLock, 35, "a lock"},
        {thing::dagger, 36, "a dagger"},
        {thing::cave, 37, "a cave"},
        {thing::redTrail, 38, "a red trail"},
        {thing::bodyInCave, 39, "the body of a man, lying on the ground"},
        {thing::message, 40, "a message"},
        {thing::ruby, 41, "a ruby"},
        {thing::coffin, 42, "a coffin"},
        {thing::stake, 43, "a wooden stake"},
        {thing::vampire, 44, "a vampire, staring at you and smiling"},
        {thing::crucifix, 45, "a crucifix"},
        {thing::tavern, 46, "a tavern"},
        {thing::carpenter, 47, "the Carpenter"},
        {thing::carpenterPaid, 48, "the Carpenter"},
        {thing::doll, 49, "a doll"},
        {thing::deadCarpenter, 50, "the Carpenter, lying dead on the floor"},
        {thing::rope, 51, "a rope"},
        {thing::well, 52, "the well"},
        {thing::churchDoor, 53, "the door"},
        {thing::churchLock, 54, "the lock"},
        {thing::woman, 55, "the woman"},
        {thing::gravestones, 56, "the gravestones"},
        {thing::peeringMan, 57, "a man, peering through a slit in the door"},
        {thing::gate, 58, "the gate"},
        {thing::bell, 59, "a bell, standing on a stone plinth"},
        {thing::beads, 60, "some beads"},
        {thing::groveTrees, 61, "some trees"},
        {thing::scarecrow, 62, "a scarecrow"},
        {thing::wheat, 63, "some wheat"},
        {thing::chickens, 64, "some chickens"},
        {thing::gypsies, 65, "some gypsies"},
        {thing::gypsyLeader, 66, "the gypsy leader"},
    };

    // Collects the constants, not the literals. If two names had the same number the set would
    // come out one short and differ from the full range.
    std::set<int> named;
    for (const Named& p : places) {
        EXPECT_EQ(p.name, p.number) << p.text;
        // The record is looked up by the literal number, so this tests the world's data
        // independently of the constant, which the line above has just compared.
        EXPECT_EQ(starting_state().location[p.number].imageLabel, p.text) << "place " << p.number;
        named.insert(p.name);
    }
    std::set<int> expected;
    for (int i = 1; i <= 34; ++i) expected.insert(i);
    EXPECT_EQ(named, expected) << "every place of the map has exactly one name";

    // The same two sets serve for the things, so both must be emptied first or the places' numbers
    // would hide gaps.
    named.clear();
    for (const Named& t : things) {
        EXPECT_EQ(t.name, t.number) << t.text;
        EXPECT_EQ(starting_state().object[t.number].descriptionShort, t.text) << "thing " << t.number;
        named.insert(t.name);
    }
    expected.clear();
    for (int i = 1; i <= 66; ++i) expected.insert(i);
    EXPECT_EQ(named, expected) << "every thing of the game has exactly one name";

    // check_place and check_object take their upper limits from these two constants, so a wrong
    // value here would quietly loosen or tighten the checks of the whole rule table.
    EXPECT_EQ(lastPlace, 34);
    EXPECT_EQ(lastThing, 66);
    // Both special values lie outside 1 to 34, so neither can be mistaken for a real place.
    EXPECT_EQ(place::carried, -1);
    EXPECT_EQ(place::nowhere, 999);

    // Where things share a description, the name tells them apart by where they start.
    const std::pair<int, int> startsAt[] = {
        {thing::bedroomDoor, place::bedroom},
        {thing::kitchenDoor, place::kitchen},
        {thing::kitchenLock, place::kitchen},
        {thing::castleDoor, place::ruinedCastle},
        {thing::castleLock, place::ruinedCastle},
        {thing::churchDoor, place::church},
        {thing::churchLock, place::church},
        {thing::forestEdgeTrees, place::forestEdge},
        {thing::forestWestTrees, place::forestWest},
        {thing::forestSouthWestTrees, place::forestSouthWest},
        {thing::forestByCaveTrees, place::forestByCave},
        {thing::forestSouthTrees, place::forestSouth},
        {thing::forestFarEdgeTrees, place::forestFarEdge},
        {thing::groveTrees, place::grove},
        {thing::upperRiver, place::upperRiver},
        {thing::lowerRiver, place::lowerRiver},
        {thing::bodyInCave, place::insideCave},
        {thing::deadManInBoat, place::beach},
    };
    // The numbers do not run in step, which makes a swap easy: trees 21 belong to the forest's
    // west, place 6, and trees 22 to its edge, place 5.
    for (const auto& [thingNumber, placeNumber] : startsAt)
        EXPECT_EQ(starting_state().object[thingNumber].location, placeNumber) << "thing " << thingNumber;
}

// Needs the whole catalogue: the opening, the village and the wilds together.
TEST(CompleteCatalogue, EveryRuleAnswersSomeCommand)
{
    // The range and the gap must stay the same as in RecordsOutsideTheRulesKeepEveryDefault.
    // Between them the two tests demand that a record is either a rule that answers something or
    // wholly untouched.
    for (int rule = 1; rule <= 148; ++rule) {
        // Record 140 has to stay empty, so asking it for a verb or a command would contradict the
        // other test.
        if (rule == 140)
            continue;
        EXPECT_TRUE(answers_anything(rules()[rule])) << "rule " << rule << " has no verb and no whole command";
    }
}
