#include "game/kit/FloatingPop.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "engine/ui/graphic.hpp"

namespace game {

void FloatingPop::start() {
  m_from = transform().localPosition();
  if (auto* graphic = getComponent<engine::ui::Graphic>()) m_alpha = graphic->color.a;
}

void FloatingPop::update() {
  if (m_age >= seconds) {
    engine().destroy(&gameObject());
    return;
  }
  const float t = seconds > 0 ? std::min(1.0f, m_age / seconds) : 1.0f;
  const float eased = 1 - (1 - t) * (1 - t);  // quick at first, settling
  transform().setLocalPosition(m_from + engine::Vec3(0, rise * eased, 0));
  // A small overshoot as it appears (0.6 to 1.15 of its size), then its own size.
  const float size = t < 0.15f ? 0.6f + 0.55f * (t / 0.15f) : t < 0.3f ? 1.15f - 0.15f * ((t - 0.15f) / 0.15f) : 1.0f;
  transform().setLocalScale(engine::Vec3(size));
  if (auto* graphic = getComponent<engine::ui::Graphic>()) {
    graphic->color.a = m_alpha * std::clamp((1 - t) / 0.45f, 0.0f, 1.0f);
  }
  m_age += static_cast<float>(time().unscaledDeltaTime());
}

}  // namespace game
