#pragma once
// The thin layer through which components read and write saved progress: one
// accessor pair per key, the ownership families, and the crediting rule that
// three components share. Construct it on the spot from the engine's store
// (`progress::SavedProgress saved(prefs());`); it holds nothing but the
// reference.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/prefs.hpp"
#include "game/vocab/item_kinds.hpp"

namespace progress {

class SavedProgress {
 public:
  explicit SavedProgress(engine::Prefs& prefs) : m_prefs(prefs) {}

  int32_t coinsCost() const;
  void setCoinsCost(int32_t value);
  int32_t moneyCost() const;
  void setMoneyCost(int32_t value);
  int32_t coinsInSingleGame() const;
  void setCoinsInSingleGame(int32_t value);
  int32_t moneyInSingleGame() const;
  void setMoneyInSingleGame(int32_t value);
  // The part of each tally that the balances hold already.
  int32_t coinsCreditedInSingleGame() const;
  int32_t moneyCreditedInSingleGame() const;
  // A run starts: nothing of it has been credited yet.
  void clearRunCredits();

  // "Lose": exactly "T" means lost; any other value, the unset "" included,
  // means the run goes on.
  std::string lose() const;
  bool runLost() const;
  void setRunLost(bool lost);  // writes "T" or "F"

  int32_t score() const;
  void setScore(int32_t value);
  int32_t bestScore() const;
  void setBestScore(int32_t value);

  int32_t selected(ItemKind kind) const;  // "Skin", "Wing" or "Tail"
  void setSelected(ItemKind kind, int32_t index);
  // The ownership key of an item number (item_kinds.hpp) reads 1.
  bool owned(ItemKind kind, int item) const;
  void setOwned(ItemKind kind, int item);  // writes 1

  int32_t soundKey() const;
  void setSoundKey(int32_t value);
  int32_t musicKey() const;
  void setMusicKey(int32_t value);
  // Tilt settings, read within their ranges whatever the save holds: the sensitivity in percent (50 to 200; the
  // unset 0 reads 100), the level poses in thousandths of full tilt (-1000 to 1000), inverted when the key
  // reads 1.
  static constexpr int32_t kMinTiltSensitivity = 50;
  static constexpr int32_t kMaxTiltSensitivity = 200;
  int32_t tiltSensitivity() const;
  void setTiltSensitivity(int32_t percent);  // brought into 50 to 200
  int32_t tiltLevel() const;
  void setTiltLevel(int32_t thousandths);  // brought into -1000 to 1000
  int32_t stickLevel() const;
  void setStickLevel(int32_t thousandths);
  bool tiltInverted() const;
  void setTiltInverted(bool inverted);  // writes 1 or 0

  bool hasSeenTutorial() const;  // "Has Seen Tutorial" reads "True"
  void setHasSeenTutorial();
  // Accessibility settings; a save that never set one reads 100 %, motion as it
  // is, fly on the right.
  int32_t textSize() const;           // 100, 125 or 150
  void setTextSize(int32_t percent);  // 125 and 150 are kept as they are,
                                      // anything else as 100
  bool reduceMotion() const;
  void setReduceMotion(bool on);  // writes 1 or -1
  bool leftHanded() const;
  void setLeftHanded(bool on);  // writes 1 or -1
  int32_t adPlay() const;
  int32_t rlAnimPossible() const;
  void setRlAnimPossible(int32_t value);

  // Adds to the balances what the run's tallies gained since the previous
  // credit, coins first, then money, and marks the tallies credited. The
  // tallies stay as they are (the losing panel shows the whole run), so a loss,
  // a continue, more pickups, a second loss and the way home pay every coin
  // exactly once. Sums saturate at the 32-bit limits instead of wrapping.
  void creditTalliesToBalances();

  // The reward of a watched ad: adds `amount` to "Coins Cost" or to "Money
  // Cost" (saturating).
  void addToCoinsCost(int32_t amount);
  void addToMoneyCost(int32_t amount);

  // The double-reward offer, in this order: both tallies doubled (money first),
  // then "Money Cost" += the doubled money tally / 2, then "Coins Cost" += the
  // doubled coin tally / 2 (halving truncates toward zero). What it pays counts
  // as credited. After a loss that credited the run, the balances hold its
  // gains twice, the tallies show them doubled, and a later credit pays nothing
  // more.
  void doubleRunReward();

  // a + b, held within the 32-bit range.
  static int32_t saturatingAdd(int32_t a, int32_t b);

 private:
  // Pays the gain of one tally since its last credit into its balance.
  void credit(std::string_view balanceKey, std::string_view tallyKey, std::string_view creditedKey);

  engine::Prefs& m_prefs;
};

}  // namespace progress
