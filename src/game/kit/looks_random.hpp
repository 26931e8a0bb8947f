#pragma once
// A generator for randomness that only changes how things look (colour draws, particle palettes). It never
// draws from the engine's generator, so adding a look to a scene leaves the game's own draws, and with them
// every seeded run, as they were. Seeded from the engine's seed, the frame it starts in and a salt per use,
// so a scripted run looks the same every time and a restarted scene need not repeat the last one.

#include <cstdint>

#include "engine/component.hpp"
#include "engine/random.hpp"

namespace game {

engine::Random looksRandom(const engine::Component& component, uint64_t salt);

}  // namespace game
