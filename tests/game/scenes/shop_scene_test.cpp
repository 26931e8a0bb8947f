// The real shop scene, headless: every card sells the item of its catalogue row at its price and can be worn,
// what is bought shows as owned on the next visit, the notice and the tabs, the stage that wears and tries on,
// names a script can press, and the run that wears what was chosen.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "app/object_lookup.hpp"
#include "engine/camera.hpp"
#include "engine/input.hpp"
#include "engine/screen.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scrollbar.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/vocab/item_kinds.hpp"
#include "game/progress/saved_progress.hpp"
#include "game/scenes/scene_list.hpp"
#include "game/kit/OutfitPreview.hpp"
#include "game/shop/purchase_routine.hpp"
#include "support/frames.hpp"
#include "support/headless_engine.hpp"

using progress::Currency;
using progress::ItemKind;
using progress::SavedProgress;

namespace {

using testing_support::kFrame;

struct Shop {
  explicit Shop(engine::Orientation orientation = engine::Orientation::LandscapeLeft)
      : engine(testing_support::makeHeadlessEngine()), saved(engine->prefs()) {
    engine->install<engine::Screen>(std::make_unique<engine::HeadlessScreen>(orientation));
    scenes::registerScenes(engine->scenes());
    engine->scenes().add("startMenu", [](engine::Engine& e) { e.createObject("Menu"); });
    open();
  }
  void open() {
    EXPECT_TRUE(engine->loadSceneNow("shopScene"));
    frames(1);
  }
  void frames(int n) { testing_support::runFrames(*engine, n); }
  engine::GameObject* find(const std::string& name) {
    std::string error;
    engine::GameObject* found = app::findOneObject(*engine, name, error);
    EXPECT_TRUE(found) << error;
    return found;
  }
  bool active(const std::string& name) {
    engine::GameObject* found = find(name);
    return found && found->activeInHierarchy();
  }
  bool exists(const std::string& name) { return !app::findObjects(*engine, name).empty(); }
  // A press as a player makes it: down in one frame's input, up in the next.
  void press(const std::string& name) {
    engine::GameObject* found = find(name);
    ASSERT_TRUE(found);
    auto* button = found->getComponent<engine::ui::Button>();
    ASSERT_TRUE(button) << name;
    ASSERT_TRUE(button->isInteractable()) << name << " cannot be pressed";
    engine->service<engine::ui::UiSystem>().scriptDown(*button);
    frames(1);
    engine->service<engine::ui::UiSystem>().scriptUp(*button);
    frames(1);
  }
  std::string text(const std::string& name) {
    engine::GameObject* found = find(name);
    auto* label = found ? found->getComponent<engine::ui::Text>() : nullptr;
    return label ? label->text : "<no label>";
  }
  int32_t balance(Currency currency) { return currency == Currency::Coins ? saved.coinsCost() : saved.moneyCost(); }
  void setBalance(Currency currency, int32_t value) {
    if (currency == Currency::Coins) {
      saved.setCoinsCost(value);
    } else {
      saved.setMoneyCost(value);
    }
  }
  game::OutfitPreview& stage() { return *find("Bird")->getComponent<game::OutfitPreview>(); }

  std::unique_ptr<engine::Engine> engine;
  SavedProgress saved;
};

const char* cards(ItemKind kind) {
  return kind == ItemKind::Skin ? "Skins" : kind == ItemKind::Wing ? "Wings" : "Tails";
}
std::string card(const progress::ShopItem& offer, const char* button) {
  return std::string(cards(offer.kind)) + "/" + button + std::to_string(offer.index);
}
int ownedCount(const SavedProgress& saved) {
  int count = 0;
  for (ItemKind kind : progress::kItemKinds) {
    for (int i = 0; i < progress::keyCount(kind); ++i) count += saved.owned(kind, i);
  }
  return count;
}

TEST(ShopScene, EveryCardSellsItsItemAtItsPriceAndWearsIt) {
  Shop shop;
  const std::map<ItemKind, const char*> tabs = {
      {ItemKind::Skin, "SkinsTab"}, {ItemKind::Wing, "WingsTab"}, {ItemKind::Tail, "TailsTab"}};
  for (ItemKind kind : {ItemKind::Skin, ItemKind::Wing, ItemKind::Tail}) {
    shop.press(tabs.at(kind));
    for (const progress::ShopItem& offer : progress::shopItems(kind)) {
      SCOPED_TRACE(card(offer, "Buy"));
      if (offer.forSale()) {
        // The label shows the price, read as the purchase reads it.
        int32_t price = -1;
        ASSERT_TRUE(game::shop::parsePrice(shop.text(card(offer, "Buy") + "/Price"), price));
        EXPECT_EQ(price, offer.price);
        EXPECT_FALSE(shop.active(card(offer, "Select")));
        const int ownedBefore = ownedCount(shop.saved);
        shop.setBalance(offer.currency, offer.price + 7);
        const Currency other = offer.currency == Currency::Coins ? Currency::Money : Currency::Coins;
        shop.setBalance(other, 33);
        shop.press(card(offer, "Buy"));
        EXPECT_TRUE(shop.saved.owned(kind, offer.item));
        EXPECT_EQ(ownedCount(shop.saved), ownedBefore + 1);
        EXPECT_EQ(shop.balance(offer.currency), 7);
        EXPECT_EQ(shop.balance(other), 33);
        EXPECT_FALSE(shop.active(card(offer, "Buy")));
        EXPECT_FALSE(shop.active("NotEnough"));
      }
      ASSERT_TRUE(shop.active(card(offer, "Select")));
      shop.press(card(offer, "Select"));
      EXPECT_EQ(shop.saved.selected(kind), offer.index);
      EXPECT_EQ(shop.text(card(offer, "Select") + "/Label"), "Worn");
      EXPECT_EQ(shop.stage().shown(kind), offer.index);
    }
  }
  // Only the chosen card of each list reads as worn.
  for (ItemKind kind : {ItemKind::Skin, ItemKind::Wing, ItemKind::Tail}) {
    for (const progress::ShopItem& offer : progress::shopItems(kind)) {
      const bool last = offer.index + 1 == progress::itemCount(kind);
      EXPECT_EQ(shop.text(card(offer, "Select") + "/Label"), last ? "Worn" : "Wear") << card(offer, "Select");
    }
  }
}

TEST(ShopScene, WhatWasBoughtIsOwnedOnTheNextVisitAndOpeningChangesNothing) {
  Shop shop;
  shop.saved.setCoinsCost(5000);
  shop.saved.setMoneyCost(200);
  shop.press("Skins/Buy3");  // skin item 0 ("OpenSkin"), for coins
  shop.press("WingsTab");
  shop.press("Wings/Buy27");  // the last money wing, item 27
  shop.press("TailsTab");
  shop.press("Tails/Buy21");  // tail item 20 ("OpenedTail20"), for money
  const int32_t coins = shop.saved.coinsCost(), money = shop.saved.moneyCost();
  for (int visit = 0; visit < 2; ++visit) {
    shop.open();
    EXPECT_FALSE(shop.exists("Skins/Buy3"));
    EXPECT_TRUE(shop.active("Skins/Select3"));
    EXPECT_FALSE(shop.exists("Wings/Buy27"));
    EXPECT_TRUE(shop.find("Wings/Select27")->activeSelf());
    EXPECT_FALSE(shop.exists("Tails/Buy21"));
    EXPECT_TRUE(shop.exists("Skins/Buy4"));  // the rest is still for sale
    EXPECT_FALSE(shop.find("Skins/Select4")->activeSelf());
    EXPECT_EQ(shop.saved.coinsCost(), coins);
    EXPECT_EQ(shop.saved.moneyCost(), money);
    EXPECT_EQ(ownedCount(shop.saved), 3);
  }
}

TEST(ShopScene, FreeItemsAreWearableAtOnceAndAFreshInstallWearsTheFirstOfEach) {
  Shop shop;
  for (const char* free : {"Skins/Select0", "Skins/Select1", "Skins/Select2", "Tails/Select0", "Wings/Select0"}) {
    EXPECT_TRUE(shop.find(free)->activeSelf()) << free;
  }
  for (const char* none : {"Skins/Buy0", "Skins/Buy2", "Tails/Buy0", "Wings/Buy0"}) {
    EXPECT_FALSE(shop.exists(none)) << none;
  }
  EXPECT_TRUE(shop.exists("Wings/Buy1"));  // the next wing is for sale
  // With nothing saved, item 0 of each list is the one worn, the default wing as well.
  EXPECT_EQ(shop.text("Skins/Select1/Label"), "Wear");
  for (const char* kind : {"Skins", "Wings", "Tails"}) {
    shop.press(std::string(kind) + "Tab");
    EXPECT_EQ(shop.text(std::string(kind) + "/Select0/Label"), "Worn") << kind;
    EXPECT_TRUE(shop.active(std::string(kind) + "/Select0/Check")) << kind;
  }
}

TEST(ShopScene, TooLittleShowsTheNoticeWhichClosesOrLeadsToTheFreeRewards) {
  Shop shop;
  shop.saved.setMoneyCost(4);
  shop.press("Skins/Buy5");  // Tiger, 5 money
  EXPECT_TRUE(shop.active("NotEnough"));
  EXPECT_EQ(shop.saved.moneyCost(), 4);
  EXPECT_EQ(ownedCount(shop.saved), 0);
  EXPECT_EQ(shop.engine->log().lines().back(), "4 Money");
  shop.press("NotEnough/Close");
  EXPECT_FALSE(shop.active("NotEnough"));
  EXPECT_TRUE(shop.active("Skins/Buy5"));
  shop.press("Skins/Buy3");  // 150 coins against none
  shop.press("NotEnough/GetMore");
  EXPECT_FALSE(shop.active("NotEnough"));
  EXPECT_TRUE(shop.active("FreePage"));
  EXPECT_FALSE(shop.active("SkinsPage"));
  EXPECT_TRUE(shop.active("WatchAdForCoins"));
  EXPECT_TRUE(shop.active("WatchAdForMoney"));
}

TEST(ShopScene, TabsShowOnePageAndTheWalletFollowsTheBalances) {
  Shop shop;
  shop.saved.setCoinsCost(1234);
  shop.saved.setMoneyCost(56);
  shop.frames(1);
  EXPECT_EQ(shop.text("CoinsText"), "1234");
  EXPECT_EQ(shop.text("MoneyText"), "56");
  const char* pages[] = {"SkinsPage", "WingsPage", "TailsPage", "FreePage"};
  const char* tabs[] = {"SkinsTab", "WingsTab", "TailsTab", "FreeTab"};
  for (int t : {2, 0, 3, 1}) {
    shop.press(tabs[t]);
    for (int p = 0; p < 4; ++p) EXPECT_EQ(shop.active(pages[p]), p == t) << tabs[t] << " " << pages[p];
  }
}

TEST(ShopScene, TheStageWearsWhatIsSavedAndTriesItemsOn) {
  Shop shop;
  shop.saved.setSelected(ItemKind::Skin, 7);
  shop.saved.setSelected(ItemKind::Wing, 27);
  shop.saved.setSelected(ItemKind::Tail, 21);
  shop.open();
  game::OutfitPreview& stage = shop.stage();
  EXPECT_EQ(stage.shown(ItemKind::Skin), 7);
  EXPECT_EQ(stage.shown(ItemKind::Wing), 27);
  EXPECT_EQ(stage.shown(ItemKind::Tail), 21);
  EXPECT_TRUE(shop.exists("SkinPlace/Skin7"));
  EXPECT_FALSE(shop.active("Caption"));
  shop.press("Skins/Preview30");  // tried on, not bought, not worn
  EXPECT_EQ(stage.shown(ItemKind::Skin), 30);
  EXPECT_EQ(shop.text("CaptionText"), "Galaxy");
  EXPECT_EQ(shop.saved.selected(ItemKind::Skin), 7);
  shop.press("WingsTab");
  shop.press("Wings/Preview4");  // trying a wing puts the worn skin back
  EXPECT_EQ(stage.shown(ItemKind::Skin), 7);
  EXPECT_EQ(stage.shown(ItemKind::Wing), 4);
  EXPECT_EQ(shop.text("CaptionText"), "White Ball Black Headphone");
  shop.frames(5);
  // Exactly one copy of each kind stands on the stage.
  for (const char* place : {"SkinPlace", "WingPlace", "TailPlace"}) {
    EXPECT_EQ(shop.find(place)->transform().children().size(), 1u) << place;
  }
}

TEST(ShopScene, TheStageStaysInItsPartOfTheScreenInBothOrientations) {
  for (engine::Orientation orientation : {engine::Orientation::Portrait, engine::Orientation::LandscapeLeft}) {
    Shop shop(orientation);
    const auto& screen = shop.engine->service<engine::Screen>();
    auto* camera = engine::Camera::main(*shop.engine);
    ASSERT_TRUE(camera);
    const engine::Vec3 bird = camera->worldToScreenPoint(shop.find("Bird")->transform().position());
    // The shelf covers the lower part in portrait and the right part in landscape: the bird is clear of it.
    const bool portrait = orientation == engine::Orientation::Portrait;
    EXPECT_GT(bird.z, 0.0f);
    if (portrait) {
      EXPECT_LT(bird.y, 0.4f * static_cast<float>(screen.height()));
      EXPECT_NEAR(bird.x, 0.5f * static_cast<float>(screen.width()), 5.0f);
    } else {
      EXPECT_LT(bird.x, 0.4f * static_cast<float>(screen.width()));
      EXPECT_GT(bird.y, 0.3f * static_cast<float>(screen.height()));
    }
  }
}

TEST(ShopScene, EveryButtonHasANameAScriptCanUse) {
  for (engine::Orientation orientation : {engine::Orientation::Portrait, engine::Orientation::LandscapeLeft}) {
    Shop shop(orientation);
    size_t buttons = 0;
    for (const auto& object : shop.engine->objects()) {
      if (!object->getComponent<engine::ui::Button>()) continue;
      // Its own name, or its card's name and its own, names it alone.
      std::string name = object->name();
      if (app::findObjects(*shop.engine, name).size() != 1) name = object->parent()->name() + "/" + name;
      EXPECT_EQ(app::findObjects(*shop.engine, name).size(), 1u) << object->path();
      ++buttons;
    }
    // Tabs, back, the notice's two, the two rewards of the Free tab, and per card a preview, a wear and (when
    // sold: all but the free skins, tail and wing) a buy button.
    EXPECT_EQ(buttons, 4u + 1u + 2u + 2u + 84u * 2u + 31u + 27u + 21u);
    for (const char* expected : {"BackButton", "SkinsTab", "FreeTab", "Skins/Buy3", "Skins/Select0", "Wings/Buy27",
                                 "Tails/Select21", "Tails/Preview0", "NotEnough/Close", "NotEnough/GetMore"}) {
      const auto found = app::findObjects(*shop.engine, expected);
      ASSERT_EQ(found.size(), 1u) << expected;
      EXPECT_TRUE(found[0]->getComponent<engine::ui::Button>()) << expected;
    }
  }
}

TEST(ShopScene, SwipingSnapsToThePageWhoseCardsThenTakeTaps) {
  Shop shop;  // landscape: six cards a page, six pages of skins
  auto& input = shop.engine->service<engine::Input>();
  const engine::ui::ScreenBox strip =
      shop.find("SkinsPage/Strip")->getComponent<engine::ui::RectTransform>()->screenBox();
  auto* bar = shop.find("SkinsPage/StripBar")->getComponent<engine::ui::Scrollbar>();
  // A finger drags the strip a little over half a view to the left and lets go.
  const engine::Vec2 from = strip.centre + engine::Vec2(strip.size.x * 0.3f, 0);
  input.pointerDown(engine::Input::kFirstFinger, from);
  shop.frames(1);
  for (int step = 1; step <= 6; ++step) {
    input.pointerMove(engine::Input::kFirstFinger,
                      from - engine::Vec2(strip.size.x * 0.1f * static_cast<float>(step), 0));
    shop.frames(1);
  }
  input.pointerUp(engine::Input::kFirstFinger, from - engine::Vec2(strip.size.x * 0.6f, 0));
  shop.frames(120);
  EXPECT_NEAR(bar->value(), 0.2f, 1e-3f);            // page 2 of 6
  EXPECT_FALSE(shop.engine->log().contains("150"));  // the drag bought nothing on the way
  // Card 6 now sits where card 0 was: a tap there tries it on.
  const engine::Vec2 icon = shop.find("Skins/Preview6")->getComponent<engine::ui::RectTransform>()->screenBox().centre;
  EXPECT_TRUE(strip.rect().contains(icon));
  input.pointerDown(engine::Input::kFirstFinger, icon);
  shop.frames(1);
  input.pointerUp(engine::Input::kFirstFinger, icon);
  shop.frames(1);
  EXPECT_EQ(shop.stage().shown(ItemKind::Skin), 6);
  // Page 1's cards have left the view.
  EXPECT_FALSE(strip.rect().contains(
      shop.find("Skins/Preview0")->getComponent<engine::ui::RectTransform>()->screenBox().centre));
}

TEST(ShopScene, TheBackButtonGoesToTheMenu) {
  Shop shop;
  shop.press("BackButton");
  EXPECT_EQ(shop.engine->sceneName(), "startMenu");
}

TEST(RunWearsTheChoice, ThePlayerWearsTheSavedItemsOrItemZero) {
  struct Case {
    int32_t skin, wing, tail;
    const char *skinName, *wingName, *tailName;
  };
  for (const Case& c : {Case{0, 0, 0, "Skin0", "Wing0", "Tail0"}, Case{33, 27, 21, "Skin33", "Wing27", "Tail21"}}) {
    auto engine = testing_support::makeHeadlessEngine();
    scenes::registerScenes(engine->scenes());
    SavedProgress saved(engine->prefs());
    if (c.skin) saved.setSelected(ItemKind::Skin, c.skin);
    if (c.wing) saved.setSelected(ItemKind::Wing, c.wing);
    if (c.tail) saved.setSelected(ItemKind::Tail, c.tail);
    for (const char* scene : {"thirdMode", "secondMode"}) {
      engine->loadSceneNow(scene);
      engine->runFrame(kFrame);
      for (const auto& [place, item] :
           {std::pair{"Player/Model/SkinPlace", c.skinName}, std::pair{"Player/Model/WingPlace", c.wingName},
            std::pair{"Player/Model/TailPlace", c.tailName}}) {
        std::string error;
        engine::GameObject* found = app::findOneObject(*engine, place, error);
        ASSERT_TRUE(found) << error;
        ASSERT_EQ(found->transform().children().size(), 1u) << scene << " " << place;
        EXPECT_EQ(found->transform().child(0)->gameObject().name(), item) << scene;
      }
    }
  }
}

}  // namespace
