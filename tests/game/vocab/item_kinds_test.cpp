// The item table: the keys of each kind as saves have always spelled them, and what follows from the rows: every
// item with a key is sold by exactly one buy action, the one its shop card binds, and unlocks its own key.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "game/vocab/item_kinds.hpp"

using progress::Currency;
using progress::ItemKind;

namespace {

TEST(ItemKinds, KeysAreSpelledAsSavesHaveThem) {
  struct Case {
    ItemKind kind;
    const char* selection;
    std::map<int, const char*> ownership;  // item number -> key
    int keys;
  };
  const Case cases[] = {
      {ItemKind::Skin, "Skin", {{0, "OpenSkin"}, {1, "OpenSkin1"}, {30, "OpenSkin30"}}, 31},
      {ItemKind::Wing,
       "Wing",
       {{0, "OpendedWing"}, {9, "OpendedWing9"}, {26, "OpendedWing26"}, {27, "OpendedWing27"}},
       28},
      {ItemKind::Tail, "Tail", {{0, "OpenedTail"}, {20, "OpenedTail20"}}, 21},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(progress::kindInfo(c.kind).selectionKey, c.selection);
    EXPECT_EQ(progress::keyCount(c.kind), c.keys) << c.selection;
    for (const auto& [item, key] : c.ownership) EXPECT_EQ(progress::ownershipKey(c.kind, item), key);
  }
}

TEST(ItemKinds, EveryKeyedItemIsSoldByTheOneActionItsCardBinds) {
  for (ItemKind kind : progress::kItemKinds) {
    SCOPED_TRACE(progress::kindInfo(kind).shopName);
    // What each buy action unlocks.
    std::map<int, std::pair<Currency, int>> soldBy;  // item number -> currency, action
    for (Currency currency : {Currency::Coins, Currency::Money}) {
      for (int action = 1; action <= progress::buyActionCount(kind, currency); ++action) {
        const int item = progress::itemBoughtBy(kind, currency, action);
        EXPECT_TRUE(soldBy.emplace(item, std::pair{currency, action}).second) << "item " << item << " sold twice";
      }
    }
    ASSERT_EQ(static_cast<int>(soldBy.size()), progress::keyCount(kind));
    // What each card says it sells: item numbers follow the rows, and a card's action unlocks its own item.
    int nextItem = 0;
    for (const progress::ShopItem& shop : progress::shopItems(kind)) {
      SCOPED_TRACE(shop.index);
      if (shop.offer == progress::Offer::Free) {
        EXPECT_EQ(shop.item, -1);
        EXPECT_FALSE(shop.forSale());
        continue;
      }
      EXPECT_EQ(shop.item, nextItem++);
      ASSERT_EQ(soldBy.count(shop.item), 1u);
      EXPECT_EQ(soldBy[shop.item], std::pair(shop.currency, shop.position + 1));
      if (shop.forSale()) {
        EXPECT_GE(shop.price, 1);
      }
    }
    EXPECT_EQ(nextItem, progress::keyCount(kind));
  }
}

}  // namespace
