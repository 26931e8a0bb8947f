/*
 * Compares the golden state with the one from the previous late update, so banners and one-shot
 * sounds fire only on a change, while the sky and music are brought in line every time.
 */
#include "presentation/GoldenModeCue.hpp"

#include "presentation/FeedbackSound.hpp"

namespace game {

void GoldenModeCue::lateUpdate() {
  const bool golden = road && road->goldenMode();
  if (golden && !m_golden) {
    // Kept for the end banner: if 20 is stored here, 22 at the end picks fasterText and 20 picks
    // topSpeedText.
    m_speedBefore = road->onEnableSpeed;
    if (goldenBanner) goldenBanner->setTrigger("show");
    playFeedback(prefs(), sound, fanfareClip);
  }
  // A road that is gone also reads as not golden, but then no ending is announced.
  if (!golden && m_golden && road) {
    // The ramp raises the base speed at the end of golden mode until it has passed 30.
    if (endText) endText->text = road->onEnableSpeed > m_speedBefore ? fasterText : topSpeedText;
    if (endBanner) endBanner->setTrigger("show");
    playFeedback(prefs(), sound, whooshClip);
  }
  m_golden = golden;
  if (skyTint) skyTint->setBool("golden", golden);
  const bool music = musicSwitchedOn(prefs());
  playMusic(runMusic, music && !golden);
  playMusic(goldenMusic, music && golden);
}

void GoldenModeCue::playMusic(const Ref<engine::AudioSource>& music, bool on) {
  if (music && music->enabled() != on) music->setEnabled(on);
}

}  // namespace game
