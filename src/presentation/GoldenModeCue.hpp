#pragma once
// Announces golden mode and carries the run's music. When golden mode begins: a banner and a fanfare; while it
// lasts: a golden veil over the sky and the golden music; when it ends: a banner that says the run got faster
// (or, once the speed has stopped growing, that it is at its top speed), a whoosh, and the run's music again.
// Reads the track generator it is handed; music follows the music switch and sounds the sound switch, as the
// menu's do.

#include <string>

#include "platform/animator.hpp"
#include "platform/audio.hpp"
#include "platform/component.hpp"
#include "platform/ui/graphic.hpp"
#include "run/refs.hpp"
#include "run/sRoadScript.hpp"

namespace game {

class GoldenModeCue : public engine::Component {
 public:
  Ref<sRoadScript> road;
  Ref<engine::Animator> goldenBanner;  // takes the trigger "show"
  Ref<engine::Animator> endBanner;     // takes the trigger "show"
  Ref<engine::ui::Text> endText;       // the end banner's words
  Ref<engine::Animator> skyTint;       // takes the bool "golden"
  Ref<engine::AudioSource> runMusic;
  Ref<engine::AudioSource> goldenMusic;
  Ref<engine::AudioSource> sound;
  engine::AudioClipRef fanfareClip;
  engine::AudioClipRef whooshClip;
  std::string fasterText = "Faster!";
  std::string topSpeedText = "Top speed!";

  void lateUpdate() override;

 private:
  void playMusic(const Ref<engine::AudioSource>& music, bool on);

  bool m_golden = false;
  float m_speedBefore = 0;  // the run's base speed when golden mode began
};

}  // namespace game
