#include "game/kit/looks_random.hpp"

#include "engine/engine.hpp"

namespace game {

engine::Random looksRandom(const engine::Component& component, uint64_t salt) {
  const uint64_t seed = component.engine().random().seed();
  const auto frame = static_cast<uint64_t>(component.time().frameCount());
  // splitmix-style mixing: nearby seeds and frames give unrelated sequences.
  uint64_t mixed = seed ^ (salt * 0x9E3779B97F4A7C15ull) ^ (frame * 0xBF58476D1CE4E5B9ull);
  mixed ^= mixed >> 31;
  return engine::Random(mixed);
}

}  // namespace game
