#pragma once
// The purchase routine that the six buy components share: read the price from the item's label, test the
// balance of the component's currency, and on success mark the item owned, swap its buy button for its select
// button and debit the balance; the balance is logged after every attempt that read a price.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/graphic.hpp"
#include "progress/item_kinds.hpp"
#include "run/refs.hpp"

namespace engine {
class Component;
}

namespace game::shop {

using progress::Currency;

// The ownership key that the action numbered `action` (buy1 is 1) of the kind's buy component for `currency`
// unlocks.
std::string unlockKey(progress::ItemKind kind, Currency currency, int action);

// A price label's text as a base-10 32-bit integer: blanks around it and one leading sign are accepted;
// anything else (no digits, other characters, a value outside the 32-bit range) is refused.
bool parsePrice(std::string_view text, int32_t& price);

struct PurchaseArrays {
  const ObjectList& buyButtons;
  const ObjectList& selectButtons;
  const std::vector<Ref<engine::ui::Text>>& priceLabels;
  const ObjectRef& unEnough;
};

// One attempt at position `x`. `price` receives the parsed price (the component's own field). A missing or
// unreadable label ends the attempt with no change and no log line; `logSuffix` follows the logged balance.
void attemptPurchase(engine::Component& buyer, Currency currency, const PurchaseArrays& arrays, int x,
                     const std::string& ownershipKey, int32_t& price, std::string_view logSuffix = {});

}  // namespace game::shop
