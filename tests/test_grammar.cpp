// The one reading of a line: the verb, the things acted on, a preposition and a second thing,
// with the articles and the words of politeness set aside.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>

#include <gtest/gtest.h>

#include "interpreter/grammar.h"

namespace {

struct Parse {
    const char* line;
    Command reads;
};

TEST(Grammar, ALineIsReadOnceIntoItsCommand)
{
    const Parse cases[] = {
        {"TIE THE ROPE TO THE WELL",
         {.typedVerb = "TIE", .verb = "TIE", .things = {"ROPE"}, .preposition = "TO", .second = "WELL"}},
        {"OPEN DOOR PLEASE RIGHT NOW WITH GREAT FORCE",
         {.typedVerb = "OPEN", .verb = "OPEN", .things = {"DOOR"}, .setAside = true}},
        {"PICK UP THE GARLIC", {.typedVerb = "PICK UP", .verb = "TAKE", .things = {"GARLIC"}}},
        {"X TABLE", {.typedVerb = "X", .verb = "EXAMINE", .things = {"TABLE"}}},
        {"SEARCH TABLE AND THE BED", {.typedVerb = "SEARCH", .verb = "EXAMINE", .things = {"TABLE", "BED"}}},
        {"DROP ALL EXCEPT THE ROPE", {.typedVerb = "DROP", .verb = "DROP", .all = true, .except = {"ROPE"}}},
        {"TAKE ALL BUT ROPE AND GARLIC",
         {.typedVerb = "TAKE", .verb = "TAKE", .all = true, .except = {"ROPE", "GARLIC"}}},
        {"TAKE GARLIC FROM THE DRAWER",
         {.typedVerb = "TAKE", .verb = "TAKE", .things = {"GARLIC"}, .preposition = "FROM", .second = "DRAWER"}},
        {"CLIMB DOWN THE ROPE", {.typedVerb = "CLIMB", .verb = "CLIMB", .particle = "DOWN", .things = {"ROPE"}}},
        {"KNOCK ON DOOR", {.typedVerb = "KNOCK", .verb = "KNOCK", .particle = "ON", .things = {"DOOR"}}},
        {"GET IN THE BOAT", {.typedVerb = "GET IN", .verb = "ENTER", .things = {"BOAT"}}},
        {"GET OUT OF BOAT", {.typedVerb = "GET OUT OF", .verb = "EXIT", .things = {"BOAT"}}},
        {"DRIVE STAKE INTO VAMPIRE",
         {.typedVerb = "DRIVE", .verb = "DRIVE", .things = {"STAKE"}, .preposition = "INTO", .second = "VAMPIRE"}},
        {"HOLD UP THE CRUCIFIX", {.typedVerb = "HOLD UP", .verb = "SHOW", .things = {"CRUCIFIX"}}},
        {"WHERE AM I", {.typedVerb = "WHERE AM I", .verb = "LOOK"}},
        {"I AM STUCK", {.typedVerb = "I AM STUCK", .verb = "HELP"}},
        {"I", {.typedVerb = "I", .verb = "INVENTORY"}},
        {"SIT DOWN", {.typedVerb = "SIT", .verb = "SIT", .things = {"DOWN"}}},
        {"GIVE BEADS OF ST MAREVIN TO THE ABBOT",
         {.typedVerb = "GIVE", .verb = "GIVE", .things = {"BEADS OF ST MAREVIN"}, .preposition = "TO", .second = "ABBOT"}},
    };
    for (const Parse& c : cases) {
        SCOPED_TRACE(c.line);
        const Command got = parse_command(c.line);
        EXPECT_EQ(got.typedVerb, c.reads.typedVerb);
        EXPECT_EQ(got.verb, c.reads.verb);
        EXPECT_EQ(got.particle, c.reads.particle);
        EXPECT_EQ(got.things, c.reads.things);
        EXPECT_EQ(got.all, c.reads.all);
        EXPECT_EQ(got.except, c.reads.except);
        EXPECT_EQ(got.preposition, c.reads.preposition);
        EXPECT_EQ(got.second, c.reads.second);
        EXPECT_EQ(got.setAside, c.reads.setAside);
    }
}

// The rules are tried again in their own words: the article-less form a rule lists, the
// verb's other words, and the story's acts spelt out.
TEST(Grammar, ACommandIsReadAgainInTheRulesWords)
{
    // The rules of this test know the story's verbs, not ATTACH.
    const auto rulesKnow = [](const std::string& verb) {
        return verb == "TIE" || verb == "CLIMB" || verb == "KILL" || verb == "SHOW" || verb == "GIVE" || verb == "FORCE" ||
               verb == "SMASH" || verb == "BUY" || verb == "PURCHASE";
    };
    const auto readings = [&](const std::string& line) {
        return readings_in_rule_words(parse_command(line), line, rulesKnow);
    };
    const auto has = [](const std::vector<std::string>& all, const std::string& one) {
        return std::find(all.begin(), all.end(), one) != all.end();
    };
    EXPECT_TRUE(has(readings("TIE THE ROPE TO THE WELL"), "TIE ROPE TO WELL"));
    EXPECT_TRUE(has(readings("ATTACH ROPE TO WELL"), "TIE ROPE TO WELL"));
    EXPECT_TRUE(has(readings("CLIMB UP ROPE"), "CLIMB ROPE"));
    EXPECT_TRUE(has(readings("STAKE VAMPIRE"), "KILL VAMPIRE WITH STAKE"));
    EXPECT_TRUE(has(readings("DRIVE THE STAKE INTO THE VAMPIRE"), "KILL VAMPIRE WITH STAKE"));
    EXPECT_TRUE(has(readings("USE STAKE ON VAMPIRE"), "KILL VAMPIRE WITH STAKE"));
    EXPECT_TRUE(has(readings("RAISE CRUCIFIX"), "SHOW CRUCIFIX"));
    EXPECT_TRUE(has(readings("TRADE RUBY FOR BEADS"), "GIVE RUBY"));
    EXPECT_TRUE(has(readings("TRADE RUBY FOR BEADS"), "BUY BEADS"));
    EXPECT_FALSE(has(readings("TRADE RUBY FOR BEADS"), "PURCHASE BEADS"));  // the deed is read in BUY alone
    EXPECT_TRUE(has(readings("BUY THE BEADS WITH THE RUBY"), "GIVE RUBY"));
    EXPECT_TRUE(has(readings("IMPALE THE VAMPIRE"), "KILL THE VAMPIRE WITH THE STAKE"));
    EXPECT_FALSE(has(readings("DRIVE THE GARLIC INTO THE VAMPIRE"), "KILL VAMPIRE WITH GARLIC"));  // no weapon
    EXPECT_FALSE(has(readings("TIE ROPE TO WELL"), "TIE ROPE TO WELL"));  // the line as typed was tried first
    EXPECT_FALSE(has(readings("PUT GARLIC IN DRAWER"), "KILL DRAWER WITH GARLIC"));
    // A verb the rules know keeps to the rules that list it.
    EXPECT_FALSE(has(readings("FORCE DOOR"), "SMASH DOOR"));
    EXPECT_TRUE(has(readings("FORCE THE DOOR"), "FORCE DOOR"));
}

// A name as the lists give it, less its article.
TEST(Grammar, ANameLosesItsArticleAlone)
{
    const std::pair<const char*, const char*> cases[] = {
        {"a ruby", "ruby"}, {"an old lamp", "old lamp"}, {"the wolf", "wolf"}, {"some flowers", "flowers"},
        {"antique box", "antique box"}, {"theatre", "theatre"}, {"rope", "rope"}, {"A rope", "rope"},
    };
    for (const auto& [listed, name] : cases) EXPECT_EQ(without_article(listed), name) << listed;
}

TEST(Grammar, OneTypingSlipFindsTheWordMeant)
{
    const std::vector<std::string> known = {"EXAMINE", "TAKE", "TABLE", "OPEN"};
    EXPECT_EQ(one_slip_from("EXMAINE", known), "EXAMINE");  // two letters swapped
    EXPECT_EQ(one_slip_from("EXAMIN", known), "EXAMINE");   // one missing
    EXPECT_EQ(one_slip_from("TABBLE", known), "TABLE");     // one extra
    EXPECT_EQ(one_slip_from("OPWN", known), "OPEN");        // one wrong
    EXPECT_EQ(one_slip_from("XYZZY", known), "");
    EXPECT_EQ(one_slip_from("TAK", known), "");             // too short to guess
    EXPECT_EQ(one_slip_from("INTI", {"INTO"}), "");          // never a little word
}

// A verb's other words are written in the vocabulary alone: a stage that listed GRAB or
// INSPECT for itself would drift from it. The rules keep their own words in the catalogues.
// Lists of words are the vocabulary's alone: a stage that kept its own list of verbs or
// prepositions would drift from it.
TEST(Grammar, NoStageOutsideTheVocabularyKeepsAListOfWords)
{
    namespace fs = std::filesystem;
    const std::regex wordList(R"re(\{\s*"[A-Za-z][A-Za-z ]*"\s*,\s*"[A-Za-z])re");
    int read = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(VARNHOLT_SOURCE_DIR) / "interpreter")) {
        if (entry.path().filename() == "grammar.cpp") continue;
        std::ifstream in(entry.path());
        const std::string source{std::istreambuf_iterator<char>(in), {}};
        ++read;
        std::smatch found;
        EXPECT_FALSE(std::regex_search(source, found, wordList)) << entry.path().filename() << ": " << found.str();
    }
    EXPECT_GT(read, 10);
}

TEST(Grammar, NoStageOutsideTheVocabularyWritesAVerbsOtherWords)
{
    namespace fs = std::filesystem;
    std::vector<std::string> others;
    for (const VerbWords& v : verb_table())
        for (const char* w : v.others) others.emplace_back(w);
    const std::regex literal("\"([A-Z][A-Z '-]*)\"");
    int read = 0;
    for (const char* folder : {"interpreter", "session"}) {
        for (const auto& entry : fs::directory_iterator(fs::path(VARNHOLT_SOURCE_DIR) / folder)) {
            const std::string ext = entry.path().extension().string();
            if ((ext != ".cpp" && ext != ".h") || entry.path().filename() == "grammar.cpp") continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            const std::string source = text.str();
            ++read;
            for (std::sregex_iterator m(source.begin(), source.end(), literal), end; m != end; ++m) {
                const std::string word = (*m)[1];
                EXPECT_EQ(std::find(others.begin(), others.end(), word), others.end())
                    << entry.path().generic_string() << " writes \"" << word << "\", another word for "
                    << verb_of(word);
            }
        }
    }
    EXPECT_GT(read, 0);  // the sources were found
}

}  // namespace
