#include "interpreter/undo.h"

#include <array>
#include <deque>
#include <memory>
#include <optional>

#include "view/location_view.h"
#include "view/text_pane.h"
#include "world/world.h"

namespace {

// Everything a saved game holds, and the rules' success counters besides, so a rule that
// may succeed only once is there again when the command that spent it is taken back.
// Most commands change one or two records; a step shares every unchanged record with the
// step before it, so a hundred steps cost little more than one.
struct WorldStep {
    Player player;
    std::array<std::shared_ptr<const Location>, maxLocations> locations;
    std::array<std::shared_ptr<const Object>, maxObjects> objects;
    std::array<int, maxActions> timesSuccess{};
};

std::deque<WorldStep> steps;  // the oldest first
std::optional<WorldStep> beforeCommand;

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

WorldStep note_world()
{
    const WorldStep* previous = steps.empty() ? nullptr : &steps.back();
    WorldStep step;
    step.player = player;
    keep_table(location, step.locations, previous ? &previous->locations : nullptr);
    keep_table(object, step.objects, previous ? &previous->objects : nullptr);
    for (int i = 0; i < maxActions; ++i) step.timesSuccess[i] = action[i].timesSuccess;
    return step;
}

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

void undo_before_command() { beforeCommand = note_world(); }

void undo_after_command(bool keepStep)
{
    if (!beforeCommand) return;
    if (keepStep || !world_is(*beforeCommand)) {
        steps.push_back(std::move(*beforeCommand));
        if (steps.size() > static_cast<std::size_t>(maxUndoSteps)) steps.pop_front();
    }
    beforeCommand.reset();
}

void undo_command()
{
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
    steps.clear();
    beforeCommand.reset();
}
