// Saved-progress keys and the crediting rule.

#include <gtest/gtest.h>

#include <limits>

#include "platform/prefs.hpp"
#include "progress/keys.hpp"
#include "progress/saved_progress.hpp"

using progress::ItemKind;
using progress::SavedProgress;

namespace {

TEST(ProgressKeys, OwnershipFamiliesAreSpelledExactly) {
  struct Case {
    std::string key, expected;
  };
  // Checks the bare key of item 0, a low number and the last items of each family. The spellings,
  // "OpendedWing" included, are the names under which progress is stored, so changing one would
  // make items already bought read as not owned.
  const Case cases[] = {
      {progress::skinOwnershipKey(0), "OpenSkin"},     {progress::skinOwnershipKey(1), "OpenSkin1"},
      {progress::skinOwnershipKey(30), "OpenSkin30"},  {progress::wingOwnershipKey(0), "OpendedWing"},
      {progress::wingOwnershipKey(26), "OpendedWing26"}, {progress::wingOwnershipKey(27), "OpendedWing27"},
      {progress::tailOwnershipKey(0), "OpenedTail"},   {progress::tailOwnershipKey(20), "OpenedTail20"},
      {SavedProgress::ownershipKey(ItemKind::Wing, 9), "OpendedWing9"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.key, c.expected);
}

TEST(SavedProgress, AFirstLaunchReadsDefaults) {
  // Nothing is stored, so each getter has to supply its own default: 0 for numbers, false for
  // flags.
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
  // The comparison is exact in case and length, and any other text reads as not lost.
  for (const char* other : {"t", "True", "", "TT"}) {
    prefs.setString("Lose", other);
    EXPECT_FALSE(saved.runLost()) << other;
  }
  // An integer stored under the same key does not count as the text "T" either.
  prefs.setInt("Lose", 1);
  EXPECT_FALSE(saved.runLost());
}

TEST(SavedProgress, CreditingAddsTheTalliesToTheBalancesAndLeavesTheTallies) {
  engine::Prefs prefs;
  SavedProgress saved(prefs);
  saved.setCoinsCost(100);
  saved.setMoneyCost(4);
  saved.setCoinsInSingleGame(30);
  saved.setMoneyInSingleGame(3);
  saved.creditTalliesToBalances();
  // Two credits give 100 + 2 x 30 = 160 coins and 4 + 2 x 3 = 10 money, so a caller must credit
  // once per run.
  saved.creditTalliesToBalances();  // nothing marks the tallies credited: a second credit adds them again
  EXPECT_EQ(saved.coinsCost(), 160);
  EXPECT_EQ(saved.moneyCost(), 10);
  EXPECT_EQ(saved.coinsInSingleGame(), 30);
  EXPECT_EQ(saved.moneyInSingleGame(), 3);

  // Sums stop at the 32-bit limit instead of wrapping to a negative balance.
  saved.setCoinsCost(std::numeric_limits<int32_t>::max() - 5);
  // The coin tally is still 30, and adding it to a balance 5 below the limit would overshoot by
  // 25.
  saved.creditTalliesToBalances();
  EXPECT_EQ(saved.coinsCost(), std::numeric_limits<int32_t>::max());
}

TEST(SavedProgress, OwnershipAndSelectionUseTheirOwnKeys) {
  engine::Prefs prefs;
  SavedProgress saved(prefs);
  saved.setOwned(ItemKind::Skin, 30);
  // The worn wing is stored as a number under "Wing", separate from the ownership key
  // "OpendedWing27"; selecting does not require owning.
  saved.setSelected(ItemKind::Wing, 27);
  EXPECT_EQ(prefs.getInt("OpenSkin30"), 1);
  EXPECT_EQ(prefs.getInt("Wing"), 27);
  EXPECT_TRUE(saved.owned(ItemKind::Skin, 30));
  prefs.setInt("OpenSkin3", 2);  // only exactly 1 means owned
  EXPECT_FALSE(saved.owned(ItemKind::Skin, 3));
  saved.setHasSeenTutorial();
  // This flag is stored as the text "True", unlike ownership, which is the integer 1.
  EXPECT_EQ(prefs.getString("Has Seen Tutorial"), "True");
}

}  // namespace
