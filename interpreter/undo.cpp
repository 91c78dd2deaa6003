#include "interpreter/undo.h"

#include <array>
#include <deque>
#include <memory>
#include <optional>

#include "session/in_progress.h"
#include "session/location_view.h"
#include "session/text_pane.h"
#include "world/world.h"

namespace {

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

}  // namespace

WorldStep note_world(const WorldStep* previous)
{
    WorldStep step;
    step.player = player;
    keep_table(location, step.locations, previous ? &previous->locations : nullptr);
    keep_table(object, step.objects, previous ? &previous->objects : nullptr);
    for (int i = 0; i < maxActions; ++i) step.timesSuccess[i] = action[i].timesSuccess;
    return step;
}

namespace {

bool world_is(const WorldStep& step)
{
    if (saved_fields(step.player) != saved_fields(player)) return false;
    for (int i = 0; i < maxActions; ++i)
        if (step.timesSuccess[i] != action[i].timesSuccess) return false;
    return same_table(location, step.locations) && same_table(object, step.objects);
}

void restore(const WorldStep& step)
{
    // A SAVE or QUIT question still waiting for its answer waits on.
    const bool saveCheck = player.saveCheck;
    const bool quitCheck = player.quitCheck;
    player = step.player;
    player.saveCheck = saveCheck;
    player.quitCheck = quitCheck;
    for (int i = 0; i < maxLocations; ++i) location[i] = *step.locations[i];
    for (int i = 0; i < maxObjects; ++i) object[i] = *step.objects[i];
    for (int i = 0; i < maxActions; ++i) action[i].timesSuccess = step.timesSuccess[i];
}

}  // namespace

void undo_before_command()
{
    auto& steps = in_progress().undoSteps;
    in_progress().beforeCommand = note_world(steps.empty() ? nullptr : &steps.back());
}

void undo_after_command(bool keepStep)
{
    auto& steps = in_progress().undoSteps;
    auto& beforeCommand = in_progress().beforeCommand;
    if (!beforeCommand) return;
    if (keepStep || !world_is(*beforeCommand)) {
        steps.push_back(std::move(*beforeCommand));
        if (steps.size() > static_cast<std::size_t>(maxUndoSteps)) steps.pop_front();
    }
    beforeCommand.reset();
}

void undo_command()
{
    auto& steps = in_progress().undoSteps;
    if (steps.empty()) {
        say("You have nothing to take back.");
        return;
    }
    restore(steps.back());
    steps.pop_back();
    say("You shiver, and the moment is undone.");
    display_location(player.location);
}

void undo_forget_all()
{
    in_progress().undoSteps.clear();
    in_progress().beforeCommand.reset();
}
