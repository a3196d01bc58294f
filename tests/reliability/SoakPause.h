#pragma once
// The soak runs its own pause: the game's Pause really waits 10 to 200 ms,
// which would make a long run of random events take days. This binary links
// a platform::pauseProcessingEvents of its own in place of the game's
// (platform/Pause.cpp is then not taken from the library), so the game code
// under test is unchanged. It returns at once after delivering what the
// soak wants delivered while the game waits, as the real pause would:
// repaints, timer ticks and clicks, which the dispatcher must drop.

#include <cstdint>
#include <functional>

namespace reliability {

// Called for every pause of the game with its length in milliseconds; none
// set means a pause only processes the events already queued.
void setPauseHook(std::function<void(std::uint16_t ms)> hook);

// How many pauses the game asked for since the start.
std::uint64_t pauseCount();

}  // namespace reliability
