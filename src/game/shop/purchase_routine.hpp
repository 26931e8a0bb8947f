#pragma once
// The purchase routine that the six buy components share: read the price from the item's label, test the
// balance of the component's currency, and on success mark the item owned, swap its buy button for its select
// button and debit the balance; the balance is logged after every attempt that read a price.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.hpp"
#include "engine/ui/graphic.hpp"
#include "game/vocab/item_kinds.hpp"
#include "game/shop/price_label.hpp"
#include "game/vocab/refs.hpp"

namespace game::shop {

using progress::Currency;

// What the six buy components (skinsBuyCoins, skinBuyMoney, wingsBuyCoins, wingsBuyMoney, tailsBuyCoins,
// tailsBuyMoney) share. They differ only in the kind and currency they sell, the name of their price labels,
// their actions and where they keep the unlock key of the attempt.
class Buyer : public engine::Component {
 public:
  ObjectList buyButtons;    // by position: the action buy<K> works on position K - 1
  ObjectList selectButton;  // the select buttons of the same items
  ObjectRef unEnough;       // the not-enough panel

 protected:
  Buyer(progress::ItemKind kind, Currency currency) : m_kind(kind), m_currency(currency) {}

  // The unlock key of the action numbered `action` (buy1 is 1): the item the table says it sells.
  std::string unlockKey(int action) const;
  // One attempt at position `x` (WhatToDoInOneTime), at the price `priceLabels[x]` shows, read into
  // coinsCostInt. A missing or unreadable label ends the attempt with no change and no log line; `logSuffix`
  // follows the logged balance.
  void attemptPurchase(const std::vector<Ref<engine::ui::Text>>& priceLabels, const std::string& key,
                       std::string_view logSuffix = {});

  int32_t coinsCostInt = 0;  // the price of the attempt under way (so named in the money components too)
  int x = 0;                 // its position

 private:
  progress::ItemKind m_kind;
  Currency m_currency;
};

}  // namespace game::shop
