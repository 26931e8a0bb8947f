/*
 * Goes straight to the store for every value and caches nothing, so separate instances over one
 * store see each other's writes. Tilt and text size are brought into range on reading as well as
 * on writing, since a save may hold other numbers. Crediting rests on three numbers per currency:
 * the run's tally, the mark of how much of it was paid, and the balance. A credit pays tally minus
 * mark and then moves the mark up, so a new run must clear the marks along with its tallies.
 */
#include "game/progress/saved_progress.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/progress/keys.hpp"

namespace progress {

namespace {
// Narrows a sum to 32 bits by holding it at the nearer limit. The caller has to form the sum in 64
// bits, or it would overflow before reaching this check.
int32_t clamped(int64_t value) {
  if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

constexpr int32_t kFullTilt = 1000;  // a level pose of full tilt, in thousandths
}  // namespace

int32_t SavedProgress::coinsCost() const { return m_prefs.getInt(kCoinsCost); }
void SavedProgress::setCoinsCost(int32_t value) { m_prefs.setInt(kCoinsCost, value); }
int32_t SavedProgress::moneyCost() const { return m_prefs.getInt(kMoneyCost); }
void SavedProgress::setMoneyCost(int32_t value) { m_prefs.setInt(kMoneyCost, value); }
int32_t SavedProgress::coinsInSingleGame() const { return m_prefs.getInt(kCoinsInSingleGame); }
void SavedProgress::setCoinsInSingleGame(int32_t value) { m_prefs.setInt(kCoinsInSingleGame, value); }
int32_t SavedProgress::moneyInSingleGame() const { return m_prefs.getInt(kMoneyInSingleGame); }
void SavedProgress::setMoneyInSingleGame(int32_t value) { m_prefs.setInt(kMoneyInSingleGame, value); }
int32_t SavedProgress::coinsCreditedInSingleGame() const { return m_prefs.getInt(kCoinsCreditedInSingleGame); }
int32_t SavedProgress::moneyCreditedInSingleGame() const { return m_prefs.getInt(kMoneyCreditedInSingleGame); }
// Resets the marks only; the tallies have their own setters. With an old mark of 50 left in place,
// a new run would be paid nothing for its first 50.
void SavedProgress::clearRunCredits() {
  m_prefs.setInt(kCoinsCreditedInSingleGame, 0);
  m_prefs.setInt(kMoneyCreditedInSingleGame, 0);
}

std::string SavedProgress::lose() const { return m_prefs.getString(kLose); }
bool SavedProgress::runLost() const { return m_prefs.getString(kLose) == kLost; }
void SavedProgress::setRunLost(bool lost) { m_prefs.setString(kLose, std::string(lost ? kLost : kNotLost)); }

int32_t SavedProgress::score() const { return m_prefs.getInt(kScore); }
void SavedProgress::setScore(int32_t value) { m_prefs.setInt(kScore, value); }
int32_t SavedProgress::bestScore() const { return m_prefs.getInt(kBestScore); }
void SavedProgress::setBestScore(int32_t value) { m_prefs.setInt(kBestScore, value); }

int32_t SavedProgress::selected(ItemKind kind) const { return m_prefs.getInt(kindInfo(kind).selectionKey); }
void SavedProgress::setSelected(ItemKind kind, int32_t index) { m_prefs.setInt(kindInfo(kind).selectionKey, index); }

bool SavedProgress::owned(ItemKind kind, int item) const { return m_prefs.getInt(ownershipKey(kind, item)) == 1; }
void SavedProgress::setOwned(ItemKind kind, int item) { m_prefs.setInt(ownershipKey(kind, item), 1); }

int32_t SavedProgress::soundKey() const { return m_prefs.getInt(kSoundKey); }
void SavedProgress::setSoundKey(int32_t value) { m_prefs.setInt(kSoundKey, value); }
int32_t SavedProgress::musicKey() const { return m_prefs.getInt(kMusicKey); }
void SavedProgress::setMusicKey(int32_t value) { m_prefs.setInt(kMusicKey, value); }
int32_t SavedProgress::tiltSensitivity() const {
  const int32_t percent = m_prefs.getInt(kTiltSensitivity);
  // Has to come before the clamp, which would turn the unset 0 into 50. Other values outside the
  // range are pulled in: 30 reads 50 and 500 reads 200.
  if (percent == 0) return 100;  // never set: the tilt as it always was
  return std::clamp(percent, kMinTiltSensitivity, kMaxTiltSensitivity);
}
void SavedProgress::setTiltSensitivity(int32_t percent) {
  // The clamp also keeps 0 out of the store, so 0 goes on meaning never set: a call with 0 stores
  // 50.
  m_prefs.setInt(kTiltSensitivity, std::clamp(percent, kMinTiltSensitivity, kMaxTiltSensitivity));
}
int32_t SavedProgress::tiltLevel() const { return std::clamp(m_prefs.getInt(kTiltLevel), -kFullTilt, kFullTilt); }
void SavedProgress::setTiltLevel(int32_t thousandths) {
  m_prefs.setInt(kTiltLevel, std::clamp(thousandths, -kFullTilt, kFullTilt));
}
int32_t SavedProgress::stickLevel() const { return std::clamp(m_prefs.getInt(kStickLevel), -kFullTilt, kFullTilt); }
void SavedProgress::setStickLevel(int32_t thousandths) {
  m_prefs.setInt(kStickLevel, std::clamp(thousandths, -kFullTilt, kFullTilt));
}
bool SavedProgress::tiltInverted() const { return m_prefs.getInt(kTiltInvert) == 1; }
void SavedProgress::setTiltInverted(bool inverted) { m_prefs.setInt(kTiltInvert, inverted ? 1 : 0); }
bool SavedProgress::hasSeenTutorial() const { return m_prefs.getString(kHasSeenTutorial) == kTutorialSeen; }
void SavedProgress::setHasSeenTutorial() { m_prefs.setString(kHasSeenTutorial, std::string(kTutorialSeen)); }
namespace {
// Shared by the reader and the writer so that both accept the same sizes. Nothing is rounded to
// the nearest size: 130 gives 100, not 125.
int32_t knownTextSize(int32_t percent) { return percent == 125 || percent == 150 ? percent : 100; }
}  // namespace

int32_t SavedProgress::textSize() const { return knownTextSize(m_prefs.getInt(kTextSizeKey)); }
void SavedProgress::setTextSize(int32_t percent) { m_prefs.setInt(kTextSizeKey, knownTextSize(percent)); }
bool SavedProgress::reduceMotion() const { return m_prefs.getInt(kReduceMotionKey) == 1; }
void SavedProgress::setReduceMotion(bool on) { m_prefs.setInt(kReduceMotionKey, on ? 1 : -1); }
bool SavedProgress::leftHanded() const { return m_prefs.getInt(kLeftHandedKey) == 1; }
void SavedProgress::setLeftHanded(bool on) { m_prefs.setInt(kLeftHandedKey, on ? 1 : -1); }
int32_t SavedProgress::adPlay() const { return m_prefs.getInt(kAdPlay); }
int32_t SavedProgress::rlAnimPossible() const { return m_prefs.getInt(kRlAnimPossible); }
void SavedProgress::setRlAnimPossible(int32_t value) { m_prefs.setInt(kRlAnimPossible, value); }

// Widens both operands before adding, because signed 32-bit overflow is undefined behaviour:
// 2147483647 + 10 stays 2147483647.
int32_t SavedProgress::saturatingAdd(int32_t a, int32_t b) { return clamped(int64_t(a) + int64_t(b)); }

// With a balance of 100, a tally of 50 and a mark of 30 it pays 20: the balance becomes 120 and
// the mark 50. A repeated call then finds tally and mark equal and returns.
void SavedProgress::credit(std::string_view balanceKey, std::string_view tallyKey, std::string_view creditedKey) {
  const int32_t balance = m_prefs.getInt(balanceKey);
  const int32_t tally = m_prefs.getInt(tallyKey);
  const int32_t credited = m_prefs.getInt(creditedKey);
  // A tally below its mark gained nothing new; the mark stays, so nothing is
  // paid twice.
  if (tally <= credited) return;
  m_prefs.setInt(balanceKey, clamped(int64_t(balance) + int64_t(tally) - int64_t(credited)));
  // Moves to the full tally even when the balance hit its limit, so what did not fit is dropped
  // and not paid later.
  m_prefs.setInt(creditedKey, tally);
}

void SavedProgress::creditTalliesToBalances() {
  credit(kCoinsCost, kCoinsInSingleGame, kCoinsCreditedInSingleGame);
  credit(kMoneyCost, kMoneyInSingleGame, kMoneyCreditedInSingleGame);
}

void SavedProgress::addToCoinsCost(int32_t amount) { setCoinsCost(saturatingAdd(coinsCost(), amount)); }
void SavedProgress::addToMoneyCost(int32_t amount) { setMoneyCost(saturatingAdd(moneyCost(), amount)); }

// A credited run with tally 50, mark 50 and balance 150 ends with tally 100, mark 100 and balance
// 200. With nothing credited yet (mark 0, balance 100) it ends with tally 100, mark 50 and balance
// 150, and the next credit pays the other 50, so both orders reach 200.
void SavedProgress::doubleRunReward() {
  setMoneyInSingleGame(saturatingAdd(moneyInSingleGame(), moneyInSingleGame()));
  setCoinsInSingleGame(saturatingAdd(coinsInSingleGame(), coinsInSingleGame()));
  // The coin balance is computed before the money is credited and written after
  // it.
  const int32_t coinsPaid = coinsInSingleGame() / 2;
  const int32_t coins = saturatingAdd(coinsCost(), coinsPaid);
  const int32_t moneyPaid = moneyInSingleGame() / 2;
  setMoneyCost(saturatingAdd(moneyCost(), moneyPaid));
  setCoinsCost(coins);
  // Paid once more on top of what was credited: the doubled tallies are
  // credited as far as they have been paid.
  m_prefs.setInt(kCoinsCreditedInSingleGame, saturatingAdd(coinsCreditedInSingleGame(), coinsPaid));
  // Raised by the amount paid rather than set to the tally, so that a part not yet credited stays
  // due.
  m_prefs.setInt(kMoneyCreditedInSingleGame, saturatingAdd(moneyCreditedInSingleGame(), moneyPaid));
}

}  // namespace progress
