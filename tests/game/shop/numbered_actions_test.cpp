// The numbered actions of the shop's components (buy1 .., Skin1 ..) are as many as the item table makes them, so
// that a new row of the table brings its buy, select and highlight actions with it.

#include <gtest/gtest.h>

#include <cstddef>

#include "game/vocab/item_kinds.hpp"
#include "game/shop/ButtonSkinsManager.hpp"
#include "game/shop/buttonTailsManager.hpp"
#include "game/shop/buttonWingsManager.hpp"
#include "game/shop/skinBuyMoney.hpp"
#include "game/shop/skinsBuyCoins.hpp"
#include "game/shop/skinsTakingManager.hpp"
#include "game/shop/tailsBuyCoins.hpp"
#include "game/shop/tailsBuyMoney.hpp"
#include "game/shop/tailsTakingManager.hpp"
#include "game/shop/wingsBuyCoins.hpp"
#include "game/shop/wingsBuyMoney.hpp"
#include "game/shop/wingsTakingManager.hpp"

using progress::Currency;
using progress::ItemKind;

namespace {

// Compares the length of each shop component's action list with the count that the item table
// gives for it. Buy lists are matched by item kind and currency together, while select and
// highlight lists depend on the kind alone. The lists are read through static calls, so no engine
// or component object is needed. Lengths are all it checks, not what an action does or which item
// it belongs to.
TEST(NumberedActions, EachFamilyIsAsLongAsTheItemTableMakesIt) {
  // One row per component: its name for the failure message, the length of its list, and the
  // length expected from the table.
  struct Case {
    const char* component;
    size_t actions;
    int table;
  };
  // A component with a new action list needs its own row here, because nothing gathers them
  // automatically.
  const Case cases[] = {
      {"skinsBuyCoins", game::skinsBuyCoins::buyActions().size(),
       progress::buyActionCount(ItemKind::Skin, Currency::Coins)},
      {"skinBuyMoney", game::skinBuyMoney::buyActions().size(),
       progress::buyActionCount(ItemKind::Skin, Currency::Money)},
      {"wingsBuyCoins", game::wingsBuyCoins::buyActions().size(),
       progress::buyActionCount(ItemKind::Wing, Currency::Coins)},
      {"wingsBuyMoney", game::wingsBuyMoney::buyActions().size(),
       progress::buyActionCount(ItemKind::Wing, Currency::Money)},
      {"tailsBuyCoins", game::tailsBuyCoins::buyActions().size(),
       progress::buyActionCount(ItemKind::Tail, Currency::Coins)},
      {"tailsBuyMoney", game::tailsBuyMoney::buyActions().size(),
       progress::buyActionCount(ItemKind::Tail, Currency::Money)},
      {"skinsTakingManager", game::skinsTakingManager::selectActions().size(), progress::itemCount(ItemKind::Skin)},
      {"wingsTakingManager", game::wingsTakingManager::selectActions().size(), progress::itemCount(ItemKind::Wing)},
      {"tailsTakingManager", game::tailsTakingManager::selectActions().size(), progress::itemCount(ItemKind::Tail)},
      {"ButtonSkinsManager", game::ButtonSkinsManager::highlightActions().size(), progress::itemCount(ItemKind::Skin)},
      {"buttonWingsManager", game::buttonWingsManager::highlightActions().size(), progress::itemCount(ItemKind::Wing)},
      // One more than there are tails.
      {"buttonTailsManager", game::buttonTailsManager::highlightActions().size(),
       progress::itemCount(ItemKind::Tail) + 1},
  };
  // The table counts in int and the lists in size_t, so the cast avoids a signed and unsigned
  // comparison; a negative count would become a huge number and fail. EXPECT_EQ lets the loop go
  // on, so one run reports each mismatch.
  for (const Case& c : cases) EXPECT_EQ(c.actions, static_cast<size_t>(c.table)) << c.component;
}

}  // namespace
