#pragma once
// The game's sounds, synthesised in code (no asset files): the coin, item and money pickups, the button click
// and the looping music. The bank is a service installed at start-up; each clip is made on first use and
// shared from then on. Same samples on every run.

#include "platform/audio.hpp"
#include "platform/service.hpp"

namespace assets {

class SoundBank final : public engine::Service {
 public:
  static constexpr int kSampleRate = 44100;

  const engine::AudioClipRef& coin();
  const engine::AudioClipRef& item();
  const engine::AudioClipRef& money();
  const engine::AudioClipRef& click();
  // Loops seamlessly.
  const engine::AudioClipRef& music();

 private:
  engine::AudioClipRef m_coin, m_item, m_money, m_click, m_music;
};

engine::AudioClip synthCoin();
engine::AudioClip synthItem();
engine::AudioClip synthMoney();
engine::AudioClip synthClick();
engine::AudioClip synthMusic();

}  // namespace assets
