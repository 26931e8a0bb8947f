#pragma once
// The thin layer through which components read and write saved progress: one accessor pair per key, the
// ownership families, and the crediting rule that three components share. Construct it on the spot from the
// engine's store (`progress::SavedProgress saved(prefs());`); it holds nothing but the reference.

#include <cstdint>
#include <string>

#include "platform/prefs.hpp"

namespace progress {

enum class ItemKind { Skin, Wing, Tail };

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

  // "Lose": exactly "T" means lost; any other value, the unset "" included, means the run goes on.
  std::string lose() const;
  bool runLost() const;
  void setRunLost(bool lost);  // writes "T" or "F"

  int32_t score() const;
  void setScore(int32_t value);

  int32_t selected(ItemKind kind) const;  // "Skin", "Wing" or "Tail"
  void setSelected(ItemKind kind, int32_t index);
  // The ownership key of a shop position reads 1.
  bool owned(ItemKind kind, int position) const;
  void setOwned(ItemKind kind, int position);  // writes 1
  static std::string ownershipKey(ItemKind kind, int position);

  int32_t soundKey() const;
  void setSoundKey(int32_t value);
  int32_t musicKey() const;
  void setMusicKey(int32_t value);
  bool hasSeenTutorial() const;  // "Has Seen Tutorial" reads "True"
  void setHasSeenTutorial();
  int32_t adPlay() const;
  int32_t rlAnimPossible() const;
  void setRlAnimPossible(int32_t value);

  // Adds the run's tallies to the balances, in this order: read "Coins Cost", read "Coins in single game",
  // write their sum; then the same for money. The tallies stay as they are. Sums saturate at the 32-bit
  // limits instead of wrapping.
  void creditTalliesToBalances();

  // The reward of a watched ad: adds `amount` to "Coins Cost" or to "Money Cost" (saturating).
  void addToCoinsCost(int32_t amount);
  void addToMoneyCost(int32_t amount);

  // The double-reward offer, in this order: both tallies doubled (money first), then "Money Cost" += the
  // doubled money tally / 2, then "Coins Cost" += the doubled coin tally / 2 (halving truncates toward zero).
  // After a loss that credited the run, the balances hold its gains twice and the tallies show them doubled.
  void doubleRunReward();

  // a + b, held within the 32-bit range.
  static int32_t saturatingAdd(int32_t a, int32_t b);

 private:
  engine::Prefs& m_prefs;
};

}  // namespace progress
