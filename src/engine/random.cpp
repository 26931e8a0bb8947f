/*
 * Turns 32-bit Mersenne Twister draws into integers and floats. Each draw advances the shared
 * state, so results depend on call order as well as on the seed.
 */
#include "engine/random.hpp"

namespace engine {

void Random::reseed(uint64_t seed) {
  m_seed = seed;
  std::seed_seq sequence{static_cast<uint32_t>(seed), static_cast<uint32_t>(seed >> 32)};
  m_generator.seed(sequence);
}

uint32_t Random::below(uint32_t bound) {
  // Lemire's multiply-and-reject: one draw in the common case, exact uniformity always.
  uint64_t product = uint64_t(m_generator()) * bound;
  uint32_t low = static_cast<uint32_t>(product);
  if (low < bound) {
    // This is 2^32 mod bound, 6 for a bound of 10; it is below bound, so the outer test spares
    // most calls the division.
    const uint32_t threshold = uint32_t(-bound) % bound;
    while (low < threshold) {
      product = uint64_t(m_generator()) * bound;
      low = static_cast<uint32_t>(product);
    }
  }
  return static_cast<uint32_t>(product >> 32);
}

int Random::range(int min, int max) {
  if (max <= min) return min;
  const uint32_t span = static_cast<uint32_t>(int64_t(max) - int64_t(min));
  return static_cast<int>(int64_t(min) + below(span));
}

float Random::value() { return static_cast<float>(m_generator() >> 8) * (1.0f / 16777216.0f); }

float Random::rangeFloat(float min, float max) {
  // Dividing by 2^24 - 1 rather than 2^24 lets t reach 1.
  const float t = static_cast<float>(m_generator() >> 8) * (1.0f / 16777215.0f);
  return min + (max - min) * t;
}

}  // namespace engine
