// The engine's list of changed transforms, which the physics world uses to sync only what moved.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/engine.hpp"

using engine::Engine;
using engine::GameObject;
using engine::Transform;

namespace {

// Each test changes transforms, drains the engine's list and compares the names in it, so both the
// content and the order count. Draining empties the list, which lets one check start where the
// last one ended. The names are read through the listed pointers, so an entry for a freed object
// would be a dangling read. A physics step also empties the list, and the second test steers
// around that with the time scale.
std::vector<std::string> takeNames(Engine& engine) {
  std::vector<Transform*> changed;
  engine.takeChangedTransforms(changed);
  std::vector<std::string> names;
  for (Transform* t : changed) names.push_back(t->gameObject().name());
  return names;
}

using Names = std::vector<std::string>;

TEST(ChangedTransforms, EveryKindOfChangeListsTheTransformOnceInOrderOfFirstChange) {
  Engine engine;
  GameObject& a = engine.createObject("a");
  GameObject& b = engine.createObject("b");
  GameObject& c = engine.createObject("c", &a);  // made under a parent: its parent changed
  // Creating the objects has already listed some of them, so this drains the list before the first
  // case.
  takeNames(engine);

  struct Case {
    const char* name;
    std::function<void()> change;
    Names listed;
  };
  // The cases share the three objects and run in order, so each starts from what the earlier ones
  // left; c, for example, is under b from the parent case on.
  const Case cases[] = {
      {"nothing", [] {}, {}},
      {"local position", [&] { b.transform().setLocalPosition({1, 0, 0}); }, {"b"}},
      {"local rotation", [&] { b.transform().setLocalEulerAngles({0, 30, 0}); }, {"b"}},
      {"local scale", [&] { b.transform().setLocalScale({2, 2, 2}); }, {"b"}},
      {"world pose", [&] { c.transform().setPosition({0, 1, 0}); }, {"c"}},
      {"rotate and look", [&] { c.transform().rotate({0, 10, 0}); c.transform().lookAt({5, 0, 5}); }, {"c"}},
      {"translate", [&] { a.transform().translate({0, 0, 1}); }, {"a"}},
      {"parent", [&] { c.setParent(&b); }, {"c"}},
      {"layer", [&] { a.setLayer(4); a.setLayer(4); }, {"a"}},
      {"several, each once", [&] {
         b.transform().setLocalPosition({3, 0, 0});
         a.transform().setLocalPosition({3, 0, 0});
         // The second change to b neither adds an entry nor moves the first one, so the result is
         // b, then a.
         b.transform().setLocalPosition({4, 0, 0});
       }, {"b", "a"}},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    t.change();
    EXPECT_EQ(takeNames(engine), t.listed);
    EXPECT_EQ(takeNames(engine), Names{}) << "taking empties the list";
  }
}

TEST(ChangedTransforms, FreedObjectsLeaveTheList) {
  Engine engine;
  GameObject& parent = engine.createObject("parent");
  GameObject& child = engine.createObject("child", &parent);
  GameObject& other = engine.createObject("other");
  takeNames(engine);
  child.transform().setLocalPosition({1, 0, 0});
  other.transform().setLocalPosition({1, 0, 0});
  engine.destroy(&child);
  engine.runFrame(0.02);  // the null world's step empties the list
  // The step in the frame above emptied the list, so this change puts the object on it afresh.
  other.transform().setLocalPosition({2, 0, 0});
  GameObject& late = engine.createObject("late", &parent);
  engine.destroy(&late);
  // With a step, the list would be emptied and the check below could not tell whether freeing
  // removed the entry for "late". Without one, "other" has to survive the frame.
  engine.time().setTimeScale(0);  // no step: only the end of the frame frees
  engine.runFrame(0.02);
  EXPECT_EQ(takeNames(engine), Names{"other"});
}

}  // namespace
