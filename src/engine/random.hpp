#pragma once
// The engine's one generator of game randomness. Same seed, same draws, on every machine: the mapping to a
// range is our own (no standard distribution, whose results differ between libraries).

#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  explicit Random(uint64_t seed = 1) { reseed(seed); }
  void reseed(uint64_t seed);
  uint64_t seed() const { return m_seed; }

  // Uniform integer in [min, max); min when the range is empty.
  int range(int min, int max);
  // Uniform float in [min, max].
  float rangeFloat(float min, float max);
  // Uniform float in [0, 1).
  float value();

 private:
  uint32_t below(uint32_t bound);  // uniform in [0, bound), bound > 0, without modulo bias

  std::mt19937 m_generator;
  uint64_t m_seed = 1;
};

}  // namespace engine
