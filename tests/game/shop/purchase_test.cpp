// Buying items: strict price labels, the balance test, the button swap and the debit, and for every buy action
// of the six buy components the ownership key it writes (and no other).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/vocab/item_kinds.hpp"
#include "game/progress/saved_progress.hpp"
#include "game/shop/purchase_routine.hpp"
#include "game/shop/skinBuyMoney.hpp"
#include "game/shop/skinsBuyCoins.hpp"
#include "game/shop/tailsBuyCoins.hpp"
#include "game/shop/tailsBuyMoney.hpp"
#include "game/shop/wingsBuyCoins.hpp"
#include "game/shop/wingsBuyMoney.hpp"
#include "support/headless_engine.hpp"

using game::Ref;
using progress::SavedProgress;

namespace {

TEST(PriceLabel, ReadsPlainDecimalIntegersOnly) {
  struct Case {
    const char* text;
    bool ok;
    int32_t price;
  };
  const Case cases[] = {
      {"150", true, 150},
      {" 42 ", true, 42},
      {"\t0\n", true, 0},
      {"+7", true, 7},
      {"-3", true, -3},
      {"007", true, 7},
      {"2147483647", true, 2147483647},
      {"-2147483648", true, -2147483647 - 1},
      {"", false, 0},
      {"  ", false, 0},
      {"+", false, 0},
      {"12a", false, 0},
      {"1 2", false, 0},
      {"0x10", false, 0},
      {"1.5", false, 0},
      {"--1", false, 0},
      {"+-1", false, 0},
      {"2147483648", false, 0},
      {"-2147483649", false, 0},
      {"99999999999999999999", false, 0},
      {"\xd9\xa1", false, 0},  // a digit of another script
  };
  for (const Case& c : cases) {
    // 12345 is the price of no case, so a refused label that overwrote the output, even with 0,
    // would be noticed.
    int32_t price = 12345;
    EXPECT_EQ(game::shop::parsePrice(c.text, price), c.ok) << '"' << c.text << '"';
    EXPECT_EQ(price, c.ok ? c.price : 12345) << '"' << c.text << '"';  // a refused label leaves the field alone
  }
}

// One buy component with as many buy buttons, select buttons (hidden) and price labels as it has actions.
template <class C>
struct Shelf {
  // The price list is passed as a pointer to member because the components name it differently:
  // coinsCost in some, moneyCost in others. The text pointers are also appended to the caller's
  // `labels`; they belong to this shelf's engine and must not be used after it is gone.
  Shelf(std::vector<engine::ui::Text*>& labels, std::vector<Ref<engine::ui::Text>> C::*labelField, size_t count)
      : engine(testing_support::makeHeadlessEngine()), saved(engine->prefs()) {
    engine::Engine::BuildScope scope(*engine);
    buyer = &engine->createObject("Buyer").template addComponent<C>();
    notEnough = &engine->createObject("NotEnough");
    notEnough->setActive(false);
    buyer->unEnough = *notEnough;
    for (size_t i = 0; i < count; ++i) {
      buy.push_back(&engine->createObject("Buy" + std::to_string(i)));
      select.push_back(&engine->createObject("Select" + std::to_string(i)));
      select.back()->setActive(false);
      auto& label = engine->createObject("Price" + std::to_string(i)).template addComponent<engine::ui::Text>();
      // Every label starts at 100, so a test need only rewrite the prices it cares about.
      label.text = "100";
      buyer->buyButtons.push_back(*buy.back());
      buyer->selectButton.push_back(*select.back());
      (buyer->*labelField).push_back(label);
      labels.push_back(&label);
    }
  }
  // Must stay declared before `saved`, which is constructed from this engine's prefs; members are
  // initialised in declaration order.
  std::unique_ptr<engine::Engine> engine;
  SavedProgress saved;
  C* buyer = nullptr;
  engine::GameObject* notEnough = nullptr;
  std::vector<engine::GameObject*> buy, select;
};

// Scans every item number of every kind rather than the expected key alone, so a purchase that
// also marks some other item owned shows up as an extra entry.
std::vector<std::string> ownedKeys(const SavedProgress& saved) {
  std::vector<std::string> keys;
  for (progress::ItemKind kind : progress::kItemKinds) {
    for (int i = 0; i < progress::keyCount(kind); ++i) {
      if (saved.owned(kind, i)) keys.push_back(progress::ownershipKey(kind, i));
    }
  }
  return keys;
}

// Every action, at a balance equal to its price, buys exactly its own item, leaves a balance of 0 and the other
// currency alone. `keys` is the catalogue: the ownership key of buy1, buy2, ...
template <class C>
void checkEveryAction(std::vector<Ref<engine::ui::Text>> C::*labelField, bool coins,
                      const std::vector<std::string>& keys) {
  std::vector<engine::ui::Text*> labels;
  Shelf<C> shelf(labels, labelField, keys.size());
  const auto actions = C::buyActions();
  // The sizes must match before the loop, which uses one index for actions, keys, labels and
  // buttons.
  ASSERT_EQ(actions.size(), keys.size());
  for (size_t k = 0; k < actions.size(); ++k) {
    SCOPED_TRACE("buy" + std::to_string(k + 1));
    // All actions share one shelf, so the key written by the previous action is reset to 0, which
    // does not count as owned. Without this the list compared below would grow with each action.
    for (const std::string& key : ownedKeys(shelf.saved)) shelf.engine->prefs().setInt(key, 0);
    // Each action gets its own price, which exposes an action that reads a neighbour's label. With
    // k = 3 the price and balance are 53: label 2 still says 52 and would leave 1, while label 4
    // still says 100 and would refuse the purchase.
    const int32_t price = 50 + static_cast<int32_t>(k);
    labels[k]->text = std::to_string(price);
    if (coins) {
      shelf.saved.setCoinsCost(price);
      // The other currency holds 999, an amount that must survive unchanged; a debit from the
      // wrong balance would alter it.
      shelf.saved.setMoneyCost(999);
    } else {
      shelf.saved.setMoneyCost(price);
      shelf.saved.setCoinsCost(999);
    }
    (shelf.buyer->*actions[k])();
    EXPECT_EQ(ownedKeys(shelf.saved), std::vector<std::string>{keys[k]});
    EXPECT_EQ(coins ? shelf.saved.coinsCost() : shelf.saved.moneyCost(), 0);
    EXPECT_EQ(coins ? shelf.saved.moneyCost() : shelf.saved.coinsCost(), 999);
    EXPECT_FALSE(shelf.buy[k]->activeSelf());
    EXPECT_TRUE(shelf.select[k]->activeSelf());
    EXPECT_FALSE(shelf.notEnough->activeSelf());
  }
}

std::vector<std::string> keysOf(const char* family, std::vector<int> items) {
  std::vector<std::string> keys;
  for (int item : items) keys.push_back(item == 0 ? family : family + std::to_string(item));
  return keys;
}

TEST(BuyActions, EverySkinActionWritesItsOwnKey) {
  // The position in the list is the action and the number is the item: the fourth entry is 5, so
  // buy4 must write "OpenSkin5". The coin list (17 items) and the money list (14) share no item
  // and together cover skins 0 to 30.
  checkEveryAction<game::skinsBuyCoins>(
      &game::skinsBuyCoins::coinsCost, true,
      keysOf("OpenSkin", {0, 1, 3, 5, 7, 8, 9, 10, 11, 13, 15, 16, 17, 18, 19, 21, 23}));
  checkEveryAction<game::skinBuyMoney>(&game::skinBuyMoney::moneyCost, false,
                                       keysOf("OpenSkin", {2, 4, 6, 12, 14, 20, 22, 24, 25, 26, 27, 28, 29, 30}));
}

TEST(BuyActions, EveryWingActionWritesItsOwnKey) {
  // The 17 coin wings and the 11 money wings split items 0 to 27 with no overlap.
  checkEveryAction<game::wingsBuyCoins>(
      &game::wingsBuyCoins::coinsCost, true,
      keysOf("OpendedWing", {0, 1, 3, 4, 5, 7, 8, 9, 10, 11, 12, 18, 19, 21, 22, 24, 25}));
  // The last two money wings are items 26 and 27, so every wearable wing can be bought.
  checkEveryAction<game::wingsBuyMoney>(&game::wingsBuyMoney::moneyCost, false,
                                        keysOf("OpendedWing", {2, 6, 13, 14, 15, 16, 17, 20, 23, 26, 27}));
}

TEST(BuyActions, EveryTailActionWritesItsOwnKey) {
  checkEveryAction<game::tailsBuyCoins>(&game::tailsBuyCoins::coinsCost, true,
                                        keysOf("OpenedTail", {0, 1, 2, 4, 9, 11, 14, 15, 19}));
  // The price list of this component is called coinsCost, but the balance it debits is the money
  // one, hence false for `coins`.
  checkEveryAction<game::tailsBuyMoney>(&game::tailsBuyMoney::coinsCost, false,
                                        keysOf("OpenedTail", {3, 5, 6, 7, 8, 10, 12, 13, 16, 17, 18, 20}));
}

class Purchase : public ::testing::Test {
 protected:
  // `labels` has to be declared before `shelf`, whose constructor appends to it. The 9 matches the
  // number of coin tail actions.
  Purchase() : shelf(labels, &game::tailsBuyCoins::coinsCost, 9) {}
  engine::Log& log() { return shelf.engine->log(); }
  std::vector<engine::ui::Text*> labels;
  Shelf<game::tailsBuyCoins> shelf;
};

TEST_F(Purchase, ABalanceOneShortShowsTheNoticeAndChangesNothing) {
  // Actions count from 1 and lists from 0, so buy2 reads labels[1].
  labels[1]->text = "300";
  shelf.saved.setCoinsCost(299);
  shelf.buyer->buy2();
  EXPECT_TRUE(shelf.notEnough->activeSelf());
  EXPECT_TRUE(ownedKeys(shelf.saved).empty());
  EXPECT_EQ(shelf.saved.coinsCost(), 299);
  EXPECT_TRUE(shelf.buy[1]->activeSelf());
  EXPECT_FALSE(shelf.select[1]->activeSelf());
  EXPECT_EQ(log().lines().back(), "299");  // the balance is logged either way
  // The notice stays up for another control to close; a later purchase that succeeds does not hide it.
  shelf.saved.setCoinsCost(300);
  shelf.buyer->buy2();
  EXPECT_TRUE(shelf.notEnough->activeSelf());
  // On success the logged balance is the one after the debit: 300 - 300 gives "0".
  EXPECT_EQ(log().lines().back(), "0");
}

TEST_F(Purchase, AFreeItemIsBoughtWithAnEmptyWallet) {
  labels[0]->text = "0";
  // No coins were ever stored, so the balance reads 0; a price equal to the balance is affordable,
  // even at 0.
  shelf.buyer->buy1();
  EXPECT_TRUE(shelf.saved.owned(progress::ItemKind::Tail, 0));
  EXPECT_EQ(shelf.saved.coinsCost(), 0);
}

TEST_F(Purchase, AnUnreadablePriceEndsTheAttemptSilently) {
  shelf.saved.setCoinsCost(1000);
  const uint64_t lines = log().endIndex();
  // 4294967296 is 2 to the power 32: cut down to 32 bits it would become 0 and the item would be
  // free, so it has to be refused as out of range.
  for (const char* text : {"12 coins", "", "4294967296"}) {
    labels[2]->text = text;
    shelf.buyer->buy3();
  }
  EXPECT_EQ(log().endIndex(), lines);
  EXPECT_TRUE(ownedKeys(shelf.saved).empty());
  EXPECT_EQ(shelf.saved.coinsCost(), 1000);
  EXPECT_TRUE(shelf.buy[2]->activeSelf());
  EXPECT_FALSE(shelf.notEnough->activeSelf());
}

TEST_F(Purchase, MissingButtonsOrLabelsAreSkipped) {
  shelf.saved.setCoinsCost(1000);
  shelf.engine->destroy(shelf.buy[3]);
  // Destruction completes at the end of a frame, so one frame must run before the button is really
  // gone.
  shelf.engine->runFrame(1.0 / 60);
  shelf.buyer->buy4();  // the buy button is gone: the rest of the purchase still happens
  // The fourth coin tail is item 4, not item 3, which is sold for money.
  EXPECT_TRUE(shelf.saved.owned(progress::ItemKind::Tail, 4));
  EXPECT_TRUE(shelf.select[3]->activeSelf());
  // Positions 0 to 4 keep their labels, while buy9 looks for position 8; its item would have been
  // tail 19.
  shelf.buyer->coinsCost.resize(5);
  shelf.buyer->buy9();  // no label at position 8: no price, no purchase
  EXPECT_FALSE(shelf.saved.owned(progress::ItemKind::Tail, 19));
}

TEST_F(Purchase, ANegativePriceCannotWrapTheBalance) {
  labels[0]->text = "-2147483648";
  shelf.saved.setCoinsCost(10);
  shelf.buyer->buy1();
  // 10 - (-2147483648) is 2147483658, which is 11 above the largest 32-bit value, so the balance
  // stops at 2147483647.
  EXPECT_EQ(shelf.saved.coinsCost(), 2147483647);
}

TEST(SkinsForMoney, LogsTheBalanceWithItsCurrency) {
  std::vector<engine::ui::Text*> labels;
  Shelf<game::skinBuyMoney> shelf(labels, &game::skinBuyMoney::moneyCost, 14);
  // Position 4 belongs to buy5, which sells skin 14; 40 - 15 leaves the 25 that is logged.
  labels[4]->text = "15";
  shelf.saved.setMoneyCost(40);
  shelf.buyer->buy5();
  EXPECT_EQ(shelf.engine->log().lines().back(), "25 Money");
  EXPECT_TRUE(shelf.saved.owned(progress::ItemKind::Skin, 14));
  // Label 5 still has the shelf's starting price of 100. The refused attempt logs the untouched
  // balance, so the last line reads the same as before.
  shelf.buyer->buy6();  // 100 against 25: not enough
  EXPECT_EQ(shelf.engine->log().lines().back(), "25 Money");
  EXPECT_TRUE(shelf.notEnough->activeSelf());
}

}  // namespace
