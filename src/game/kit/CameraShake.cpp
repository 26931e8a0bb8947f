/*
 * Adds a random offset in the rig's own right and up directions, scaled by the time left. m_offset
 * records exactly what was added, so takeBack can subtract it at the next fixedUpdate or
 * lateUpdate, whichever comes first.
 */
#include "game/kit/CameraShake.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "game/kit/looks_random.hpp"

namespace game {

namespace {
constexpr uint64_t kSalt = 0x5AA4E;
}

void CameraShake::shake() { m_left = seconds; }

void CameraShake::start() { m_random = looksRandom(*this, kSalt); }

void CameraShake::fixedUpdate() { takeBack(); }

void CameraShake::lateUpdate() {
  takeBack();
  if (m_left <= 0 || seconds <= 0) return;
  // Fades linearly: with 0.15 of 0.3 seconds left, an amplitude of 0.45 gives 0.225.
  const float strength = amplitude * std::min(1.0f, m_left / seconds);
  m_offset = transform().right() * (m_random.rangeFloat(-1, 1) * strength) +
             transform().up() * (m_random.rangeFloat(-1, 1) * strength);
  transform().setPosition(transform().position() + m_offset);
  m_left -= static_cast<float>(time().unscaledDeltaTime());
}

void CameraShake::takeBack() {
  if (m_offset == engine::Vec3(0.0f)) return;
  transform().setPosition(transform().position() - m_offset);
  m_offset = engine::Vec3(0.0f);
}

}  // namespace game
