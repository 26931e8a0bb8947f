/*
 * Attaches the components that answer a run's events to objects that already exist, and hands each
 * one the canvas parts, clips and scene targets it works with. It runs after the canvas is built,
 * since it reads the pointers in RunCanvas. The hit, gate and golden-mode components share one
 * audio source on the Feedback object, while the two music tracks get sources of their own.
 * Reduced motion is read once here, so a later change of the setting does not alter what was
 * wired.
 */
#include "game/scenes/run_feedback.hpp"

#include "game/assets/sound_bank.hpp"
#include "engine/audio.hpp"
#include "engine/engine.hpp"
#include "game/kit/CameraSnap.hpp"
#include "game/kit/GateFeedback.hpp"
#include "game/kit/GoldenModeCue.hpp"
#include "game/kit/HitFeedback.hpp"
#include "game/kit/LastLifeMark.hpp"
#include "game/kit/PickupPop.hpp"
#include "game/progress/saved_progress.hpp"

namespace scenes {

namespace {

// Looks at direct children only; the first match wins, and null means there is none.
engine::GameObject* childNamed(engine::GameObject& parent, const char* name) {
  for (const engine::Transform* child : parent.transform().children()) {
    if (child->gameObject().name() == name) return &child->gameObject();
  }
  return nullptr;
}

// A music source that starts switched off: the golden-mode cue switches it as
// the music switch allows.
engine::AudioSource& musicSource(engine::Engine& engine, const char* name, engine::AudioClipRef clip, float volume) {
  auto& music = engine.createObject(name).addComponent<engine::AudioSource>();
  music.clip = std::move(clip);
  music.loop = true;
  music.playOnEnable = true;
  music.volume = volume;
  // With playOnEnable set, switching the source on is also what starts the track.
  music.setEnabled(false);
  return music;
}

}  // namespace

// The player, the road, the health bar and the ready countdown are dereferenced unchecked, so they
// must be set.
void addRunFeedback(engine::Engine& engine, const RunCanvas& ui, const RunFeedbackTargets& t) {
  auto* bank = engine.findService<assets::SoundBank>();
  // Takes the bank's getter as a member pointer, so a missing bank is handled in one place and
  // yields an empty clip.
  auto clip = [bank](const engine::AudioClipRef& (assets::SoundBank::*which)()) {
    return bank ? (bank->*which)() : engine::AudioClipRef{};
  };
  // With reduced motion the run keeps its sounds and words but nothing shakes,
  // blinks, flashes or swells.
  const bool calm = progress::SavedProgress(engine.prefs()).reduceMotion();
  engine::GameObject& feedback = engine.createObject("Feedback");
  auto& sound = feedback.addComponent<engine::AudioSource>();

  auto& hit = t.player->addComponent<game::HitFeedback>();
  hit.health = t.health;
  hit.sound = sound;
  hit.hitClip = clip(&assets::SoundBank::hit);
  if (!calm) {
    hit.flash = ui.hitFlash;
    hit.cameraShake = t.cameraShake;
  } else {
    // Flash and shake are dropped by leaving them unset, but blinking is a duration and has to be
    // zeroed.
    hit.blinkSeconds = 0;
  }
  hit.model = childNamed(*t.player, "Model");

  auto& pops = t.player->addComponent<game::PickupPop>();
  pops.coinPop = ui.coinPop;
  pops.moneyPop = ui.moneyPop;
  pops.popParent = ui.pops;

  auto& gates = t.road->gameObject().addComponent<game::GateFeedback>();
  gates.sound = sound;
  gates.tickClip = clip(&assets::SoundBank::tick);
  if (!calm) gates.scorePulse = ui.scorePulse;

  auto& golden = feedback.addComponent<game::GoldenModeCue>();
  golden.road = t.road;
  // Both banners are passed even when calm, because their words stay; the canvas has already built
  // them without the scale curve.
  golden.goldenBanner = ui.goldenBanner;
  golden.endBanner = ui.endBanner;
  golden.endText = ui.endBannerText;
  if (!calm) golden.skyTint = ui.skyTint;  // the golden veil
  golden.runMusic = musicSource(engine, "RunMusic", clip(&assets::SoundBank::runMusic), 0.45f);
  golden.goldenMusic = musicSource(engine, "GoldenMusic", clip(&assets::SoundBank::goldenMusic), 0.5f);
  golden.sound = sound;
  golden.fanfareClip = clip(&assets::SoundBank::fanfare);
  golden.whooshClip = clip(&assets::SoundBank::whoosh);

  auto& lastLife = ui.healthBar->addComponent<game::LastLifeMark>();
  lastLife.bar = ui.healthBar;
  lastLife.mark = ui.lastLife;

  // The countdown object starts inactive, so the snap is tied to the countdown after a continue,
  // not to the start of the run.
  auto& snap = ui.readyCountdown->addComponent<game::CameraSnap>();
  snap.rig = t.cameraRig;
  snap.target = t.player;
  snap.offset = t.cameraOffset;
}

}  // namespace scenes
