#pragma once
// Helpers that scene builders use to make canvases and widgets: each makes the objects and components of one
// widget with readable names ("Restart", "Restart/Label"), a look that reads well on the game's backgrounds,
// and returns the component to wire. Definition structs carry the layout; change only what differs.

#include <string>

#include "engine/draw2d.hpp"
#include "engine/math.hpp"
#include "engine/sprite.hpp"
#include "engine/ui/slider.hpp"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace engine::ui {

class Button;
class Image;
class RectTransform;
class ScrollRect;
class Scrollbar;
class Text;

struct ElementDef {
  std::string name = "Element";
  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  Vec2 pivot{0.5f};
  Vec2 position{0.0f};          // anchored position, canvas units
  Vec2 sizeDelta{160.0f, 48.0f};  // the size, for anchors that meet; the margin, for stretched anchors

  // Centred on an anchor point of the parent (0.5, 0.5 is its centre; 0, 1 its top-left corner).
  static ElementDef at(std::string name, Vec2 position, Vec2 size, Vec2 anchor = Vec2(0.5f));
  // Filling the parent, `inset` units in from each edge.
  static ElementDef fill(std::string name, float inset = 0.0f);
};

// A canvas on a new root object.
GameObject& addCanvas(Engine& engine, const std::string& name = "Canvas", int sortingOrder = 0);
RectTransform& addElement(GameObject& parent, const ElementDef& def);
Image& addImage(GameObject& parent, const ElementDef& def, Color color, SpriteRef sprite = nullptr);
Text& addText(GameObject& parent, const ElementDef& def, std::string text, float fontSize = 24.0f,
              Color color = Color{}, TextAlign alignment = TextAlign::MiddleCenter);

struct ButtonLook {
  Color color{0.20f, 0.45f, 0.85f, 1.0f};
  Color labelColor{1.0f, 1.0f, 1.0f, 1.0f};
  float fontSize = 22.0f;
  bool rounded = true;  // the UI service's rounded panel sprite, else a flat rectangle
};
// An Image + Button object with a child "Label" text.
Button& addButton(GameObject& parent, const ElementDef& def, const std::string& label, const ButtonLook& look = {});
// A slider with "Background", "Fill Area/Fill" and "Handle Slide Area/Handle".
Slider& addSlider(GameObject& parent, const ElementDef& def, float minValue, float maxValue, float value,
                  SlideDirection direction = SlideDirection::LeftToRight);
// A scrollbar with "Sliding Area/Handle".
Scrollbar& addScrollbar(GameObject& parent, const ElementDef& def,
                        SlideDirection direction = SlideDirection::LeftToRight);
// A clipped view with a "Content" child of `contentSize`, anchored at the view's left / bottom edge.
ScrollRect& addScrollView(GameObject& parent, const ElementDef& def, Vec2 contentSize, Color background);

}  // namespace engine::ui
