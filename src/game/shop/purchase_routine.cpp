/*
 * Runs one purchase attempt against the saved balance. A derived component sets `x` first, since
 * the price labels, buy buttons and select buttons are all looked up by it, and passes the key to
 * mark as owned, which unlockKey can supply. The attempt then either opens the not-enough panel or
 * records the item, swaps its buttons and debits the price.
 */
#include "game/shop/purchase_routine.hpp"

#include <algorithm>
#include <limits>

#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/prefs.hpp"
#include "game/progress/saved_progress.hpp"

namespace game::shop {

namespace {


int32_t balanceOf(progress::SavedProgress& saved, Currency currency) {
  return currency == Currency::Coins ? saved.coinsCost() : saved.moneyCost();
}

void setBalance(progress::SavedProgress& saved, Currency currency, int32_t value) {
  if (currency == Currency::Coins) {
    saved.setCoinsCost(value);
  } else {
    saved.setMoneyCost(value);
  }
}

// Gives null both for a position off the list and for a handle that yields no object, so callers
// need one test.
template <class T>
T* at(const std::vector<engine::Handle<T>>& list, int index) {
  return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)].get() : nullptr;
}

}  // namespace

// The key follows the item that the action sells in this kind and currency, not the button's
// position.
std::string Buyer::unlockKey(int action) const {
  return progress::ownershipKey(m_kind, progress::itemBoughtBy(m_kind, m_currency, action));
}

void Buyer::attemptPurchase(const std::vector<Ref<engine::ui::Text>>& priceLabels, const std::string& key,
                            std::string_view logSuffix) {
  const engine::ui::Text* label = at(priceLabels, x);
  // A failed parse leaves coinsCostInt at the price of the previous attempt.
  if (!label || !parsePrice(label->text, coinsCostInt)) return;
  progress::SavedProgress saved(prefs());
  // An exact balance is enough: 100 coins buy an item priced 100 and leave 0.
  if (balanceOf(saved, m_currency) < coinsCostInt) {
    if (engine::GameObject* panel = unEnough.get()) panel->setActive(true);
  } else {
    prefs().setInt(key, 1);
    if (engine::GameObject* buy = at(buyButtons, x)) buy->setActive(false);
    if (engine::GameObject* select = at(selectButton, x)) select->setActive(true);
    // The price is at most the balance here, so nothing goes below zero; a negative price would raise the
    // balance, which is held at the 32-bit limit rather than wrapped.
    const int64_t left = int64_t(balanceOf(saved, m_currency)) - int64_t(coinsCostInt);
    // With a balance of 2147483000 and a price of -1000 the result is 2147484000, stored as
    // 2147483647.
    setBalance(saved, m_currency, static_cast<int32_t>(std::min<int64_t>(left, std::numeric_limits<int32_t>::max())));
  }
  // The balance is read again here, so a successful attempt logs the amount left after the debit.
  debugLog(std::to_string(balanceOf(saved, m_currency)) + std::string(logSuffix));
}

}  // namespace game::shop
