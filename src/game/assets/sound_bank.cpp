#include "game/assets/sound_bank.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

namespace assets {

namespace {

constexpr float kTwoPi = 6.28318530718f;
constexpr float kRate = static_cast<float>(SoundBank::kSampleRate);

float noteHz(int semitonesFromA4) { return 440.0f * std::pow(2.0f, static_cast<float>(semitonesFromA4) / 12.0f); }

engine::AudioClip blank(const char* name, float seconds) {
  engine::AudioClip clip;
  clip.name = name;
  clip.sampleRate = SoundBank::kSampleRate;
  clip.channels = 1;
  clip.samples.assign(static_cast<size_t>(seconds * kRate), 0.0f);
  return clip;
}

// Adds a tone: sine with a little of its octave and fifth (a soft bell), a 5 ms attack and an exponential decay
// of `decay` seconds, silent after `length`.
void addTone(engine::AudioClip& clip, float start, float length, float hz, float level, float decay) {
  const auto first = static_cast<size_t>(start * kRate);
  const auto count = static_cast<size_t>(length * kRate);
  // The phase turns and the decay shrinks by a fixed factor each sample: a complex multiply instead of three
  // sines and an exponential, which keeps the music's start-up synthesis short.
  const double step = static_cast<double>(kTwoPi) * hz / kRate;
  const double turnRe = std::cos(step), turnIm = std::sin(step);
  const double shrink = std::exp(-1.0 / (static_cast<double>(decay) * kRate));
  double re = 1.0, im = 0.0, fade = 1.0;
  for (size_t i = 0; i < count && first + i < clip.samples.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    const float attack = std::min(1.0f, t / 0.005f);
    const float release = std::min(1.0f, (length - t) / 0.01f);  // no click at the cut
    // sin(p), sin(2p) and sin(3p) from cos(p) and sin(p).
    const double wave = im + 0.3 * (2.0 * re * im) + 0.12 * (im * (3.0 * re * re - im * im));
    clip.samples[first + i] += level * attack * release * static_cast<float>(fade * wave);
    const double nextRe = re * turnRe - im * turnIm;
    im = re * turnIm + im * turnRe;
    re = nextRe;
    fade *= shrink;
  }
}

// Deterministic white noise (a 32-bit LCG), so the click and the hats are the same on every run.
class Noise {
 public:
  float next() {
    m_state = m_state * 1664525u + 1013904223u;
    return static_cast<float>(m_state >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
  }

 private:
  uint32_t m_state = 0x2545F491u;
};

void addNoiseBurst(engine::AudioClip& clip, Noise& noise, float start, float length, float level) {
  const auto first = static_cast<size_t>(start * kRate);
  const auto count = static_cast<size_t>(length * kRate);
  float previous = 0.0f;
  for (size_t i = 0; i < count && first + i < clip.samples.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    const float white = noise.next();
    const float bright = white - previous;  // a first difference keeps the hiss high and light
    previous = white;
    clip.samples[first + i] += level * bright * std::exp(-t / (length * 0.25f));
  }
}

// Adds a pure sine whose pitch glides from `fromHz` to `toHz` (a thump when it falls low), with an exponential
// decay of `decay` seconds.
void addGlide(engine::AudioClip& clip, float start, float length, float fromHz, float toHz, float level, float decay) {
  const auto first = static_cast<size_t>(start * kRate);
  const auto count = static_cast<size_t>(length * kRate);
  float phase = 0.0f;
  for (size_t i = 0; i < count && first + i < clip.samples.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    const float hz = fromHz + (toHz - fromHz) * (t / length);
    phase += kTwoPi * hz / kRate;
    const float attack = std::min(1.0f, t / 0.003f);
    const float release = std::min(1.0f, (length - t) / 0.01f);
    clip.samples[first + i] += level * attack * release * std::exp(-t / decay) * std::sin(phase);
  }
}

// Adds noise through a one-pole low-pass whose cut-off glides from `fromHz` to `toHz`: a dull crunch when it
// stays low, a whoosh when it rises. The envelope swells to its middle and fades out.
void addDarkNoise(engine::AudioClip& clip, Noise& noise, float start, float length, float fromHz, float toHz,
                  float level) {
  const auto first = static_cast<size_t>(start * kRate);
  const auto count = static_cast<size_t>(length * kRate);
  float low = 0.0f;
  for (size_t i = 0; i < count && first + i < clip.samples.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    const float hz = fromHz + (toHz - fromHz) * (t / length);
    const float k = 1.0f - std::exp(-kTwoPi * hz / kRate);
    low += k * (noise.next() - low);
    const float envelope = std::sin(3.14159265f * t / length);
    clip.samples[first + i] += level * envelope * low;
  }
}

void normalise(engine::AudioClip& clip, float peak) {
  float largest = 0.0f;
  for (const float s : clip.samples) largest = std::max(largest, std::abs(s));
  if (largest <= 0.0f) return;
  const float gain = peak / largest;
  for (float& s : clip.samples) s *= gain;
}

engine::AudioClipRef share(engine::AudioClip clip) {
  return std::make_shared<const engine::AudioClip>(std::move(clip));
}

}  // namespace

engine::AudioClip synthCoin() {
  engine::AudioClip clip = blank("coin", 0.32f);
  addTone(clip, 0.0f, 0.07f, noteHz(14), 0.6f, 0.05f);   // B5
  addTone(clip, 0.06f, 0.26f, noteHz(19), 0.7f, 0.09f);  // E6
  normalise(clip, 0.7f);
  return clip;
}

engine::AudioClip synthItem() {
  engine::AudioClip clip = blank("item", 0.42f);
  const int arpeggio[] = {3, 7, 10, 15};  // C5 E5 G5 C6
  for (int i = 0; i < 4; ++i) addTone(clip, 0.06f * i, 0.18f, noteHz(arpeggio[i]), 0.5f, 0.08f);
  normalise(clip, 0.7f);
  return clip;
}

engine::AudioClip synthMoney() {
  engine::AudioClip clip = blank("money", 0.6f);
  addTone(clip, 0.0f, 0.6f, noteHz(22), 0.5f, 0.18f);   // G6
  addTone(clip, 0.0f, 0.6f, noteHz(27), 0.35f, 0.14f);  // C7
  addTone(clip, 0.05f, 0.5f, noteHz(31), 0.25f, 0.1f);  // E7, a little late: the ring of a till
  normalise(clip, 0.7f);
  return clip;
}

engine::AudioClip synthClick() {
  engine::AudioClip clip = blank("click", 0.05f);
  Noise noise;
  addNoiseBurst(clip, noise, 0.0f, 0.03f, 0.4f);
  addTone(clip, 0.0f, 0.04f, 1800.0f, 0.4f, 0.01f);
  normalise(clip, 0.6f);
  return clip;
}

engine::AudioClip synthHit() {
  // A dull thump with a crunch on top: felt more than heard, and unlike every pickup's bell.
  engine::AudioClip clip = blank("hit", 0.34f);
  Noise noise;
  addGlide(clip, 0.0f, 0.34f, 170.0f, 48.0f, 0.9f, 0.12f);
  addDarkNoise(clip, noise, 0.0f, 0.14f, 2600.0f, 500.0f, 1.4f);
  normalise(clip, 0.8f);
  return clip;
}

engine::AudioClip synthTick() {
  // Soft and short: it comes every two seconds for the whole run.
  engine::AudioClip clip = blank("tick", 0.07f);
  addTone(clip, 0.0f, 0.07f, noteHz(22), 0.5f, 0.018f);  // G6
  normalise(clip, 0.35f);
  return clip;
}

engine::AudioClip synthFanfare() {
  engine::AudioClip clip = blank("fanfare", 0.9f);
  const int rising[] = {3, 7, 10, 15};  // C5 E5 G5 C6
  for (int i = 0; i < 4; ++i) addTone(clip, 0.07f * i, 0.25f, noteHz(rising[i]), 0.45f, 0.12f);
  addTone(clip, 0.3f, 0.6f, noteHz(15), 0.5f, 0.3f);   // C6 and E6 ring on
  addTone(clip, 0.3f, 0.6f, noteHz(19), 0.35f, 0.3f);
  addTone(clip, 0.36f, 0.5f, noteHz(34), 0.15f, 0.12f);  // a glint above
  normalise(clip, 0.7f);
  return clip;
}

engine::AudioClip synthWhoosh() {
  engine::AudioClip clip = blank("whoosh", 0.5f);
  Noise noise;
  addDarkNoise(clip, noise, 0.0f, 0.5f, 300.0f, 5000.0f, 1.6f);
  addGlide(clip, 0.05f, 0.4f, 330.0f, 990.0f, 0.25f, 0.3f);
  normalise(clip, 0.65f);
  return clip;
}

engine::AudioClip synthMusic() {
  // Four bars of 4/4 at 120 beats a minute (8 s): C, A minor, F, G under a pentatonic line. Every note ends
  // inside the loop, so it repeats without a seam.
  constexpr float kBeat = 0.5f;
  engine::AudioClip clip = blank("music", 16.0f * kBeat);
  const int bass[] = {-21, -24, -28, -26};  // C3, A2, F2, G2
  const int melody[] = {3, 7, 10, 7, 12, 10, 7, 5,  0, 3, 7, 3, 12, 7, 5, 3,
                        -4, 0, 3, 0, 8, 7, 5, 3,   -2, 2, 5, 7, 10, 7, 5, 2};
  Noise noise;
  for (int bar = 0; bar < 4; ++bar) {
    const float barStart = bar * 4.0f * kBeat;
    addTone(clip, barStart, 2.0f * kBeat, noteHz(bass[bar]), 0.55f, 0.6f);
    addTone(clip, barStart + 2.0f * kBeat, 2.0f * kBeat - 0.02f, noteHz(bass[bar]), 0.45f, 0.5f);
    for (int step = 0; step < 8; ++step) {
      const float at = barStart + step * 0.5f * kBeat;
      addTone(clip, at, 0.5f * kBeat - 0.01f, noteHz(melody[bar * 8 + step]), 0.22f, 0.18f);
      if (step % 2 == 1) addNoiseBurst(clip, noise, at, 0.05f, 0.05f);
    }
  }
  normalise(clip, 0.5f);
  return clip;
}

engine::AudioClip synthRunMusic() {
  // Four bars at 128 beats a minute (7.5 s): A minor, F, C, G, a pulsing bass in eighths, a soft kick on the
  // beats and hats between them, under a pentatonic line. Every note ends inside the loop.
  constexpr float kBeat = 60.0f / 128.0f;
  engine::AudioClip clip = blank("runMusic", 16.0f * kBeat);
  const int bass[] = {-24, -28, -21, -26};  // A2, F2, C3, G2
  const int melody[] = {0, 3, 7, 3, 10, 7, 3, 5,   0, 3, 8, 7, 3, 0, 3, 7,
                        3, 7, 10, 15, 10, 7, 10, 12, 10, 7, 5, 2, 5, 7, 10, 7};
  Noise noise;
  for (int bar = 0; bar < 4; ++bar) {
    const float barStart = bar * 4.0f * kBeat;
    for (int step = 0; step < 8; ++step) {
      const float at = barStart + step * 0.5f * kBeat;
      addTone(clip, at, 0.5f * kBeat - 0.01f, noteHz(bass[bar] + (step % 2 ? 12 : 0)), 0.4f, 0.12f);
      if (step % 2 == 0) addGlide(clip, at, 0.12f, 120.0f, 45.0f, 0.5f, 0.05f);
      if (step % 2 == 1) addNoiseBurst(clip, noise, at, 0.04f, 0.06f);
      addTone(clip, at, 0.5f * kBeat - 0.01f, noteHz(melody[bar * 8 + step]), 0.2f, 0.15f);
    }
  }
  normalise(clip, 0.5f);
  return clip;
}

engine::AudioClip synthGoldenMusic() {
  // Brighter and faster for golden mode: four bars at 150 beats a minute (6.4 s) of C, G, A minor and F, a
  // sparkling arpeggio in sixteenths two octaves up, the bass on every beat.
  constexpr float kBeat = 0.4f;
  engine::AudioClip clip = blank("goldenMusic", 16.0f * kBeat);
  const int chords[4][3] = {{3, 7, 10}, {-2, 2, 5}, {0, 3, 7}, {-4, 0, 3}};
  const int pattern[] = {0, 1, 2, 3, 2, 1, 2, 3};  // chord tones, 3 being the root an octave up
  Noise noise;
  for (int bar = 0; bar < 4; ++bar) {
    const float barStart = bar * 4.0f * kBeat;
    const int* chord = chords[bar];
    for (int beat = 0; beat < 4; ++beat) {
      addTone(clip, barStart + beat * kBeat, kBeat - 0.02f, noteHz(chord[0] - 24), 0.5f, 0.2f);
      addNoiseBurst(clip, noise, barStart + beat * kBeat + 0.5f * kBeat, 0.05f, 0.07f);
    }
    for (int step = 0; step < 16; ++step) {
      const int tone = pattern[step % 8];
      const int semitones = tone == 3 ? chord[0] + 12 : chord[tone];
      addTone(clip, barStart + step * 0.25f * kBeat, 0.25f * kBeat - 0.005f, noteHz(semitones + 12), 0.18f, 0.06f);
    }
  }
  normalise(clip, 0.5f);
  return clip;
}

const engine::AudioClipRef& SoundBank::coin() {
  if (!m_coin) m_coin = share(synthCoin());
  return m_coin;
}

const engine::AudioClipRef& SoundBank::item() {
  if (!m_item) m_item = share(synthItem());
  return m_item;
}

const engine::AudioClipRef& SoundBank::money() {
  if (!m_money) m_money = share(synthMoney());
  return m_money;
}

const engine::AudioClipRef& SoundBank::click() {
  if (!m_click) m_click = share(synthClick());
  return m_click;
}

const engine::AudioClipRef& SoundBank::hit() {
  if (!m_hit) m_hit = share(synthHit());
  return m_hit;
}

const engine::AudioClipRef& SoundBank::tick() {
  if (!m_tick) m_tick = share(synthTick());
  return m_tick;
}

const engine::AudioClipRef& SoundBank::fanfare() {
  if (!m_fanfare) m_fanfare = share(synthFanfare());
  return m_fanfare;
}

const engine::AudioClipRef& SoundBank::whoosh() {
  if (!m_whoosh) m_whoosh = share(synthWhoosh());
  return m_whoosh;
}

const engine::AudioClipRef& SoundBank::music() {
  if (!m_music) m_music = share(synthMusic());
  return m_music;
}

const engine::AudioClipRef& SoundBank::runMusic() {
  if (!m_runMusic) m_runMusic = share(synthRunMusic());
  return m_runMusic;
}

const engine::AudioClipRef& SoundBank::goldenMusic() {
  if (!m_goldenMusic) m_goldenMusic = share(synthGoldenMusic());
  return m_goldenMusic;
}

}  // namespace assets
