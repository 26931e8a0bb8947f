#pragma once
// The game's sounds, synthesised in code (no asset files): the coin, item and money pickups, the button click,
// the run's feedback (a hit, the tick of a gate, the fanfare of golden mode and the whoosh of its end) and the
// looping music of the menu, of the run and of golden mode. The bank is a service installed at start-up; each clip is made on first use and
// shared from then on. Same samples on every run.

#include "engine/audio.hpp"
#include "engine/service.hpp"

namespace assets {

class SoundBank final : public engine::Service {
 public:
  static constexpr int kSampleRate = 44100;

  const engine::AudioClipRef& coin();
  const engine::AudioClipRef& item();
  const engine::AudioClipRef& money();
  const engine::AudioClipRef& click();
  const engine::AudioClipRef& hit();
  const engine::AudioClipRef& tick();
  const engine::AudioClipRef& fanfare();
  const engine::AudioClipRef& whoosh();
  // The music loops seamlessly.
  const engine::AudioClipRef& music();
  const engine::AudioClipRef& runMusic();
  const engine::AudioClipRef& goldenMusic();

 private:
  engine::AudioClipRef m_coin, m_item, m_money, m_click, m_hit, m_tick, m_fanfare, m_whoosh;
  engine::AudioClipRef m_music, m_runMusic, m_goldenMusic;
};

engine::AudioClip synthCoin();
engine::AudioClip synthItem();
engine::AudioClip synthMoney();
engine::AudioClip synthClick();
engine::AudioClip synthHit();
engine::AudioClip synthTick();
engine::AudioClip synthFanfare();
engine::AudioClip synthWhoosh();
engine::AudioClip synthMusic();
engine::AudioClip synthRunMusic();
engine::AudioClip synthGoldenMusic();

}  // namespace assets
