/*
 * A damaging collision starts a countdown, and each update turns that countdown into hiding or
 * showing the model's renderers. m_hidden links the two: hideModel fills it and showModel empties
 * it, so a renderer that was off before the blink stays off.
 */
#include "game/kit/HitFeedback.hpp"

#include <cmath>

#include "engine/collider.hpp"
#include "engine/engine.hpp"
#include "game/kit/FeedbackSound.hpp"
#include "game/vocab/tags.hpp"

namespace game {

bool HitFeedback::costsHealth(const std::string& tag) const {
  return health && health->canLoseHp && (tag == health->tagIt || tag == tags::kHudood);
}

void HitFeedback::onCollisionEnter(const engine::Collision& collision) {
  if (!costsHealth(collision.tag())) return;
  playFeedback(prefs(), sound, hitClip);
  if (flash) flash->play();
  if (cameraShake) cameraShake->shake();
  // A hit during a blink restarts it at full length instead of adding to it.
  m_blinkLeft = blinkSeconds;
}

void HitFeedback::update() {
  if (m_blinkLeft <= 0) return;
  m_blinkLeft -= static_cast<float>(time().unscaledDeltaTime());
  // Off in the first half of every period, on in the second; on for good once the blink is over.
  const float played = blinkSeconds - m_blinkLeft;
  // With a period of 0.1, 0.23 s played leaves 0.03, under 0.05, so off; 0.27 s leaves 0.07, so
  // on.
  const bool off = m_blinkLeft > 0 && blinkPeriod > 0 && std::fmod(played, blinkPeriod) < blinkPeriod * 0.5f;
  if (off) {
    hideModel();
  } else {
    showModel();
  }
}

void HitFeedback::hideModel() {
  if (!model || !m_hidden.empty()) return;
  for (engine::MeshRenderer* renderer : model->getComponentsInChildren<engine::MeshRenderer>(true)) {
    if (!renderer->enabled()) continue;
    renderer->setEnabled(false);
    m_hidden.emplace_back(*renderer);
  }
}

void HitFeedback::showModel() {
  for (const Ref<engine::MeshRenderer>& renderer : m_hidden) {
    if (renderer) renderer->setEnabled(true);
  }
  m_hidden.clear();
}

}  // namespace game
