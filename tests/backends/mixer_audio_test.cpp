// SDL2_mixer audio on SDL's "disk" driver, which writes the mix to a file, proves that a clip is heard; and
// without any usable device the backend goes on silently on the dummy driver.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "game/assets/sound_bank.hpp"
#include "backends/mixer/mixer_audio.hpp"
#include "engine/log.hpp"
#include "support/temp_dir.hpp"

namespace {

// Sets environment variables for the life of a test and puts the old values back.
class ScopedEnvironment {
 public:
  void set(const char* name, const std::string& value) {
    const char* old = std::getenv(name);
    m_saved.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnvironment() {
    for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it) {
      if (it->second) {
        setenv(it->first.c_str(), it->second->c_str(), 1);
      } else {
        unsetenv(it->first.c_str());
      }
    }
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};

// SDL keeps some state after its audio subsystem stops; SDL_Quit frees it, as the program does at exit.
struct SdlQuitAtEnd {
  ~SdlQuitAtEnd() { SDL_Quit(); }
};

// Waits (on the audio thread's own signal, never a fixed sleep) for a mixed buffer that is not silent.
struct LoudnessWatch {
  std::mutex mutex;
  std::condition_variable heard;
  bool loud = false;

  static void postMix(void* self, Uint8* stream, int length) {
    auto* watch = static_cast<LoudnessWatch*>(self);
    const auto* samples = reinterpret_cast<const Sint16*>(stream);
    bool any = false;
    for (int i = 0; i < length / 2 && !any; ++i) any = samples[i] > 300 || samples[i] < -300;
    if (!any) return;
    std::lock_guard<std::mutex> lock(watch->mutex);
    watch->loud = true;
    watch->heard.notify_all();
  }
  bool waitForSound() {
    std::unique_lock<std::mutex> lock(mutex);
    return heard.wait_for(lock, std::chrono::seconds(20), [this] { return loud; });
  }
};

TEST(MixerAudio, ACoinPlayedOnTheDiskDriverIsWrittenAsRealSamples) {
  SdlQuitAtEnd quit;
  testing_support::TempDir dir;
  ScopedEnvironment env;
  env.set("SDL_AUDIODRIVER", "disk");
  env.set("SDL_DISKAUDIOFILE", dir.file("mix.raw"));
  env.set("SDL_DISKAUDIODELAY", "0");  // write as fast as the mixer runs
  engine::Log log;
  assets::SoundBank sounds;
  LoudnessWatch watch;
  {
    engine::MixerAudio audio(log);
    ASSERT_TRUE(audio.isOpen()) << (log.lines().empty() ? "" : log.lines().back());
    EXPECT_EQ(audio.driver(), "disk");
    Mix_SetPostMix(&LoudnessWatch::postMix, &watch);
    audio.playOnce(sounds.coin(), 1.0f, "Player");
    ASSERT_TRUE(watch.waitForSound());
    Mix_SetPostMix(nullptr, nullptr);
  }
  EXPECT_TRUE(log.lines().empty());
  std::ifstream file(dir.file("mix.raw"), std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  const auto* samples = reinterpret_cast<const int16_t*>(bytes.data());
  int16_t peak = 0;
  for (size_t i = 0; i < bytes.size() / 2; ++i) peak = std::max<int16_t>(peak, static_cast<int16_t>(std::abs(samples[i])));
  EXPECT_GT(peak, 1000);
}

TEST(MixerAudio, WithoutASoundDeviceItSaysSoOnceAndPlaysSilently) {
  SdlQuitAtEnd quit;
  ScopedEnvironment env;
  env.set("SDL_AUDIODRIVER", "no-such-driver");
  engine::Log log;
  assets::SoundBank sounds;
  engine::MixerAudio audio(log);
  EXPECT_TRUE(audio.isOpen());
  EXPECT_EQ(audio.driver(), "dummy");
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines().front().rfind("No sound device (", 0), 0u) << log.lines().front();
  EXPECT_NE(log.lines().front().find("); the game plays silently"), std::string::npos);
  audio.playOnce(sounds.click(), 1.0f, "Menu");
  const int voice = audio.startLoop(sounds.music(), 0.5f, "Menu");
  EXPECT_GT(voice, 0);
  audio.stopLoop(voice);
  audio.stopLoop(voice);  // twice, or a voice that is not a loop: ignored
  audio.stopLoop(12345);
  EXPECT_EQ(log.lines().size(), 1u);
}

}  // namespace
