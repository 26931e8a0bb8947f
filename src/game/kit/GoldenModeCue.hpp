#pragma once
// Announces golden mode and carries the run's music. When golden mode begins: a banner and a fanfare; while it
// lasts: a golden veil over the sky and the golden music; when it ends: a banner that says the run got faster
// (or, once the speed has stopped growing, that it is at its top speed), a whoosh, and the run's music again.
// Reads the track generator it is handed; music follows the music switch and sounds the sound switch, as the
// menu's do.

#include <string>

#include "engine/audio.hpp"
#include "engine/component.hpp"
#include "engine/ui/graphic.hpp"
#include "game/kit/Flourish.hpp"
#include "game/vocab/refs.hpp"
#include "game/run/sRoadScript.hpp"

namespace game {

class GoldenModeCue : public engine::Component {
 public:
  Ref<sRoadScript> road;
  Ref<Flourish> goldenBanner;
  Ref<Flourish> endBanner;
  Ref<engine::ui::Text> endText;  // the end banner's words
  Ref<engine::ui::Image> skyTint;  // shown only while its alpha is above 0
  float skyAlpha = 0.8f;
  float skyIn = 0.8f;   // real seconds to reach skyAlpha
  float skyOut = 1.2f;  // and to fade out from it
  Ref<engine::AudioSource> runMusic;
  Ref<engine::AudioSource> goldenMusic;
  Ref<engine::AudioSource> sound;
  engine::AudioClipRef fanfareClip;
  engine::AudioClipRef whooshClip;
  std::string fasterText = "Faster!";
  std::string topSpeedText = "Top speed!";

  void lateUpdate() override;

 private:
  void tintSky(bool golden);
  void playMusic(const Ref<engine::AudioSource>& music, bool on);

  bool m_golden = false;
  float m_speedBefore = 0;  // the run's base speed when golden mode began
};

}  // namespace game
