/*
 * Keeps a bounded list of snapshots of the world and puts the newest one back on request. A
 * snapshot is noted before a command and waits in beforeCommand; after the command it either joins
 * the list or is dropped. Snapshots share unchanged records through pointers to const, so no step
 * can alter what another one holds.
 */
#include "interpreter/undo.h"

#include <array>
#include <memory>

#include "interpreter/place_view.h"

namespace {

// Records are compared by value, slot by slot: if one object differs, one new record is made and
// the other slots reuse the earlier pointers. A previous table must have every slot filled, as its
// pointers are followed unchecked.
template <class Record, std::size_t size>
void keep_table(const std::array<Record, size>& table, std::array<std::shared_ptr<const Record>, size>& kept,
                const std::array<std::shared_ptr<const Record>, size>* previous)
{
    for (std::size_t i = 0; i < size; ++i) {
        if (previous && *(*previous)[i] == table[i])
            kept[i] = (*previous)[i];
        else
            kept[i] = std::make_shared<const Record>(table[i]);
    }
}

template <class Record, std::size_t size>
bool same_table(const std::array<Record, size>& table, const std::array<std::shared_ptr<const Record>, size>& kept)
{
    for (std::size_t i = 0; i < size; ++i)
        if (*kept[i] != table[i]) return false;
    return true;
}

// Must cover the same fields as note_world and state_of. A field missing here could change without
// the command being kept as a step.
bool world_is(const WorldStep& step, const GameState& state)
{
    return step.player == state.player && step.timesSuccess == state.timesSuccess &&
           same_table(state.location, step.locations) && same_table(state.object, step.objects);
}

}  // namespace

// The command and its number are left at their defaults for the caller to fill in.
WorldStep note_world(const GameState& state, const WorldStep* previous)
{
    WorldStep step;
    step.player = state.player;
    keep_table(state.location, step.locations, previous ? &previous->locations : nullptr);
    keep_table(state.object, step.objects, previous ? &previous->objects : nullptr);
    step.timesSuccess = state.timesSuccess;
    return step;
}

// Records are copied out of the step, so play can go on changing the state without touching the
// snapshot.
GameState state_of(const WorldStep& step)
{
    GameState state;
    state.player = step.player;
    for (int i = 0; i < maxLocations; ++i) state.location[i] = *step.locations[i];
    for (int i = 0; i < maxObjects; ++i) state.object[i] = *step.objects[i];
    state.timesSuccess = step.timesSuccess;
    return state;
}

void undo_before_command(Game& g)
{
    auto& steps = g.undo.steps;
    g.undo.beforeCommand = note_world(g.state, steps.empty() ? nullptr : &steps.back());
    g.undo.beforeCommand->command = g.undo.command;
    g.undo.beforeCommand->commandNumber = g.undo.commandsEntered;
}

void undo_after_command(Game& g, bool keepStep)
{
    auto& steps = g.undo.steps;
    auto& beforeCommand = g.undo.beforeCommand;
    if (!beforeCommand) return;
    if (keepStep || !world_is(*beforeCommand, g.state)) {
        // Moving the value out leaves the optional still engaged, so the reset below is needed on
        // this path too. With 100 steps kept, one more drops the oldest.
        steps.push_back(std::move(*beforeCommand));
        if (steps.size() > static_cast<std::size_t>(maxUndoSteps)) steps.pop_front();
    }
    beforeCommand.reset();
}

void undo_command(Game& g)
{
    auto& steps = g.undo.steps;
    if (steps.empty()) {
        g.say("You have nothing to take back.");
        return;
    }
    // A SAVE or QUIT question still waiting for its answer waits on: it is no part of the world.
    g.state = state_of(steps.back());
    // A LOOK or a refused move is no step, so the move taken back may lie further back than
    // the command just entered: then it is named, so a LOAD or a RESTART is never undone unseen.
    const WorldStep& taken = steps.back();
    // A step noted at count 7 is the last command if the count is now 8. At 9 another command came
    // between, so the step is named.
    const bool lastCommand = taken.commandNumber + 1 == g.undo.commandsEntered;
    std::string undone = "You shiver, and the moment is undone.";
    if (!lastCommand && !taken.command.empty()) undone += " The " + taken.command + " is taken back.";
    // The reference `taken` points into this list, so the step is removed only after the message
    // is built.
    steps.pop_back();
    g.say(undone);
    describe_place(g);
}

void undo_forget_all(UndoSteps& undo)
{
    // The waiting note goes too, so undo_after_command finds nothing to keep for a command still
    // under way.
    undo.steps.clear();
    undo.beforeCommand.reset();
}
