// Saved-progress keys, the crediting rule and the tilt settings.

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/prefs.hpp"
#include "game/progress/saved_progress.hpp"

using progress::ItemKind;
using progress::SavedProgress;

namespace {

// Checks the saved-progress rules against in-memory preferences, writing through SavedProgress and
// reading the raw key, or the other way round, so that both the rule and the stored form are
// fixed. Each test makes its own store, which starts empty and therefore reads as zero or false
// here. The tallies of a run are kept apart from the balances, and crediting moves the gains from
// one to the other. Values outside a range or the 32-bit limit are held at the limit.
TEST(SavedProgress, AFirstLaunchReadsDefaults) {
  engine::Prefs prefs;
  SavedProgress saved(prefs);
  EXPECT_EQ(saved.coinsCost(), 0);
  EXPECT_EQ(saved.moneyCost(), 0);
  EXPECT_EQ(saved.coinsInSingleGame(), 0);
  EXPECT_EQ(saved.score(), 0);
  EXPECT_FALSE(saved.runLost());
  EXPECT_EQ(saved.selected(ItemKind::Skin), 0);
  EXPECT_FALSE(saved.owned(ItemKind::Tail, 0));
  EXPECT_FALSE(saved.hasSeenTutorial());
  EXPECT_EQ(saved.soundKey(), 0);
}

TEST(SavedProgress, TheRunLostFlagIsTheOneLetterStringT) {
  engine::Prefs prefs;
  SavedProgress saved(prefs);
  saved.setRunLost(true);
  EXPECT_EQ(prefs.getString("Lose"), "T");
  saved.setRunLost(false);
  EXPECT_EQ(prefs.getString("Lose"), "F");
  // The whole string has to match, case included, so near misses and the empty string read as a
  // run not lost.
  for (const char* other : {"t", "True", "", "TT"}) {
    prefs.setString("Lose", other);
    EXPECT_FALSE(saved.runLost()) << other;
  }
  // The same key holding a number is not a lost run either, even though 1 stands for true under
  // other keys.
  prefs.setInt("Lose", 1);
  EXPECT_FALSE(saved.runLost());
}

// A credit pays the tally less what this run has already been paid, which makes it harmless to
// repeat each frame. Coins at the first loss: 100 + 30 = 130. At the second the tally is 50, so 50
// - 30 = 20 more gives 150.
TEST(SavedProgress, EveryCreditPaysWhatTheTalliesGainedSinceTheOneBefore) {
  engine::Prefs prefs;
  SavedProgress saved(prefs);
  saved.setCoinsCost(100);
  saved.setMoneyCost(4);
  // A run: its pickups, a loss (credited every frame it lasts), a continue, more pickups, a second loss, the
  // doubling reward and the way home.
  struct Step {
    const char* what;
    int32_t coinsTally, moneyTally;  // -1: left as it is
    bool doubling;
    int32_t coinsBalance, moneyBalance;
  };
  const Step steps[] = {
      {"the first loss", 30, 3, false, 130, 7},
      {"a frame later", -1, -1, false, 130, 7},
      {"the second loss, after 2 coins and 1 money more", 50, 4, false, 150, 8},
      {"the doubling pays the whole run once more", -1, -1, true, 200, 12},
      {"home after the doubling", -1, -1, false, 200, 12},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    if (step.coinsTally >= 0) saved.setCoinsInSingleGame(step.coinsTally);
    if (step.moneyTally >= 0) saved.setMoneyInSingleGame(step.moneyTally);
    // Doubling turns the tally of 50 into 100 and pays the extra 50 itself, 150 to 200. The credit
    // that follows must find nothing left to pay.
    if (step.doubling) saved.doubleRunReward();
    saved.creditTalliesToBalances();
    EXPECT_EQ(saved.coinsCost(), step.coinsBalance);
    EXPECT_EQ(saved.moneyCost(), step.moneyBalance);
  }
  EXPECT_EQ(saved.coinsInSingleGame(), 100);  // the tallies stay: the losing panel shows the whole run
  EXPECT_EQ(saved.moneyInSingleGame(), 8);

  // The next run starts with nothing credited.
  saved.setCoinsInSingleGame(0);
  // Forgets what was paid for the old run. With 100 still on record, the new tally of 20 would not
  // count as a gain of 20.
  saved.clearRunCredits();
  saved.setCoinsInSingleGame(20);
  saved.creditTalliesToBalances();
  EXPECT_EQ(saved.coinsCost(), 220);

  // Sums stop at the 32-bit limit instead of wrapping to a negative balance.
  saved.setCoinsCost(std::numeric_limits<int32_t>::max() - 5);
  // The tally goes from 20, already paid, to 40, so the gain is 20 and the sum would pass the
  // limit by 15.
  saved.setCoinsInSingleGame(40);
  saved.creditTalliesToBalances();
  EXPECT_EQ(saved.coinsCost(), std::numeric_limits<int32_t>::max());
}

TEST(SavedProgress, OwnershipAndSelectionUseTheirOwnKeys) {
  engine::Prefs prefs;
  SavedProgress saved(prefs);
  // An owned item has a key of its own with the number in its name, while a selection stores the
  // number under the kind's key.
  saved.setOwned(ItemKind::Skin, 30);
  saved.setSelected(ItemKind::Wing, 27);
  EXPECT_EQ(prefs.getInt("OpenSkin30"), 1);
  EXPECT_EQ(prefs.getInt("Wing"), 27);
  EXPECT_TRUE(saved.owned(ItemKind::Skin, 30));
  prefs.setInt("OpenSkin3", 2);  // only exactly 1 means owned
  EXPECT_FALSE(saved.owned(ItemKind::Skin, 3));
  saved.setHasSeenTutorial();
  // This flag is the full word, unlike the one-letter flag of a lost run.
  EXPECT_EQ(prefs.getString("Has Seen Tutorial"), "True");
}

// The balance grows by half of the doubled tally, which is the old value unless doubling hit the
// limit. For kMax - 1 the tally stops at kMax, so the balance gains kMax / 2 = 1073741823 and not
// kMax - 1.
TEST(SavedProgress, DoublingTheRewardDoublesTheTalliesAndCreditsTheirOldValuesOnceMore) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  struct Case {
    int32_t coinsTally, moneyTally, coinsBalance, moneyBalance;
    int32_t coinsTallyAfter, moneyTallyAfter, coinsBalanceAfter, moneyBalanceAfter;
  };
  const Case cases[] = {
      {30, 3, 130, 8, 60, 6, 160, 11},                // a run credited at its loss: its gains count twice
      {7, 3, 7, 3, 14, 6, 14, 6},
      {0, 0, 55, 4, 0, 0, 55, 4},                     // nothing brought in: nothing changes
      {-5, 0, 10, 0, -10, 0, 5, 0},                   // halving truncates toward zero
      {kMax - 1, 0, 100, 0, kMax, 0, 100 + kMax / 2, 0},  // doubling stops at the 32-bit limit
      {40, 0, kMax - 10, 0, 80, 0, kMax, 0},
  };
  for (const Case& c : cases) {
    engine::Prefs prefs;
    SavedProgress saved(prefs);
    saved.setCoinsInSingleGame(c.coinsTally);
    saved.setMoneyInSingleGame(c.moneyTally);
    saved.setCoinsCost(c.coinsBalance);
    saved.setMoneyCost(c.moneyBalance);
    // No separate credit follows: the call alone must change both the tallies and the balances.
    saved.doubleRunReward();
    EXPECT_EQ(saved.coinsInSingleGame(), c.coinsTallyAfter) << c.coinsTally;
    EXPECT_EQ(saved.moneyInSingleGame(), c.moneyTallyAfter) << c.moneyTally;
    EXPECT_EQ(saved.coinsCost(), c.coinsBalanceAfter) << c.coinsTally;
    EXPECT_EQ(saved.moneyCost(), c.moneyBalanceAfter) << c.moneyTally;
  }
}

TEST(SavedProgress, AdRewardsAddToOneBalanceAndStopAtTheLimit) {
  engine::Prefs prefs;
  SavedProgress saved(prefs);
  saved.setCoinsCost(5);
  saved.addToCoinsCost(100);
  saved.addToMoneyCost(10);
  // Each reward reaches its own balance: 5 + 100 coins, and 10 money from nothing.
  EXPECT_EQ(saved.coinsCost(), 105);
  EXPECT_EQ(saved.moneyCost(), 10);
  saved.setMoneyCost(std::numeric_limits<int32_t>::max() - 3);
  saved.addToMoneyCost(10);
  EXPECT_EQ(saved.moneyCost(), std::numeric_limits<int32_t>::max());
}

}  // namespace

namespace {

TEST(SavedProgress, TiltSettingsReadAsTheOldTiltUntilSetAndWithinTheirRangesWhateverTheSaveHolds) {
  struct Case {
    const char* key;
    int32_t stored;  // 0: never written
    // A pointer to the getter lets one loop check several settings, each with its own default and
    // range.
    int32_t (SavedProgress::*read)() const;
    int32_t reads;
  };
  // Sensitivity is held within 50 to 200 and reads 100 when unset; the levels are held within
  // -1000 to 1000 and read 0. The smallest 32-bit number has no positive counterpart, so a range
  // check that negated it would overflow.
  const Case cases[] = {
      {"Tilt Sensitivity", 0, &SavedProgress::tiltSensitivity, 100},
      {"Tilt Sensitivity", 150, &SavedProgress::tiltSensitivity, 150},
      {"Tilt Sensitivity", 10, &SavedProgress::tiltSensitivity, 50},
      {"Tilt Sensitivity", -300, &SavedProgress::tiltSensitivity, 50},
      {"Tilt Sensitivity", 5000, &SavedProgress::tiltSensitivity, 200},
      {"Tilt Level", 0, &SavedProgress::tiltLevel, 0},
      {"Tilt Level", -350, &SavedProgress::tiltLevel, -350},
      {"Tilt Level", 99999, &SavedProgress::tiltLevel, 1000},
      {"Stick Level", std::numeric_limits<int32_t>::min(), &SavedProgress::stickLevel, -1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.stored));
    engine::Prefs prefs;
    // A zero row leaves the key absent, so it tests the default and not a stored 0.
    if (c.stored != 0) prefs.setInt(c.key, c.stored);
    EXPECT_EQ((SavedProgress(prefs).*c.read)(), c.reads);
  }

  engine::Prefs prefs;
  SavedProgress saved(prefs);
  EXPECT_FALSE(saved.tiltInverted());
  saved.setTiltInverted(true);
  EXPECT_EQ(prefs.getInt("Tilt Invert"), 1);
  prefs.setInt("Tilt Invert", 2);  // only exactly 1 means inverted
  EXPECT_FALSE(saved.tiltInverted());
  saved.setTiltSensitivity(20);  // a setter keeps the range too
  // The value is limited before it is stored, so the raw key holds 50 and not 20. The getters
  // limit again because a save can hold anything.
  EXPECT_EQ(prefs.getInt("Tilt Sensitivity"), 50);
  saved.setStickLevel(-4000);
  EXPECT_EQ(prefs.getInt("Stick Level"), -1000);
}

}  // namespace
