#include "session/in_progress.h"

namespace {

// Commands that come before any session has begun (a tool that only reads the world, say)
// play in a game of their own that shows nothing.
Screen showsNothing;
GameInProgress outsideAnySession;
GameInProgress* playing = &outsideAnySession;

}  // namespace

GameInProgress& in_progress() { return *playing; }

void play_in(GameInProgress& game) { playing = &game; }

void stop_playing_in(GameInProgress& game)
{
    if (playing == &game) playing = &outsideAnySession;
}

Screen& screen() { return playing->screen ? *playing->screen : showsNothing; }
