#pragma once
// Answers every hit that costs the player health: the hit sound (with sound on), a red flash at the screen's
// edges, a camera shake and a blink of the character. A hit is what the player's health counts as one: a
// collision with its damaging tag or with a border wall ("hudood") while it can lose health. Sits on the
// player, beside its health; reads the health's rule, writes nothing but the looks it is handed.

#include <vector>

#include "engine/audio.hpp"
#include "engine/component.hpp"
#include "engine/mesh_renderer.hpp"
#include "game/kit/CameraShake.hpp"
#include "game/kit/Flourish.hpp"
#include "game/run/healthScript.hpp"
#include "game/vocab/refs.hpp"

namespace game {

class HitFeedback : public engine::Component {
 public:
  Ref<healthScript> health;
  Ref<engine::AudioSource> sound;
  engine::AudioClipRef hitClip;
  Ref<Flourish> flash;          // the red at the screen's edges
  Ref<CameraShake> cameraShake;
  ObjectRef model;              // the character's look, whose renderers blink
  float blinkSeconds = 0.6f;    // real time
  float blinkPeriod = 0.1f;     // one off-and-on

  void onCollisionEnter(const engine::Collision& collision) override;
  void update() override;
  void onDisable() override { showModel(); }

  bool blinking() const { return m_blinkLeft > 0; }

 private:
  bool costsHealth(const std::string& tag) const;
  void hideModel();
  void showModel();

  float m_blinkLeft = 0;
  std::vector<Ref<engine::MeshRenderer>> m_hidden;  // what the blink switched off, and only that
};

}  // namespace game
