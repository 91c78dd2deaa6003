#include "world/world.h"

Player player;
std::array<Location, maxLocations> location;
std::array<Object, maxObjects> object;
std::array<Action, maxActions> action;

void initialise_player() { player = Player{}; }

void initialise_locations()
{
    location.fill(Location{});
    add_locations();
}

void initialise_objects()
{
    object.fill(Object{});
    add_objects();
}

void initialise_actions()
{
    action.fill(Action{});
    add_opening_actions();
    add_village_actions();
    add_wilds_actions();
}
