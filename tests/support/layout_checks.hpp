#pragma once
// Checks that a scene's controls are usable as laid out: every button that
// shows lies wholly on the screen, no two of them overlap, and (unless a scene
// tells them apart by path) each has a name of its own; every label that shows
// lies on the screen. Inside a clipping scroll view "the screen" is the view:
// what is scrolled wholly out of it does not show, and what shows lies in it.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/screen.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"

namespace testing_support {

inline engine::Rect screenRect(const engine::Engine& engine) {
  const auto& screen = engine.service<engine::Screen>();
  return {0, 0, static_cast<float>(screen.width()), static_cast<float>(screen.height())};
}

inline bool within(const engine::Rect& box, const engine::Rect& area) {
  constexpr float kSlack = 0.5f;
  return box.x >= area.x - kSlack && box.y >= area.y - kSlack && box.x + box.width <= area.x + area.width + kSlack &&
         box.y + box.height <= area.y + area.height + kSlack;
}

inline bool apart(const engine::Rect& a, const engine::Rect& b) {
  return a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
}

// Where `object` may show: the screen, narrowed to every clipping scroll view
// it lies in; nothing when it lies wholly outside one of them.
inline std::optional<engine::Rect> visibleArea(const engine::Engine& engine, const engine::GameObject& object,
                                               const engine::Rect& box) {
  engine::Rect area = screenRect(engine);
  for (const engine::GameObject* up = object.parent(); up; up = up->parent()) {
    const auto* scroll = up->getComponent<engine::ui::ScrollRect>();
    const auto* rect = up->getComponent<engine::ui::RectTransform>();
    if (!scroll || !scroll->clipContent || !rect) continue;
    const engine::Rect view = rect->screenBox().bounds();
    if (apart(box, view)) return std::nullopt;
    const float left = std::max(area.x, view.x), top = std::max(area.y, view.y);
    const float right = std::min(area.x + area.width, view.x + view.width);
    const float bottom = std::min(area.y + area.height, view.y + view.height);
    area = {left, top, right - left, bottom - top};
  }
  return area;
}

inline void expectButtonsUsable(const engine::Engine& engine, const std::string& where, bool ownNames = true) {
  std::vector<std::pair<std::string, engine::Rect>> shown;
  std::map<std::string, int> names;
  for (const auto& object : engine.objects()) {
    if (object->destroyed() || !object->getComponent<engine::ui::Button>()) continue;
    ++names[object->name()];
    const auto* rect = object->getComponent<engine::ui::RectTransform>();
    if (!object->activeInHierarchy() || !rect) continue;
    const engine::Rect box = rect->screenBox().bounds();
    const std::optional<engine::Rect> area = visibleArea(engine, *object, box);
    if (!area) continue;
    EXPECT_TRUE(within(box, *area)) << where << ": " << object->path() << " reaches off the screen";
    for (const auto& [other, otherBox] : shown) {
      EXPECT_TRUE(apart(box, otherBox)) << where << ": " << object->path() << " overlaps " << other;
    }
    shown.emplace_back(object->path(), box);
  }
  if (!ownNames) return;
  for (const auto& [name, count] : names) EXPECT_EQ(count, 1) << where << ": " << count << " buttons named " << name;
}

inline void expectLabelsOnScreen(const engine::Engine& engine, const std::string& where) {
  for (const auto& object : engine.objects()) {
    const auto* text = object->getComponent<engine::ui::Text>();
    const auto* rect = object->getComponent<engine::ui::RectTransform>();
    if (object->destroyed() || !text || text->text.empty() || !object->activeInHierarchy() || !rect) continue;
    const engine::Rect box = rect->screenBox().bounds();
    const std::optional<engine::Rect> area = visibleArea(engine, *object, box);
    if (!area) continue;
    EXPECT_TRUE(within(box, *area)) << where << ": " << object->path() << " reaches off the screen";
  }
}

}  // namespace testing_support
