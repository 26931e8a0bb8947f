// Opening the shop: every owned item (its key reads exactly 1) loses its buy button and shows its select
// button, for every item number of every kind; the pass writes nothing.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/progress/keys.hpp"
#include "game/progress/saved_progress.hpp"
#include "game/shop/selled.hpp"
#include "support/headless_engine.hpp"

using progress::ItemKind;
using progress::SavedProgress;

namespace {

// Ties an item kind to the literal prefix of its keys and the number of items, so item numbers run
// from 0 to count - 1: 31 skins are items 0 to 30.
struct Family {
  ItemKind kind;
  const char* key;
  int count;
};
// The row order must match the rows of `lists` in ShopOpening and the indices of `buy` and
// `select`, because one number (0 skin, 1 wing, 2 tail) picks the family in all of them.
constexpr Family kFamilies[] = {
    {ItemKind::Skin, "OpenSkin", 31}, {ItemKind::Wing, "OpendedWing", 28}, {ItemKind::Tail, "OpenedTail", 21}};

class ShopOpening {
 public:
  explicit ShopOpening(const std::vector<std::pair<std::string, int32_t>>& keys)
      : engine(testing_support::makeHeadlessEngine()) {
    // The keys are stored before the first frame, so the pass run by open() finds them in place.
    for (const auto& [key, value] : keys) engine->prefs().setInt(key, value);
    engine::Engine::BuildScope scope(*engine);
    auto& restore = engine->createObject("Restore").addComponent<game::selled>();
    game::ObjectList* lists[3][2] = {{&restore.buyButtons, &restore.selectButtons},
                                     {&restore.wingsBuyButtons, &restore.wingsSelectButton},
                                     {&restore.tailsBuyButtons, &restore.tailsSelectButton}};
    for (int f = 0; f < 3; ++f) {
      for (int i = 0; i < kFamilies[f].count; ++i) {
        buy[f].push_back(engine->createObject("Buy"));
        select[f].push_back(&engine->createObject("Select"));
        // Select buttons start hidden, so one that is active after open() was shown by the pass.
        select[f].back()->setActive(false);
        lists[f][0]->push_back(buy[f].back());
        lists[f][1]->push_back(*select[f].back());
      }
    }
  }
  void open() { engine->runFrame(1.0 / 60); }
  // Item numbers shown as owned, and a check that each buy and select pair agrees.
  std::vector<int> owned(int family) const {
    std::vector<int> items;
    for (size_t i = 0; i < buy[family].size(); ++i) {
      // Either an empty reference or an object already marked destroyed counts as sold.
      const bool sold = !buy[family][i] || buy[family][i]->destroyed();  // freed at the end of the frame
      EXPECT_EQ(sold, select[family][i]->activeSelf()) << kFamilies[family].key << i;
      if (sold) items.push_back(static_cast<int>(i));
    }
    return items;
  }

  std::unique_ptr<engine::Engine> engine;
  // Buy buttons are held by reference because the pass may destroy them; select buttons only
  // change their active state, so plain pointers into the engine are enough.
  std::vector<game::ObjectRef> buy[3];
  std::vector<engine::GameObject*> select[3];
};

TEST(OwnershipRestore, AFreshInstallChangesNothing) {
  ShopOpening shop({});
  shop.open();
  for (int f = 0; f < 3; ++f) EXPECT_TRUE(shop.owned(f).empty());
}

TEST(OwnershipRestore, EveryItemOfEveryKindIsRestoredFromItsKey) {
  for (int f = 0; f < 3; ++f) {
    for (int item = 0; item < kFamilies[f].count; ++item) {
      // Item 0 uses the bare prefix and the others append their number: "OpenSkin", then
      // "OpenSkin1".
      const std::string key = item == 0 ? kFamilies[f].key : kFamilies[f].key + std::to_string(item);
      ShopOpening shop({{key, 1}});
      shop.open();
      for (int g = 0; g < 3; ++g) EXPECT_EQ(shop.owned(g), g == f ? std::vector<int>{item} : std::vector<int>{}) << key;
    }
  }
}

TEST(OwnershipRestore, OnlyTheValueOneMeansOwnedAndNothingIsWritten) {
  // Wing 27 and tail 20 are the last positions of their lists, so a pass that stopped one short
  // would fail here.
  ShopOpening shop({{"OpenSkin4", 2}, {"OpenSkin5", -1}, {"OpenSkin6", 1}, {"OpendedWing27", 1}, {"OpenedTail20", 1}});
  shop.engine->prefs().setString("OpenedTail3", "1");  // a text is not the integer 1
  SavedProgress saved(shop.engine->prefs());
  saved.setCoinsCost(70);
  saved.setMoneyCost(8);
  shop.open();
  EXPECT_EQ(shop.owned(0), std::vector<int>{6});
  EXPECT_EQ(shop.owned(1), std::vector<int>{27});
  EXPECT_EQ(shop.owned(2), std::vector<int>{20});
  EXPECT_EQ(shop.engine->prefs().getInt("OpenSkin4"), 2);
  EXPECT_EQ(saved.coinsCost(), 70);
  EXPECT_EQ(saved.moneyCost(), 8);
}

}  // namespace
