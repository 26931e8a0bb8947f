#pragma once
// The player's health and pickups: damage from walls and damaging objects takes health steps off the bar on
// the canvas, health items refill it, clocks slow time for 4 real seconds (a stop that ends while time is held
// at 0 leaves it held), coins and money fill the run's tallies. The last step lost marks the run lost ("Lose" = "T").

#include <string>

#include "engine/animator.hpp"
#include "engine/audio.hpp"
#include "engine/component.hpp"
#include "game/vocab/refs.hpp"

namespace game {

class healthScript : public engine::Component {
 public:
  Ref<engine::AudioSource> itemAudioPlayer;
  engine::AudioClipRef itemAudioClip;
  Ref<engine::AudioSource> coinsAudioPlayer;
  engine::AudioClipRef coinsAudioClip;
  Ref<engine::AudioSource> moneyAudioPlayer;
  engine::AudioClipRef moneyAudioClip;
  int health = 5;
  ObjectRef canvas;
  TemplateList healthBar;
  std::string tagIt;
  TemplateRef healthParticles;
  ObjectRef healthParticlesParent;
  bool canLoseHp = true;
  Ref<engine::Animator> spaceAnim;
  TemplateRef coinParticle;
  TemplateRef moneyParticle;
  TemplateRef hpParticle;

  void start() override;
  void update() override;
  void onCollisionEnter(const engine::Collision& c) override;
  // Starts a time stop: time runs at 0.3 of its pace for 4 real seconds.
  void zawardow();

  // The health index (steps left minus 1), for the scene's tests and tools.
  int healthIndex() const { return x; }
  bool timeStopped() const { return stopTheTime; }

 private:
  void removeBars();
  void placeBar(int index);
  void play(const Ref<engine::AudioSource>& source, const engine::AudioClipRef& clip);
  void placeEffect(const TemplateRef& effect, const engine::GameObject& where);

  int x = 0;
  bool stopTheTime = false;
  float zawardowTimer = 4;
  int coinInSingleGame = 0;
  int moneyInSingleGame = 0;
};

}  // namespace game
