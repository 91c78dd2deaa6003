// The story's own readings of a command: a deed typed in one verb that its rules know in
// another. STAKE THE VAMPIRE is the vampire killed with the stake; TRADE THE RUBY FOR THE
// BEADS is the ruby given and the beads bought.
#pragma once

#include <string>
#include <vector>

// Where a part of the deed comes from.
enum class FromCommand {
    Nothing,
    Thing,   // the first thing the command names
    Second,  // the thing after its preposition
    Named,   // the word the reading names itself
};

struct DeedReading {
    // When it applies: the command's verb (as the vocabulary names it), its preposition, what it names.
    std::vector<std::string> verbs{};
    std::vector<std::string> prepositions{};  // one of these; empty: any, or none
    bool needsThing = false;
    bool needsSecond = false;
    bool weaponFirst = false;  // the first thing is one the player strikes with
    // The deed: its verb, read in every word of that verb or in this one word alone.
    std::string verb{};
    bool everyWord = true;
    FromCommand thing = FromCommand::Nothing;
    std::string preposition{};
    FromCommand second = FromCommand::Nothing;
    std::string named{};
};

const std::vector<DeedReading>& deed_readings();
