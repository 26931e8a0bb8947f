// Choosing the worn items: every selection action saves its index and logs it; the highlight components mark
// the button of the worn item when the shop opens and after each press, and none for an index off the list.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "game/progress/saved_progress.hpp"
#include "game/shop/ButtonSkinsManager.hpp"
#include "game/shop/buttonTailsManager.hpp"
#include "game/shop/buttonWingsManager.hpp"
#include "game/shop/skinsTakingManager.hpp"
#include "game/shop/tailsTakingManager.hpp"
#include "game/shop/wingsTakingManager.hpp"
#include "support/headless_engine.hpp"

using progress::ItemKind;
using progress::SavedProgress;

namespace {

template <class C>
void checkEverySelection(ItemKind kind, size_t count) {
  auto engine = testing_support::makeHeadlessEngine();
  SavedProgress saved(engine->prefs());
  auto& chooser = engine->createObject("Chooser").addComponent<C>();
  const auto actions = C::selectActions();
  ASSERT_EQ(actions.size(), count);
  // Backwards, so that each write is a change.
  for (size_t i = count; i-- > 0;) {
    (chooser.*actions[i])();
    EXPECT_EQ(saved.selected(kind), static_cast<int32_t>(i));
    EXPECT_EQ(engine->log().lines().back(), std::to_string(i));
  }
  // The same choice again changes nothing but is logged again.
  const size_t lines = engine->log().lines().size();
  (chooser.*actions[0])();
  EXPECT_EQ(saved.selected(kind), 0);
  EXPECT_EQ(engine->log().lines().size(), lines + 1);
}

TEST(Selection, EveryActionSavesItsIndex) {
  checkEverySelection<game::skinsTakingManager>(ItemKind::Skin, 34);
  checkEverySelection<game::tailsTakingManager>(ItemKind::Tail, 22);
  checkEverySelection<game::wingsTakingManager>(ItemKind::Wing, 28);
}

// A highlighter over `count` select buttons, each with an image.
template <class C>
struct Highlighter {
  explicit Highlighter(size_t count) : engine(testing_support::makeHeadlessEngine()) {
    plain = engine::makeSprite("plain", engine::Image{});
    chosen = engine::makeSprite("chosen", engine::Image{});
    engine::Engine::BuildScope scope(*engine);
    manager = &engine->createObject("Manager").template addComponent<C>();
    manager->selectImage = plain;
    manager->selectedImage = chosen;
    for (size_t i = 0; i < count; ++i) {
      engine::GameObject& button = engine->createObject("Select" + std::to_string(i));
      images.push_back(&button.addComponent<engine::ui::Image>());
      manager->buttonImage.push_back(button.addComponent<engine::ui::Button>());
    }
  }
  // The positions that show the chosen sprite; every other one must be plain.
  std::vector<size_t> highlighted() const {
    std::vector<size_t> found;
    for (size_t i = 0; i < images.size(); ++i) {
      if (images[i]->sprite == chosen) found.push_back(i);
      EXPECT_TRUE(images[i]->sprite == chosen || images[i]->sprite == plain) << i;
    }
    return found;
  }
  std::unique_ptr<engine::Engine> engine;
  engine::SpriteRef plain, chosen;
  C* manager = nullptr;
  std::vector<engine::ui::Image*> images;
};

using Positions = std::vector<size_t>;

TEST(Highlight, TheSavedIndexIsHighlightedWhenTheShopOpens) {
  struct Case {
    int32_t saved;
    Positions expected;
  };
  // Nothing saved means item 0; an index off the list (either way) highlights nothing.
  for (const Case& c : {Case{0, {0}}, Case{5, {5}}, Case{33, {33}}, Case{34, {}}, Case{-1, {}}}) {
    Highlighter<game::ButtonSkinsManager> skins(34);
    if (c.saved != 0) SavedProgress(skins.engine->prefs()).setSelected(ItemKind::Skin, c.saved);
    skins.engine->runFrame(1.0 / 60);
    EXPECT_EQ(skins.highlighted(), c.expected) << "saved " << c.saved;
  }
  Highlighter<game::buttonWingsManager> wings(28);
  SavedProgress(wings.engine->prefs()).setSelected(ItemKind::Wing, 9);
  wings.engine->runFrame(1.0 / 60);
  EXPECT_EQ(wings.highlighted(), Positions{9});
}

TEST(Highlight, EachPressMovesTheHighlight) {
  Highlighter<game::buttonWingsManager> wings(28);
  wings.engine->runFrame(1.0 / 60);
  const auto actions = game::buttonWingsManager::highlightActions();
  ASSERT_EQ(actions.size(), 28u);
  for (size_t n = 0; n < actions.size(); ++n) {
    (wings.manager->*actions[n])();  // Skin<n+1> highlights position n and turns the earlier one plain
    EXPECT_EQ(wings.highlighted(), Positions{n});
  }
  EXPECT_TRUE(SavedProgress(wings.engine->prefs()).selected(ItemKind::Wing) == 0);  // highlighting saves nothing
}

TEST(Highlight, TheTailListHasOneActionMoreThanTails) {
  Highlighter<game::buttonTailsManager> tails(22);
  tails.engine->runFrame(1.0 / 60);
  const auto actions = game::buttonTailsManager::highlightActions();
  ASSERT_EQ(actions.size(), 23u);
  (tails.manager->*actions[21])();
  EXPECT_EQ(tails.highlighted(), Positions{21});
  tails.manager->Skin23();
  EXPECT_EQ(tails.highlighted(), Positions{});
  EXPECT_EQ(game::ButtonSkinsManager::highlightActions().size(), 34u);
}

}  // namespace
