#pragma once
// A screen-space canvas: the root of a UI hierarchy, drawn over the 3D scene.
// The canvas fits itself to the Screen: its root sits at the screen's centre
// and scales its reference units to screen pixels by min(screen width /
// reference width, screen height / reference height), so a layout made for the
// reference size keeps its proportions in any window; anchored elements follow
// the edges of a wider or taller screen. A canvas belongs on a root object.
// Canvases draw in ascending sortingOrder (then in the order they were
// enabled); the pointer goes to the topmost.

#include "engine/component.hpp"
#include "engine/math.hpp"

namespace engine::ui {

class Canvas : public Component {
 public:
  // Reference size in canvas units; (0, 0): the logical size of the screen's
  // orientation (540x960 portrait, 960x540 landscape), so the UI scales only
  // when the window is resized.
  Vec2 referenceSize{0.0f};
  int sortingOrder = 0;
  // Multiplies the fitted scale: the player's size of text and buttons (1.5
  // draws everything half as large again, so the canvas holds two thirds as
  // many units each way). Values of 0 or less count as 1.
  float zoom = 1.0f;

  // Screen pixels per canvas unit, and the screen size the canvas was last
  // fitted to.
  float scaleFactor() const { return m_scale; }
  Vec2 screenSize() const { return m_screen; }
  // The canvas's size in its own units.
  Vec2 size() const { return m_screen / m_scale; }

  // Reads the Screen service and fits the root object (and its RectTransform)
  // to it.
  void refresh();

  void onEnable() override;
  void onDisable() override;

 private:
  float m_scale = 1.0f;
  Vec2 m_screen{960.0f, 540.0f};
};

// Fades and switches a whole branch of the UI: alpha multiplies every graphic
// below; interactable false makes every control below inert (and drawn
// disabled); blocksRaycasts false lets the pointer pass through.
class CanvasGroup : public Component {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
};

}  // namespace engine::ui
