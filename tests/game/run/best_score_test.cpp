// The best score judged at each loss of a run: on the track generator's own score, against the best the run
// started with.

#include <gtest/gtest.h>

#include "game/kit/BestScore.hpp"
#include "game/progress/saved_progress.hpp"
#include "game/run/sRoadScript.hpp"
#include "support/menu_fixture.hpp"

namespace {

class BestScoreTest : public testing_support::MenuTest {};

TEST_F(BestScoreTest, ARunLostBeforeItsFirstGateIsNoBestWhateverThePreviousRunLeftInScore) {
  progress::SavedProgress saved(engine->prefs());
  saved.setScore(500);  // the previous run's, from a save made before the best was kept
  auto& road = build<game::sRoadScript>("Track");
  engine::GameObject& mark = engine->createObject("NewBest");
  build<game::BestScore>("RunControl", [&](game::BestScore& best) {
    best.road = road;
    best.newBest = mark;
  });
  frames(1);
  EXPECT_FALSE(mark.activeSelf());
  saved.setRunLost(true);
  frames(2);
  EXPECT_EQ(saved.bestScore(), 0);
  EXPECT_FALSE(mark.activeSelf());
}

}  // namespace
