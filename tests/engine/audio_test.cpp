// Sound sources over the headless audio service, which records what was played; and the synthesised clips.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/assets/sound_bank.hpp"
#include "engine/audio.hpp"
#include "support/headless_engine.hpp"

using engine::AudioSource;
using engine::HeadlessAudio;

namespace {

// These tests play clips through audio sources on a headless engine and then read back what its
// audio service recorded, either as one-shots in order or as the loops sounding now. The fixture
// creates the engine first, because the audio and sound bank references are taken from it and live
// only as long as it does. A separate test calls the clip synthesisers directly and checks their
// raw samples.
class AudioSources : public ::testing::Test {
 protected:
  std::unique_ptr<engine::Engine> engine = testing_support::makeHeadlessEngine();
  HeadlessAudio& audio = static_cast<HeadlessAudio&>(engine->service<engine::Audio>());
  assets::SoundBank& sounds = engine->service<assets::SoundBank>();
};

TEST_F(AudioSources, OneShotsAreRecordedInTheOrderTheyArePlayed) {
  engine::GameObject& player = engine->createObject("Player");
  AudioSource& coins = player.addComponent<AudioSource>();
  AudioSource& items = player.addComponent<AudioSource>();
  coins.playOneShot(sounds.coin());
  items.playOneShot(sounds.item());
  coins.playOneShot(sounds.coin());
  coins.playOneShot(sounds.money());
  EXPECT_EQ(audio.clipsPlayedOnce(), (std::vector<std::string>{"coin", "item", "coin", "money"}));
  EXPECT_EQ(audio.played().front().source, "Player");

  // A source that is switched off, or on an inactive object, plays nothing.
  items.setEnabled(false);
  items.playOneShot(sounds.item());
  // This source was already on, so the refusal below comes from the inactive object alone.
  coins.setEnabled(true);
  player.setActive(false);
  coins.playOneShot(sounds.coin());
  coins.playOneShot(nullptr);
  // The three later calls add nothing: a disabled source, an inactive object and a null clip, so
  // the count stays at the 4 played above.
  EXPECT_EQ(audio.clipsPlayedOnce().size(), 4u);
}

TEST_F(AudioSources, AMusicSourcePlaysExactlyWhileItIsEnabled) {
  engine::GameObject& menu = engine->createObject("Menu");
  AudioSource* music = nullptr;
  {
    engine::Engine::BuildScope scope(*engine);  // fields set before onEnable, as in a scene builder
    music = &menu.addComponent<AudioSource>();
    music->clip = sounds.music();
    music->loop = true;
    music->playOnEnable = true;
  }
  EXPECT_EQ(audio.loopsPlaying(), std::vector<std::string>{"music"});
  music->setEnabled(false);
  EXPECT_TRUE(audio.loopsPlaying().empty());
  music->setEnabled(false);  // already off: nothing more
  music->setEnabled(true);
  music->play();             // playing again restarts rather than layering a second loop
  EXPECT_EQ(audio.loopsPlaying().size(), 1u);
  menu.setActive(false);
  EXPECT_TRUE(audio.loopsPlaying().empty());
  menu.setActive(true);
  // Destroying takes effect in the course of a frame, so a frame has to run before the loop can be
  // expected to have stopped.
  engine->destroy(&menu);
  engine->runFrame(1.0 / 60.0);
  EXPECT_TRUE(audio.loopsPlaying().empty());
  const auto& played = audio.played();
  // The four starts are the end of the build scope, switching the source on again, the explicit
  // play() and the menu becoming active again. Switching off twice adds none.
  EXPECT_EQ(std::count_if(played.begin(), played.end(),
                          [](const HeadlessAudio::Played& p) { return p.kind == HeadlessAudio::Played::Kind::LoopStart; }),
            4);
}

TEST(SoundBank, ClipsAreAudibleWithinRangeTheSameEveryTimeAndTheMusicLoopsWithoutASeam) {
  for (auto make : {assets::synthCoin, assets::synthItem, assets::synthMoney, assets::synthClick, assets::synthHit,
                    assets::synthTick, assets::synthFanfare, assets::synthWhoosh, assets::synthMusic,
                    assets::synthRunMusic, assets::synthGoldenMusic}) {
    const engine::AudioClip clip = make();
    SCOPED_TRACE(clip.name);
    ASSERT_FALSE(clip.samples.empty());
    // The peak is taken over absolute values, so a negative swing counts as well. The lower bound
    // catches a clip that is nearly silent, the upper one a clip that would clip at full scale.
    float peak = 0.0f;
    for (const float s : clip.samples) peak = std::max(peak, std::abs(s));
    EXPECT_GT(peak, 0.3f);
    EXPECT_LE(peak, 1.0f);
    // The clip is synthesised a second time and compared sample by sample, so a generator that
    // kept state between calls or used an unseeded random source would fail here.
    EXPECT_EQ(make().samples, clip.samples);
    EXPECT_NEAR(clip.samples.back(), 0.0f, 1e-3f);  // every note has ended: no click at the end or the seam
  }
  EXPECT_NEAR(assets::synthMusic().seconds(), 8.0, 1e-6);
  EXPECT_NEAR(assets::synthRunMusic().seconds(), 7.5, 1e-4);
  EXPECT_NEAR(assets::synthGoldenMusic().seconds(), 6.4, 1e-4);
}

}  // namespace
