/*
 * Polls the saved lost flag in each update and judges a loss once, in the first update that sees
 * it.
 */
#include "game/kit/BestScore.hpp"

#include "game/progress/saved_progress.hpp"

namespace game {

void BestScore::start() {
  m_bestBefore = progress::SavedProgress(prefs()).bestScore();
  if (newBest) newBest->setActive(false);
}

void BestScore::update() {
  progress::SavedProgress saved(prefs());
  if (!saved.runLost()) {
    m_judged = false;  // a continue: the next loss is judged again
    return;
  }
  if (m_judged || !road) return;
  m_judged = true;
  const int32_t score = road->score();
  // Strictly greater: equalling a best of 50 saves nothing and keeps the mark hidden.
  const bool beaten = score > m_bestBefore;
  if (beaten) saved.setBestScore(score);
  if (newBest) newBest->setActive(beaten);
}

}  // namespace game
