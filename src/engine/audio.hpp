#pragma once
// Sound: clips of PCM samples made at start-up, sources that play them, and the Audio service that mixes.
// The SDL2_mixer backend (backends/mixer) plays them, silently on a dummy driver when there is no sound
// device; HeadlessAudio records what was played so tests can assert it.

#include <memory>
#include <string>
#include <vector>

#include "engine/component.hpp"
#include "engine/service.hpp"

namespace engine {

// Mono or interleaved stereo samples in [-1, 1].
struct AudioClip {
  std::string name;
  int sampleRate = 44100;
  int channels = 1;
  std::vector<float> samples;
  double seconds() const {
    return sampleRate > 0 && channels > 0 ? static_cast<double>(samples.size()) / (sampleRate * channels) : 0.0;
  }
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

class Audio : public Service {
 public:
  // Plays `clip` to its end; `volume` 0..1. `source` names where it came from (for records and logs).
  virtual void playOnce(const AudioClipRef& clip, float volume, const std::string& source) = 0;
  // Starts `clip` looping; returns a voice number above 0, or 0 when it cannot play.
  virtual int startLoop(const AudioClipRef& clip, float volume, const std::string& source) = 0;
  // Stops a voice started by startLoop; 0 and unknown voices are ignored.
  virtual void stopLoop(int voice) = 0;
};

// Headless: nothing is heard; every request is recorded in order.
class HeadlessAudio final : public Audio {
 public:
  struct Played {
    enum class Kind { Once, LoopStart, LoopStop };
    Kind kind;
    std::string clip;
    std::string source;
  };

  void playOnce(const AudioClipRef& clip, float volume, const std::string& source) override;
  int startLoop(const AudioClipRef& clip, float volume, const std::string& source) override;
  void stopLoop(int voice) override;

  const std::vector<Played>& played() const { return m_played; }
  // The clips played once, in order.
  std::vector<std::string> clipsPlayedOnce() const;
  // The clips looping now, in the order they started.
  std::vector<std::string> loopsPlaying() const;
  void clear() { m_played.clear(); }

 private:
  struct Loop {
    int voice;
    std::string clip;
    std::string source;
  };
  std::vector<Played> m_played;
  std::vector<Loop> m_loops;
  int m_nextVoice = 1;
};

// A sound source on an object. playOneShot plays a clip to its end; play() plays the source's own clip, once
// or looping as `loop` says. A looping source stops when it is disabled, its object deactivated or destroyed;
// with playOnEnable it starts again each time it is enabled, so a music source plays exactly while it is
// enabled. Without an Audio service, or while the source is not active and enabled, nothing plays.
class AudioSource : public Component {
 public:
  AudioClipRef clip;
  bool loop = false;
  bool playOnEnable = false;
  float volume = 1.0f;

  void playOneShot(const AudioClipRef& clip, float volumeScale = 1.0f);
  void play();
  void stop();
  // A loop of this source is playing.
  bool isPlaying() const { return m_voice != 0; }

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  Audio* audio() const;
  int m_voice = 0;
};

}  // namespace engine
