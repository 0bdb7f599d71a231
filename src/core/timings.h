// How long the game's timed work may take or waits: the search budgets and the animations' paces.
#pragma once

namespace pipkorn::timing {

// Seconds the player's search (F6) may take, and the lamp's.
inline constexpr int SolveSeconds = 5;
inline constexpr int WatchSeconds = 1;
// Seconds the lamp searches one position at most: after its first second it goes on in the
// background, on one core at the lowest priority, until it knows or this much has gone by.
inline constexpr int WatchCapSeconds = 60;

// Milliseconds of one step of the top-ten panel's opening or closing: ten steps make it long
// enough to be seen, short enough not to hold the player up.
inline constexpr int TopTenStepMs = 30;
// Milliseconds between two steps of the hint's blink.
inline constexpr int BlinkStepMs = 90;
// Milliseconds between two frames of the replay, and with flashing on.
inline constexpr int ReplayFrameMs = 150;
inline constexpr int ReplayFlashFrameMs = 400;

}  // namespace pipkorn::timing
