/*
 * Records sound requests without playing them, and lets a source on an object ask the Audio
 * service to play its clips. A source looks the service up anew for each request and keeps only
 * the voice number of its running loop. That number is 0 when no loop runs, which play, stop and
 * the enable and disable hooks rely on.
 */
#include "engine/audio.hpp"

#include <algorithm>

#include "engine/engine.hpp"

namespace engine {

void HeadlessAudio::playOnce(const AudioClipRef& clip, float, const std::string& source) {
  if (!clip) return;
  m_played.push_back({Played::Kind::Once, clip->name, source});
}

int HeadlessAudio::startLoop(const AudioClipRef& clip, float, const std::string& source) {
  if (!clip) return 0;
  const int voice = m_nextVoice++;
  m_loops.push_back({voice, clip->name, source});
  m_played.push_back({Played::Kind::LoopStart, clip->name, source});
  return voice;
}

void HeadlessAudio::stopLoop(int voice) {
  auto it = std::find_if(m_loops.begin(), m_loops.end(), [voice](const Loop& l) { return l.voice == voice; });
  if (it == m_loops.end()) return;
  // The record reads from the loop's entry, so it must come before the erase.
  m_played.push_back({Played::Kind::LoopStop, it->clip, it->source});
  m_loops.erase(it);
}

std::vector<std::string> HeadlessAudio::clipsPlayedOnce() const {
  std::vector<std::string> names;
  for (const Played& p : m_played) {
    if (p.kind == Played::Kind::Once) names.push_back(p.clip);
  }
  return names;
}

std::vector<std::string> HeadlessAudio::loopsPlaying() const {
  std::vector<std::string> names;
  for (const Loop& l : m_loops) names.push_back(l.clip);
  return names;
}

Audio* AudioSource::audio() const { return engine().findService<Audio>(); }

void AudioSource::playOneShot(const AudioClipRef& oneShot, float volumeScale) {
  if (!oneShot || !isActiveAndEnabled()) return;
  if (Audio* mixer = audio()) {
    // The product is clamped, not each factor: volume 0.5 with a scale of 3 plays at 1.
    mixer->playOnce(oneShot, std::clamp(volume * volumeScale, 0.0f, 1.0f), gameObject().path());
  }
}

void AudioSource::play() {
  if (!clip || !isActiveAndEnabled()) return;
  Audio* mixer = audio();
  if (!mixer) return;
  const float level = std::clamp(volume, 0.0f, 1.0f);
  if (!loop) {
    mixer->playOnce(clip, level, gameObject().path());
    return;
  }
  stop();  // playing again restarts the loop rather than layering a second one
  m_voice = mixer->startLoop(clip, level, gameObject().path());
}

void AudioSource::stop() {
  if (m_voice == 0) return;
  if (Audio* mixer = audio()) mixer->stopLoop(m_voice);
  // Cleared so that a destroy following a disable does not stop the voice a second time.
  m_voice = 0;
}

void AudioSource::onEnable() {
  if (playOnEnable) play();
}

void AudioSource::onDisable() { stop(); }

void AudioSource::onDestroy() { stop(); }

}  // namespace engine
