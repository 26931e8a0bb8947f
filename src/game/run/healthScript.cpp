/*
 * Turns collisions into health, pickups and slowed time, choosing by the tag of what was hit.
 * Health is an index into the bar templates, one below the steps left; a change replaces the bar
 * on the canvas, and dropping below 0 marks the run lost in the store. Pickup totals are counted
 * here and written out whole. A clock starts a timer that update runs down before giving normal
 * time back.
 */
#include "game/run/healthScript.hpp"

#include "engine/collider.hpp"
#include "engine/engine.hpp"
#include "game/kit/FeedbackSound.hpp"
#include "game/progress/saved_progress.hpp"
#include "game/vocab/animator_params.hpp"
#include "game/vocab/tags.hpp"

namespace game {

void healthScript::start() {
  coinInSingleGame = 0;
  moneyInSingleGame = 0;
  // With a health of 5 the index starts at 4, and the fifth hit takes it to -1, where the run is
  // lost.
  x = health - 1;
  const int first = health - 1;
  if (canvas && first >= 0 && first < static_cast<int>(healthBar.size())) {
    const engine::Transform& at = canvas->transform();
    engine().spawn(healthBar[static_cast<size_t>(first)], at.position(), at.rotation(), *canvas);
  }
}

void healthScript::removeBars() {
  for (engine::GameObject* bar : engine().findWithTag(tags::kHeart)) engine().destroy(bar);
}

void healthScript::placeBar(int index) {
  // Only indices with a template get a bar: hits after a loss push the index below -1.
  if (!canvas || index < 0 || index >= static_cast<int>(healthBar.size())) return;
  engine().spawn(healthBar[static_cast<size_t>(index)], *canvas);
}

// Pickups sound like every other effect: only while the sound switch is on.
void healthScript::play(const Ref<engine::AudioSource>& source, const engine::AudioClipRef& clip) {
  playFeedback(prefs(), source, clip);
}

void healthScript::placeEffect(const TemplateRef& effect, const engine::GameObject& where) {
  if (effect) engine().spawn(effect, where.transform().position(), effect->rotation);
}

void healthScript::onCollisionEnter(const engine::Collision& c) {
  const std::string& t = c.tag();
  progress::SavedProgress saved(prefs());

  if ((t == tagIt || t == tags::kHudood) && canLoseHp) {
    x -= 1;
    removeBars();
    if (x >= 0) {
      placeBar(x);
    } else {
      saved.setRunLost(true);
    }
  }

  if (t == tags::kRestoreHp1) {
    // Healing stops at index 4. The same test follows again on the raised value, so one item can
    // give two steps: 2 goes to 3 and then 4, while 3 goes to 4 and stops.
    if (x <= 3) {
      play(itemAudioPlayer, itemAudioClip);
      if (c.gameObject) placeEffect(hpParticle, *c.gameObject);
      x += 1;
      removeBars();
      placeBar(x);
    }
    debugLog("Im just work finaly");
    if (x <= 3) {
      if (healthParticles && healthParticlesParent) {
        const engine::Transform& at = healthParticlesParent->transform();
        engine().spawn(healthParticles, at.position(), at.rotation(), *healthParticlesParent);
      }
      x += 1;
      if (x >= 0) {
        // The single removal takes the most recent bar, so exactly one bar shows afterwards.
        const auto bars = engine().findWithTag(tags::kHeart);
        if (!bars.empty()) engine().destroy(bars.back());
        placeBar(x);
      }
    }
  }

  if (t == tags::kZawardow) {
    play(itemAudioPlayer, itemAudioClip);
    zawardow();
  }

  if (t == tags::kCoin) {
    play(coinsAudioPlayer, coinsAudioClip);
    if (c.gameObject) placeEffect(coinParticle, *c.gameObject);
    coinInSingleGame += 10;
    saved.setCoinsInSingleGame(coinInSingleGame);
  }

  if (t == tags::kMoney) {
    play(moneyAudioPlayer, moneyAudioClip);
    if (c.gameObject) placeEffect(moneyParticle, *c.gameObject);
    moneyInSingleGame += 1;
    saved.setMoneyInSingleGame(moneyInSingleGame);
  }
}

void healthScript::zawardow() {
  stopTheTime = true;
  zawardowTimer = 4;
  // Multiplies the current scale: 1 becomes 0.3 with a physics step of 0.006, and a second clock
  // during the stop makes it 0.09 with a step of 0.0018.
  const double scale = time().timeScale() * 0.3;
  time().setTimeScale(scale);
  time().setFixedDeltaTime(scale * 0.02);
}

void healthScript::update() {
  if (!stopTheTime) return;
  if (spaceAnim) {
    spaceAnim->setTrigger(animator_params::kSpaceAnimOn);
    spaceAnim->resetTrigger(animator_params::kSpaceAnimOff);
  }
  // Counted in unscaled time; at a scale of 0.3 the 4 seconds would otherwise last over 13.
  zawardowTimer -= static_cast<float>(time().unscaledDeltaTime());
  debugLog(engine::formatNumber(zawardowTimer));
  if (zawardowTimer <= 0) {
    if (spaceAnim) {
      spaceAnim->setTrigger(animator_params::kSpaceAnimOff);
      spaceAnim->resetTrigger(animator_params::kSpaceAnimOn);
    }
    // Time held at 0 (the pause menu, the ready countdown of a continue) stays held: the pause wins, and its
    // resume gives time back.
    if (time().timeScale() > 0.0) time().setTimeScale(1.0);
    time().setFixedDeltaTime(0.002);
    // Cleared even while time is held at 0, so this branch runs once per stop and cannot override
    // the pause later.
    stopTheTime = false;
  }
}

}  // namespace game
