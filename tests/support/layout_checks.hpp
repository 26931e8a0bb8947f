#pragma once
// Checks that a scene's controls are usable as laid out: every button that
// shows lies wholly on the screen, no two of them overlap, and (unless a scene
// tells them apart by path) each has a name of its own.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/screen.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"

namespace testing_support {

inline void expectButtonsUsable(const engine::Engine& engine, const std::string& where, bool ownNames = true) {
  const auto& screen = engine.service<engine::Screen>();
  const float width = static_cast<float>(screen.width()), height = static_cast<float>(screen.height());
  std::vector<std::pair<std::string, engine::Rect>> shown;
  std::map<std::string, int> names;
  for (const auto& object : engine.objects()) {
    if (object->destroyed() || !object->getComponent<engine::ui::Button>()) continue;
    ++names[object->name()];
    const auto* rect = object->getComponent<engine::ui::RectTransform>();
    if (!object->activeInHierarchy() || !rect) continue;
    const engine::Rect box = rect->screenBox().bounds();
    EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.x + box.width <= width + 0.5f && box.y + box.height <= height + 0.5f)
        << where << ": " << object->path() << " reaches off the screen";
    for (const auto& [other, otherBox] : shown) {
      const bool apart = box.x + box.width <= otherBox.x || otherBox.x + otherBox.width <= box.x ||
                         box.y + box.height <= otherBox.y || otherBox.y + otherBox.height <= box.y;
      EXPECT_TRUE(apart) << where << ": " << object->path() << " overlaps " << other;
    }
    shown.emplace_back(object->path(), box);
  }
  if (!ownNames) return;
  for (const auto& [name, count] : names) EXPECT_EQ(count, 1) << where << ": " << count << " buttons named " << name;
}

}  // namespace testing_support
