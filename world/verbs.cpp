// The deeds of Varnholt its rules know in other words than a player may type them.
#include "world/verbs.h"

const std::vector<DeedReading>& deed_readings()
{
    using enum FromCommand;
    static const std::vector<DeedReading> all = {
        // STAKE THE VAMPIRE: killed with the stake.
        {.verbs = {"STAKE"}, .needsThing = true, .verb = "KILL", .thing = Thing, .preposition = "WITH", .second = Named,
         .named = "STAKE"},
        // DRIVE THE STAKE INTO THE VAMPIRE, USE THE DAGGER ON HIM: killed with what was driven.
        {.verbs = {"DRIVE", "PUT", "USE", "KILL"},
         .prepositions = {"INTO", "IN", "THROUGH", "ON", "AGAINST", "AT"},
         .needsThing = true,
         .needsSecond = true,
         .weaponFirst = true,
         .verb = "KILL",
         .thing = Second,
         .preposition = "WITH",
         .second = Thing},
        // TRADE THE RUBY FOR THE BEADS: the ruby given, and the beads bought.
        {.verbs = {"TRADE"}, .needsThing = true, .verb = "GIVE", .thing = Thing},
        {.verbs = {"TRADE"}, .needsThing = true, .needsSecond = true, .verb = "BUY", .everyWord = false, .thing = Second},
        // BUY THE BEADS WITH THE RUBY: the ruby given.
        {.verbs = {"BUY"}, .prepositions = {"WITH"}, .needsSecond = true, .verb = "GIVE", .thing = Second},
    };
    return all;
}
