// Dressing the character: each setter puts exactly one copy of the saved item's template under its own object,
// keeping the template's local pose; an index off its list puts on nothing of that kind only.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/progress/saved_progress.hpp"
#include "game/shop/skinSetter.hpp"
#include "game/shop/tailSetter.hpp"
#include "game/shop/wingSetter.hpp"
#include "support/expect_near.hpp"
#include "support/headless_engine.hpp"

using progress::ItemKind;
using progress::SavedProgress;

namespace {

game::TemplateList numbered(const std::string& prefix, int count) {
  game::TemplateList list;
  for (int i = 0; i < count; ++i) {
    list.push_back(engine::makeTemplate(
        prefix + std::to_string(i), [](engine::GameObject&) {}, engine::Vec3(0, 0.5f, -1.0f * static_cast<float>(i)),
        engine::fromEulerDegrees({0, 0, 10}), engine::Vec3(2.0f)));
  }
  return list;
}

struct Character {
  Character(int32_t skin, int32_t wing, int32_t tail) : engine(testing_support::makeHeadlessEngine()) {
    SavedProgress saved(engine->prefs());
    if (skin) saved.setSelected(ItemKind::Skin, skin);
    if (wing) saved.setSelected(ItemKind::Wing, wing);
    if (tail) saved.setSelected(ItemKind::Tail, tail);
    engine::Engine::BuildScope scope(*engine);
    engine::GameObject& player = engine->createObject("Player");
    player.transform().setPosition({5, 0, 0});
    skinPlace = &engine->createObject("SkinPlace", &player);
    wingPlace = &engine->createObject("WingPlace", &player);
    tailPlace = &engine->createObject("TailPlace", &player);
    skinPlace->addComponent<game::skinSetter>().skins = numbered("Skin", 34);
    wingPlace->addComponent<game::wingSetter>().wings = numbered("Wing", 28);
    tailPlace->addComponent<game::tailSetter>().tails = numbered("Tail", 22);
  }
  // The names of what was put on a place, after the first frame.
  static std::string worn(engine::GameObject& place) {
    std::string names;
    for (const engine::Transform* child : place.transform().children()) {
      names += (names.empty() ? "" : " ") + child->gameObject().name();
    }
    return names;
  }
  std::unique_ptr<engine::Engine> engine;
  engine::GameObject *skinPlace, *wingPlace, *tailPlace;
};

TEST(Setters, EachPutsOnTheSavedItemOnce) {
  struct Case {
    int32_t skin, wing, tail;
    const char *skinWorn, *wingWorn, *tailWorn;
  };
  const Case cases[] = {
      {0, 0, 0, "Skin0", "Wing0", "Tail0"},  // a fresh install wears item 0 of each kind
      {33, 27, 21, "Skin33", "Wing27", "Tail21"},
      {5, 28, -1, "Skin5", "", ""},  // off the list: nothing of that kind, the others as saved
  };
  for (const Case& c : cases) {
    Character character(c.skin, c.wing, c.tail);
    for (int i = 0; i < 3; ++i) character.engine->runFrame(1.0 / 60);
    EXPECT_EQ(Character::worn(*character.skinPlace), c.skinWorn);
    EXPECT_EQ(Character::worn(*character.wingPlace), c.wingWorn);
    EXPECT_EQ(Character::worn(*character.tailPlace), c.tailWorn);
  }
}

TEST(Setters, TheCopyKeepsTheTemplatesLocalPoseUnderThePlace) {
  Character character(0, 3, 0);
  character.engine->runFrame(1.0 / 60);
  const engine::Transform& wing = *character.wingPlace->transform().children().at(0);
  testing_support::expectNear(wing.localPosition(), engine::Vec3(0, 0.5f, -3));
  testing_support::expectNear(wing.position(), engine::Vec3(5, 0.5f, -3));  // it moves with the character
  testing_support::expectNear(wing.localScale(), engine::Vec3(2.0f));
  testing_support::expectNear(engine::eulerDegrees(wing.localRotation()), engine::Vec3(0, 0, 10));
}

}  // namespace
