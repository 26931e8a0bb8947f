/*
 * Compares the road's golden flag with the copy kept from the last frame, plays the start or end
 * cues on the frame it flips, then eases the sky veil and sets both music sources. Without a road
 * the flag counts as false: the veil fades and no end cue plays.
 */
#include "game/kit/GoldenModeCue.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "game/kit/FeedbackSound.hpp"

namespace game {

void GoldenModeCue::lateUpdate() {
  const bool golden = road && road->goldenMode();
  if (golden && !m_golden) {
    // Kept until the end cue compares it: 20 here and 21 then shows fasterText, 20 and 20 shows
    // topSpeedText.
    m_speedBefore = road->onEnableSpeed;
    if (goldenBanner) goldenBanner->play();
    playFeedback(prefs(), sound, fanfareClip);
  }
  if (!golden && m_golden && road) {
    // The ramp raises the base speed at the end of golden mode until it has passed 30.
    if (endText) endText->text = road->onEnableSpeed > m_speedBefore ? fasterText : topSpeedText;
    if (endBanner) endBanner->play();
    playFeedback(prefs(), sound, whooshClip);
  }
  // Stored after both checks above, which need the previous frame's value to see a change.
  m_golden = golden;
  tintSky(golden);
  const bool music = musicSwitchedOn(prefs());
  playMusic(runMusic, music && !golden);
  playMusic(goldenMusic, music && golden);
}

void GoldenModeCue::tintSky(bool golden) {
  if (!skyTint) return;
  float& alpha = skyTint->color.a;
  const float goal = golden ? skyAlpha : 0.0f;
  if (alpha == goal) return;
  const float seconds = std::max(golden ? skyIn : skyOut, 1e-3f);
  // At the defaults the veil gains 0.8 / 0.8 = 1 alpha a second and loses 0.8 / 1.2, about 0.67.
  const float step = skyAlpha / seconds * static_cast<float>(time().unscaledDeltaTime());
  alpha = alpha < goal ? std::min(goal, alpha + step) : std::max(goal, alpha - step);
  skyTint->gameObject().setActive(alpha > 0);
}

void GoldenModeCue::playMusic(const Ref<engine::AudioSource>& music, bool on) {
  if (music && music->enabled() != on) music->setEnabled(on);
}

}  // namespace game
