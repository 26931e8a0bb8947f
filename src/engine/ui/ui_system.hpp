#pragma once
// The UI service: keeps every enabled canvas laid out on the screen, hands pointer, touch and keyboard input to
// the controls in frame step 4, and draws the canvases through Draw2D as an overlay (order 0).
//
// Pointer rules: each press goes to the topmost visible graphic under the pointer that takes raycasts, then
// to the nearest enabled control at or above it (a panel without controls swallows the press). A control is
// held from the first pointer down to the last one up, and the release reaches it wherever the pointer is; a
// click needs the release over the control. Fingers press independently (fly with one, turbo with another).
// The same UI service serves windowed and headless runs; only the Draw2D behind it differs (none headless).
//
// Modal overlays come first (modal_overlay.hpp: a full-screen ad, a banner strip): while one covers the
// screen no press, script press or shortcut key reaches a control, and a control held when it came up is let
// go without a click; a point that one covers takes the presses there.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/draw2d.hpp"
#include "engine/handle.hpp"
#include "engine/input.hpp"
#include "engine/modal_overlay.hpp"
#include "engine/service.hpp"
#include "engine/sprite.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace engine::ui {

class Button;
class Canvas;
class Graphic;
class ScrollRect;
class Selectable;

// The text shown by an object's Text label, if it has one.
std::optional<std::string> textOf(const GameObject& object);

class UiSystem final : public Service, public OverlayDrawer {
 public:
  UiSystem() = default;

  // Canvases register themselves while enabled.
  void addCanvas(Canvas& canvas);
  void removeCanvas(Canvas& canvas);
  // Enabled canvases in drawing order.
  std::vector<Canvas*> canvases();

  // Fits every canvas to the screen and keeps anchored elements in place (runs before input, drawing and
  // at the end of each frame, so an orientation change shows the same frame).
  void refreshLayout();
  // The topmost graphic that takes raycasts at a screen point (top-left origin), or null.
  GameObject* hitTest(Vec2 screen);

  // The automation script's presses, delivered in step 4 of the next frame (or of the frame `framesLater`
  // after it) like real ones. A down on a button that is inactive or not interactable is ignored; an up
  // releases and clicks a button that the script holds.
  void scriptDown(Button& button);
  void scriptUp(Button& button, int framesLater = 0);

  void dispatchInput(Engine& engine) override;
  void endFrame(Engine& engine) override;
  void sceneUnloaded(Engine& engine) override;
  int overlayOrder() const override { return 0; }
  void drawOverlay(Draw2D& draw) override;

  // Shared looks for the widgets that scene builders make: a rounded panel (nine-sliced) and a round knob.
  const SpriteRef& panelSprite();
  const SpriteRef& knobSprite();

 private:
  struct Item {
    GameObject* object = nullptr;
    RectTransform* rect = nullptr;
    Graphic* graphic = nullptr;
    Affine2 world;  // own units -> world
    Box local;
    ScreenBox box;
    float screenHeight = 0.0f;
    std::optional<Rect> clip;
    Color stateTint;
    float alpha = 1.0f;
    bool blocksRaycasts = true;
  };
  struct Press {
    Handle<Selectable> control;
    Handle<ScrollRect> scroll;
    Vec2 down{0.0f};
    Vec2 last{0.0f};
    bool dragging = false;
  };
  struct ScriptEvent {
    Handle<Button> button;
    bool down = false;
    int framesLater = 0;
  };
  static constexpr int kKeyPointer = 1 << 20;  // presses made by shortcut keys: kKeyPointer + key

  // What a branch of the walk inherits from its parent.
  struct Branch {
    const RectTransform* rect = nullptr;  // the parent's rectangle, if it has one
    Affine2 world;                        // the parent's own units -> world
    Vec2 size{0.0f};
    Vec2 pivot{0.5f};
    std::optional<Rect> clip;
    float alpha = 1.0f;
    bool blocks = true;
    bool interactable = true;
  };
  struct DeferredTint {
    const Graphic* target;
    Color color;
    size_t from;  // the target is drawn at or after this item
  };
  // Lays out every active element of every canvas, parents first; with `items`, also lists what is drawn,
  // back to front (and tints each control's target with the colour of its state).
  void walk(std::vector<Item>* items);
  void walkBranch(GameObject& object, const Branch& parent, float screenHeight, std::vector<Item>* items);
  void collect(std::vector<Item>& items) { walk(&items); }
  const Item* topmost(const std::vector<Item>& items, Vec2 screen) const;
  void pointerDown(int pointer, Vec2 screen);
  void pointerMove(int pointer, Vec2 screen);
  void pointerUp(int pointer, Vec2 screen, bool cancelled);
  void keyEvent(const KeyEvent& event);
  void updateHover(const Input* input);
  void dispatchDeviceInput(const Input& input);
  Button* shortcutButton(Key key);
  // What the modal overlays cover now (known during dispatchInput only).
  bool screenCovered() const { return m_overlays.coversScreen(); }
  bool overlayCovers(Vec2 screen) const { return m_overlays.coversPoint(screen, m_screenSize); }

  std::vector<Handle<Canvas>> m_canvases;
  std::map<int, Press> m_presses;
  std::vector<ScriptEvent> m_scriptEvents;
  std::vector<Handle<Button>> m_scriptHeld;
  Handle<Selectable> m_hovered;
  std::vector<Item> m_drawItems;
  bool m_walked = false;  // the canvases were walked (and laid out) since the flag was cleared
  std::vector<DeferredTint> m_deferredTints;
  SpriteRef m_panelSprite;
  SpriteRef m_knobSprite;
  ModalOverlays m_overlays;
  Vec2 m_screenSize{0.0f};
};

}  // namespace engine::ui
