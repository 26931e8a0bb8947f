/*
 * Builds widgets out of game objects: an ElementDef holds the layout, addElement turns it into a
 * child object with a RectTransform, and the larger helpers put graphics and controls on top of
 * that. A composite such as addSlider makes its inner objects first, then adds the control, points
 * its handles at the rectangles and graphics just made, and sets the value last. Functions that
 * create objects hold an Engine::BuildScope until they return and call one another meanwhile, so
 * scopes nest: addButton, addImage and addElement hold three at once.
 */
#include "engine/ui/ui_builder.hpp"

#include "engine/engine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/scrollbar.hpp"
#include "engine/ui/ui_system.hpp"

namespace engine::ui {

namespace {
// Gives null when the engine has no UiSystem, so widgets can still be built there, with an image
// that has no sprite.
SpriteRef panelSprite(Engine& engine) {
  UiSystem* ui = engine.findService<UiSystem>();
  return ui ? ui->panelSprite() : nullptr;
}
SpriteRef knobSprite(Engine& engine) {
  UiSystem* ui = engine.findService<UiSystem>();
  return ui ? ui->knobSprite() : nullptr;
}
}  // namespace

ElementDef ElementDef::at(std::string name, Vec2 position, Vec2 size, Vec2 anchor) {
  ElementDef def;
  def.name = std::move(name);
  // Both anchors meet in one point, which makes sizeDelta the whole size whatever the parent
  // measures.
  def.anchorMin = def.anchorMax = anchor;
  def.position = position;
  def.sizeDelta = size;
  return def;
}

ElementDef ElementDef::fill(std::string name, float inset) {
  ElementDef def;
  def.name = std::move(name);
  def.anchorMin = Vec2(0.0f);
  def.anchorMax = Vec2(1.0f);
  // sizeDelta is added to the stretched size, so it takes off both margins at once: an inset of 4
  // in a parent 100 wide gives 100 - 8 = 92, and the centred pivot leaves 4 on either side.
  def.sizeDelta = Vec2(-2.0f * inset);
  return def;
}

GameObject& addCanvas(Engine& engine, const std::string& name, int sortingOrder) {
  Engine::BuildScope scope(engine);
  GameObject& root = engine.createObject(name);
  root.addComponent<RectTransform>();
  root.addComponent<Canvas>().sortingOrder = sortingOrder;
  return root;
}

RectTransform& addElement(GameObject& parent, const ElementDef& def) {
  Engine::BuildScope scope(parent.engine());
  GameObject& object = parent.engine().createObject(def.name, &parent);
  auto& rect = object.addComponent<RectTransform>();
  rect.setAnchors(def.anchorMin, def.anchorMax);
  rect.setPivot(def.pivot);
  rect.setSizeDelta(def.sizeDelta);
  rect.setAnchoredPosition(def.position);
  return rect;
}

Image& addImage(GameObject& parent, const ElementDef& def, Color color, SpriteRef sprite) {
  Engine::BuildScope scope(parent.engine());
  auto& image = addElement(parent, def).gameObject().addComponent<Image>();
  image.color = color;
  image.sprite = std::move(sprite);
  return image;
}

Text& addText(GameObject& parent, const ElementDef& def, std::string text, float fontSize, Color color,
              TextAlign alignment) {
  Engine::BuildScope scope(parent.engine());
  auto& label = addElement(parent, def).gameObject().addComponent<Text>();
  label.text = std::move(text);
  label.fontSize = fontSize;
  label.color = color;
  label.alignment = alignment;
  return label;
}

Button& addButton(GameObject& parent, const ElementDef& def, const std::string& label, const ButtonLook& look) {
  Engine& engine = parent.engine();
  Engine::BuildScope scope(engine);
  Image& image = addImage(parent, def, look.color, look.rounded ? panelSprite(engine) : nullptr);
  GameObject& object = image.gameObject();
  auto& button = object.addComponent<Button>();
  // The target sits on the button's own object, so the UI walk can tint it as soon as it has
  // listed it.
  button.targetGraphic = Handle<Graphic>(static_cast<Graphic*>(&image));
  // An empty label makes no "Label" child at all, so textOf on such a child cannot be relied on.
  if (!label.empty()) addText(object, ElementDef::fill("Label", 4.0f), label, look.fontSize, look.labelColor);
  return button;
}

Slider& addSlider(GameObject& parent, const ElementDef& def, float minValue, float maxValue, float value,
                  SlideDirection direction) {
  Engine& engine = parent.engine();
  Engine::BuildScope scope(engine);
  // An invisible image over the whole slider catches presses above and below the bar.
  Image& hitArea = addImage(parent, def, {1.0f, 1.0f, 1.0f, 0.0f});
  GameObject& object = hitArea.gameObject();
  const bool across = direction == SlideDirection::LeftToRight;
  // The bar is half as thick as the slider; the knob is as thick as the slider and travels between the bar's
  // ends inset by half its size, and the fill ends under the knob's centre.
  const float knob = across ? def.sizeDelta.y : def.sizeDelta.x;
  // A slider of 200 by 40 across has a 40 knob and an inset of -40: the travel is 160 long, from
  // 20 to 180, so the knob's edges stop at 0 and 200. The thickness is read from sizeDelta, so the
  // slider's anchors must meet on that axis.
  const Vec2 travelInset = across ? Vec2(-knob, 0.0f) : Vec2(0.0f, -knob);
  ElementDef bar = ElementDef::fill("Background");
  bar.anchorMin = across ? Vec2(0.0f, 0.25f) : Vec2(0.25f, 0.0f);
  bar.anchorMax = across ? Vec2(1.0f, 0.75f) : Vec2(0.75f, 1.0f);
  addImage(object, bar, {0.12f, 0.14f, 0.2f, 0.9f}, panelSprite(engine));
  ElementDef area = bar;
  area.name = "Fill Area";
  area.sizeDelta = travelInset;
  RectTransform& fillArea = addElement(object, area);
  ElementDef fillDef = ElementDef::fill("Fill");
  fillDef.pivot = across ? Vec2(1.0f, 0.5f) : Vec2(0.5f, 1.0f);
  // The fill is longer than its anchors by half a knob, and the pivot at its far end sends that
  // excess back to the start. In the 200 by 40 slider it begins at 180 - 160 - 20 = 0 instead of
  // 20.
  fillDef.sizeDelta = -travelInset * 0.5f;
  Image& fill = addImage(fillArea.gameObject(), fillDef, {0.25f, 0.65f, 1.0f, 1.0f}, panelSprite(engine));
  // Presses pass through the fill to the images beneath, which belong to the same slider.
  fill.raycastTarget = false;
  ElementDef handleAreaDef = ElementDef::fill("Handle Slide Area");
  handleAreaDef.sizeDelta = travelInset;
  RectTransform& handleArea = addElement(object, handleAreaDef);
  // The knob's size counts along the travel; the 0 across it adds nothing, so its thickness there
  // has to come from stretched anchors.
  const ElementDef knobDef = ElementDef::at("Handle", Vec2(0.0f), across ? Vec2(knob, 0.0f) : Vec2(0.0f, knob));
  Image& handle = addImage(handleArea.gameObject(), knobDef, {1.0f, 1.0f, 1.0f, 1.0f}, knobSprite(engine));

  auto& slider = object.addComponent<Slider>();
  slider.direction = direction;
  slider.fillRect = Handle<RectTransform>(fill.getComponent<RectTransform>());
  slider.handleRect = Handle<RectTransform>(handle.getComponent<RectTransform>());
  // The knob shows the state colours; on the hit area they would be lost, as its alpha is 0.
  slider.targetGraphic = Handle<Graphic>(static_cast<Graphic*>(&handle));
  // The range goes in before the value, which is clamped to it: a value of 5 for 0 to 10 would be
  // cut to 1 by the default range of 0 to 1.
  slider.setRange(minValue, maxValue);
  slider.setValueWithoutNotify(value);
  return slider;
}

Scrollbar& addScrollbar(GameObject& parent, const ElementDef& def, SlideDirection direction) {
  Engine& engine = parent.engine();
  Engine::BuildScope scope(engine);
  Image& track = addImage(parent, def, {0.12f, 0.14f, 0.2f, 0.85f}, panelSprite(engine));
  GameObject& object = track.gameObject();
  // The area keeps 3 units of track visible around the handle, which moves inside it.
  RectTransform& area = addElement(object, ElementDef::fill("Sliding Area", 3.0f));
  ElementDef handleDef = ElementDef::fill("Handle");
  Image& handle = addImage(area.gameObject(), handleDef, {0.85f, 0.88f, 0.95f, 1.0f}, panelSprite(engine));
  auto& bar = object.addComponent<Scrollbar>();
  bar.direction = direction;
  bar.handleRect = Handle<RectTransform>(handle.getComponent<RectTransform>());
  bar.targetGraphic = Handle<Graphic>(static_cast<Graphic*>(&handle));
  bar.setValueWithoutNotify(0.0f);
  return bar;
}

ScrollRect& addScrollView(GameObject& parent, const ElementDef& def, Vec2 contentSize, Color background) {
  Engine& engine = parent.engine();
  Engine::BuildScope scope(engine);
  Image& view = addImage(parent, def, background, panelSprite(engine));
  GameObject& object = view.gameObject();
  ElementDef contentDef;
  contentDef.name = "Content";
  // Anchors and pivot share the middle of the view's left edge, so a wider content grows to the
  // right and a taller one evenly up and down.
  contentDef.anchorMin = contentDef.anchorMax = contentDef.pivot = Vec2(0.0f, 0.5f);
  contentDef.sizeDelta = contentSize;
  RectTransform& content = addElement(object, contentDef);
  auto& scroll = object.addComponent<ScrollRect>();
  scroll.content = Handle<RectTransform>(content);
  return scroll;
}

}  // namespace engine::ui
