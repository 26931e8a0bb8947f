#include "game/presentation/changeColor.hpp"

#include "engine/engine.hpp"
#include "game/kit/looks_random.hpp"

namespace game {

namespace {
constexpr uint64_t kSalt = 0xC0105;
}  // namespace

void changeColor::start() {
  m_random = looksRandom(*this, kSalt);
  privateTimer = timer;
}

void changeColor::update() {
  if (privateTimer > 0) {
    privateTimer -= static_cast<float>(time().deltaTime());
    debugLog(engine::formatNumber(privateTimer));
  }
  if (privateTimer > 0) return;
  // An empty palette has nothing to step toward; the countdown still starts again.
  if (ps && !toThisColor.empty()) {
    const engine::Color current = ps->startColor;
    const auto pick = static_cast<size_t>(m_random.range(0, static_cast<int>(toThisColor.size())));
    ps->startColor = engine::blend(current, toThisColor[pick], 0.5f);
  }
  privateTimer = timer;
}

}  // namespace game
