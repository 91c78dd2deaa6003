// A desktop that is still starting may refuse the display for a moment.
#pragma once

// Tries `attempt` up to five times, `wait(200)` (milliseconds) between tries, until it gives
// something: a display refused for less than a second does not stop the game. Gives back
// the last try's answer.
template <class Attempt, class Wait>
auto tried_within_a_second(Attempt attempt, Wait wait)
{
    constexpr int tries = 5, pause = 200;
    for (int tried = 1;; ++tried) {
        auto answer = attempt();
        if (answer || tried == tries) return answer;
        wait(pause);
    }
}
