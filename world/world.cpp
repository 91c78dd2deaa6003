#include "world/world.h"

#include <memory>

// Built on the heap: a whole game is too large for a small stack, as the browser's is.
const GameState& starting_state()
{
    static const std::unique_ptr<const GameState> start = [] {
        auto state = std::make_unique<GameState>();
        add_locations(state->location);
        add_objects(state->object);
        return state;
    }();
    return *start;
}

const Rules& rules()
{
    static const std::unique_ptr<const Rules> book = [] {
        auto action = std::make_unique<Rules>();
        add_opening_actions(*action);
        add_village_actions(*action);
        add_wilds_actions(*action);
        action->settled = true;
        return action;
    }();
    return *book;
}
