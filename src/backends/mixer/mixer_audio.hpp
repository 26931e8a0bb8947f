#pragma once
// Audio on SDL2_mixer.
//
// Runs on whatever sound device SDL's audio drivers find (PipeWire, PulseAudio, ALSA, ...). Without one it
// re-initialises SDL audio on the "dummy" driver, says so once in the log, and goes on silent: no device is
// not an error. SDL_AUDIODRIVER=disk (with SDL_DISKAUDIOFILE) writes the mixed samples to a file instead.
// Limits: 32 voices (a one-shot with none free is dropped); each clip is converted once to the device's
// format and kept for the life of the service. ALSA's own complaints about missing cards are kept off standard
// error while the device is opened. Depends on SDL2 and SDL2_mixer (and quietens libasound when SDL uses it);
// every call comes from the game thread (SDL_mixer mixes on its own audio thread).

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio.hpp"

struct Mix_Chunk;

namespace engine {

class Log;

class MixerAudio final : public Audio {
 public:
  static constexpr int kVoices = 32;

  explicit MixerAudio(Log& log);
  ~MixerAudio() override;
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;

  // A device is open (possibly the silent dummy one).
  bool isOpen() const { return m_open; }
  // The SDL audio driver in use ("pulseaudio", "dummy", "disk", ...), empty when none opened.
  const std::string& driver() const { return m_driver; }

  void playOnce(const AudioClipRef& clip, float volume, const std::string& source) override;
  int startLoop(const AudioClipRef& clip, float volume, const std::string& source) override;
  void stopLoop(int voice) override;

 private:
  struct Converted {
    AudioClipRef clip;  // kept alive so the key never names another clip
    std::vector<uint8_t> bytes;
    Mix_Chunk* chunk = nullptr;
  };
  bool tryOpen(std::string& error);
  Mix_Chunk* chunkFor(const AudioClipRef& clip);
  int play(const AudioClipRef& clip, float volume, int loops);

  Log& m_log;
  bool m_open = false;
  std::string m_driver;
  int m_frequency = 0;
  uint16_t m_format = 0;
  int m_channels = 0;
  std::map<const AudioClip*, Converted> m_chunks;
  std::set<int> m_loopChannels;
  bool m_warnedConversion = false;
};

}  // namespace engine
