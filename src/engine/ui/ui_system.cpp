/*
 * Turns the scene's canvases into a flat, back-to-front list of drawable items and uses it both to
 * paint the UI and to find what a pointer hits. One recursive walk does the layout and fills that
 * list, so drawing, presses, releases and hover work from the same geometry. Input arrives in
 * dispatchInput, which snapshots the modal overlays, then delivers scripted presses, keys,
 * pointers and hover in that order. Pointer and key presses live in m_presses from down to up,
 * while scripted ones are tracked in m_scriptHeld.
 */
#include "engine/ui/ui_system.hpp"

#include <algorithm>
#include <unordered_map>

#include "engine/engine.hpp"
#include "engine/screen.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_sprites.hpp"

namespace engine::ui {

namespace {

// Half a step of an 8-bit alpha: a graphic fainter than this leaves every pixel of the screen as it was.
constexpr float kFaintestAlpha = 0.5f / 255.0f;

// An empty `a` means no clip yet, so `b` is taken whole. Spans 0 to 100 and 80 to 130 give x 80,
// width 20; spans that don't meet give width 0, which is still a clip and not the "no clip" of
// nullopt.
std::optional<Rect> intersect(const std::optional<Rect>& a, const Rect& b) {
  if (!a) return b;
  const float x0 = std::max(a->x, b.x);
  const float y0 = std::max(a->y, b.y);
  const float x1 = std::min(a->x + a->width, b.x + b.width);
  const float y1 = std::min(a->y + a->height, b.y + b.height);
  return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Exact float comparison is enough: items under one scroll view carry copies of the same
// rectangle, and a false mismatch would only cost an extra pop and push.
bool sameClip(const std::optional<Rect>& a, const std::optional<Rect>& b) {
  if (!a || !b) return !a && !b;
  return a->x == b->x && a->y == b->y && a->width == b->width && a->height == b->height;
}

template <class T>
T* liveComponent(const GameObject& object) {
  // Looks through all components of the type, so a disabled one doesn't hide an enabled one on the
  // same object.
  for (T* found : object.getComponents<T>()) {
    if (found->isActiveAndEnabled()) return found;
  }
  return nullptr;
}

bool isAtOrBelow(const GameObject* object, const GameObject& ancestor) {
  for (; object; object = object->parent()) {
    if (object == &ancestor) return true;
  }
  return false;
}

}  // namespace

// A label without characters gives an empty string; nullopt means there is no label.
std::optional<std::string> textOf(const GameObject& object) {
  if (const Text* label = object.getComponent<Text>()) return label->text;
  return std::nullopt;
}

// ---------------------------------------------------------------------------------------------------------
// Canvases and layout

void UiSystem::addCanvas(Canvas& canvas) {
  const Handle<Canvas> handle(canvas);
  if (std::find(m_canvases.begin(), m_canvases.end(), handle) == m_canvases.end()) m_canvases.push_back(handle);
}

void UiSystem::removeCanvas(Canvas& canvas) {
  const Handle<Canvas> handle(canvas);
  m_canvases.erase(std::remove(m_canvases.begin(), m_canvases.end(), handle), m_canvases.end());
}

std::vector<Canvas*> UiSystem::canvases() {
  // Handles whose canvas is gone are dropped first, because the loop below dereferences each one.
  m_canvases.erase(std::remove_if(m_canvases.begin(), m_canvases.end(), [](const Handle<Canvas>& c) { return !c; }),
                   m_canvases.end());
  std::vector<Canvas*> live;
  for (const Handle<Canvas>& canvas : m_canvases) {
    if (canvas->isActiveAndEnabled()) live.push_back(canvas.get());
  }
  // The sort must be stable: canvases with equal sortingOrder keep their registration order, so
  // draw order and hit order don't change from call to call.
  std::stable_sort(live.begin(), live.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return live;
}

void UiSystem::refreshLayout() { walk(nullptr); }

// ---------------------------------------------------------------------------------------------------------
// The walk: layout, and what is on screen back to front

void UiSystem::walk(std::vector<Item>* items) {
  // Tells dispatchInput that the layout is already fresh for this step, so it can skip its own
  // refresh.
  m_walked = true;
  if (items) items->clear();
  m_deferredTints.clear();
  for (Canvas* canvas : canvases()) {
    canvas->refresh();
    walkBranch(canvas->gameObject(), Branch{}, canvas->screenSize().y, items);
  }
  // Controls whose target graphic sits elsewhere: usually below them (a slider's knob), so later in drawing
  // order; look there first, then before.
  for (const DeferredTint& tint : m_deferredTints) {
    // Tints are deferred only when a list is being built, so `items` is not null here. The search
    // wraps round: with 5 items and from 3 it tries 3, 4, 0, 1, 2. A target that isn't listed gets
    // no tint.
    const size_t count = items->size();
    for (size_t n = 0; n < count; ++n) {
      Item& item = (*items)[(tint.from + n) % count];
      if (item.graphic != tint.target) continue;
      item.stateTint = multiply(item.stateTint, tint.color);
      break;
    }
  }
}

void UiSystem::walkBranch(GameObject& object, const Branch& parent, float screenHeight, std::vector<Item>* items) {
  // Skipping here leaves out the whole subtree: it is neither laid out nor listed.
  if (!object.activeInHierarchy() || object.destroyed()) return;
  Branch branch = parent;
  RectTransform* rect = rectOf(object);
  if (rect) {
    rect->syncLayout(parent.rect, parent.rect ? rect->anchorReferenceIn(parent.size, parent.pivot) : Vec2(0.0f));
    branch.rect = rect;
    // Anchors 0 to 1 in a parent 200 wide with a sizeDelta of -20 give 180; equal anchors leave
    // just the sizeDelta. Without a parent rectangle the anchors have nothing to refer to.
    branch.size = parent.rect ? (rect->anchorMax() - rect->anchorMin()) * parent.size + rect->sizeDelta()
                              : rect->sizeDelta();
    branch.pivot = rect->pivot();
  }
  branch.world = compose(parent.world, localAffine(object.transform()));
  if (!rect) {
    // An object without a rectangle under a canvas still carries its children along.
    branch.rect = nullptr;
    // The children are laid out as if they had no parent rectangle, but still inherit the
    // transform, clip, alpha and group flags. The object's own graphic or group is not looked at.
    for (const Transform* child : object.transform().children()) {
      walkBranch(child->gameObject(), branch, screenHeight, items);
    }
    return;
  }
  const RectTransform::Parts& parts = rect->parts();
  if (parts.group && parts.group->isActiveAndEnabled()) {
    // Read before the object's own graphic is listed, so a group affects that too. Nested groups
    // multiply, 0.5 inside 0.5 giving 0.25, and a child group can't turn back on what an outer one
    // turned off.
    branch.alpha *= std::clamp(parts.group->alpha, 0.0f, 1.0f);
    branch.blocks = branch.blocks && parts.group->blocksRaycasts;
    branch.interactable = branch.interactable && parts.group->interactable;
  }
  // The corners relative to the pivot: size 200 by 100 with pivot 0.5, 0.5 runs from -100, -50 to
  // 100, 50.
  const Box local{-branch.pivot * branch.size, (Vec2(1.0f) - branch.pivot) * branch.size};
  if (items) {
    if (parts.graphic && parts.graphic->isActiveAndEnabled()) {
      Item item;
      item.object = &object;
      item.rect = rect;
      item.graphic = parts.graphic;
      item.world = branch.world;
      item.local = local;
      item.box = screenBoxOf(branch.world, local, screenHeight);
      item.screenHeight = screenHeight;
      item.clip = branch.clip;
      item.alpha = branch.alpha;
      item.blocksRaycasts = branch.blocks;
      items->push_back(item);
    }
    if (parts.selectable && parts.selectable->isActiveAndEnabled()) {
      // A control tints its target graphic with the colour of its state; usually the graphic beside it.
      const Selectable& control = *parts.selectable;
      Graphic* target = control.targetGraphic ? control.targetGraphic.get() : parts.graphic;
      const Color color = control.stateColor(branch.interactable);
      // The last item is this object's own graphic only if it was enabled and so just listed;
      // hence the check before tinting it directly.
      if (target && target == parts.graphic && !items->empty() && items->back().graphic == target) {
        items->back().stateTint = multiply(items->back().stateTint, color);
      } else if (target) {
        // The children are not listed yet, so the current size is the index the first of them will
        // get, and the search starts there.
        m_deferredTints.push_back({target, color, items->size()});
      }
    }
    if (parts.scroll && parts.scroll->isActiveAndEnabled() && parts.scroll->clipContent) {
      // Set after the view's own item was listed, so the view's graphic keeps the outer clip and
      // only its descendants are cut to its box.
      branch.clip = intersect(branch.clip, screenBoxOf(branch.world, local, screenHeight).bounds());
    }
  }
  for (const Transform* child : object.transform().children()) {
    walkBranch(child->gameObject(), branch, screenHeight, items);
  }
}

// Returns a pointer into `items`, valid only while that vector lives unchanged. Alpha is not
// considered, so a fully transparent graphic can still take presses.
const UiSystem::Item* UiSystem::topmost(const std::vector<Item>& items, Vec2 screen) const {
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    if (!it->graphic->raycastTarget || !it->blocksRaycasts) continue;
    if (it->clip && !it->clip->contains(screen)) continue;
    // The point is tested in the graphic's own units, so rotation and scale are respected. Screen
    // y runs down and world y up: y 100 on a screen 1080 high becomes 980. A transform without an
    // inverse can't be hit.
    const auto toLocal = it->world.inverse();
    if (toLocal && it->local.contains(toLocal->apply({screen.x, it->screenHeight - screen.y}))) return &*it;
  }
  return nullptr;
}

GameObject* UiSystem::hitTest(Vec2 screen) {
  std::vector<Item> items;
  collect(items);
  const Item* hit = topmost(items, screen);
  return hit ? hit->object : nullptr;
}

// ---------------------------------------------------------------------------------------------------------
// Input

void UiSystem::scriptDown(Button& button) { m_scriptEvents.push_back({Handle<Button>(button), true, 0}); }

void UiSystem::scriptUp(Button& button, int framesLater) {
  m_scriptEvents.push_back({Handle<Button>(button), false, std::max(0, framesLater)});
}

void UiSystem::pointerDown(int pointer, Vec2 screen) {
  // A second down without an up between cancels the first press; overwriting its entry would leave
  // the old control held for good.
  if (m_presses.count(pointer)) pointerUp(pointer, screen, true);
  Press press;
  press.down = press.last = screen;
  std::vector<Item> items;
  collect(items);
  if (const Item* hit = topmost(items, screen)) {
    Selectable* control = nullptr;
    ScrollRect* scroll = nullptr;
    // Climbs from the hit graphic to its canvas and keeps the nearest control and the nearest
    // scroll view, which may sit on different objects.
    for (GameObject* object = hit->object; object; object = object->parent()) {
      if (!control) control = liveComponent<Selectable>(*object);
      if (!scroll) scroll = liveComponent<ScrollRect>(*object);
      if (object->getComponent<Canvas>()) break;
    }
    // A control that isn't interactable gets no press, yet still stops the search, so no control
    // above it is pressed instead. A control that takes drags itself, whatever its state, keeps
    // the scroll view out.
    if (control && control->isInteractable()) press.control = Handle<Selectable>(control);
    if (!control || !control->takesDrags()) press.scroll = Handle<ScrollRect>(scroll);
  }
  // Stored even when nothing was hit; later moves and the release then find empty handles and do
  // nothing.
  m_presses[pointer] = press;
  if (Selectable* control = press.control.get()) control->beginPress(screen);
}

void UiSystem::pointerMove(int pointer, Vec2 screen) {
  auto it = m_presses.find(pointer);
  if (it == m_presses.end()) return;
  Press& press = it->second;
  press.last = screen;
  Selectable* control = press.control.get();
  if (control && control->takesDrags()) {
    control->dragPress(screen);
    return;
  }
  ScrollRect* scroll = press.scroll.get();
  if (!scroll) return;
  if (!press.dragging) {
    // Measured from the point of the down, not from the last move, so slow drags add up to the
    // threshold too.
    if (glm::length(screen - press.down) < ScrollRect::kDragThreshold) return;
    // The press becomes a drag of the view: the button under it lets go without a click.
    press.dragging = true;
    // Cleared before endPress so that the later pointerUp can't end the same press twice. The drag
    // then starts at the down point, so the distance already travelled isn't lost.
    press.control.reset();
    if (control) control->endPress(screen, false);
    scroll->beginDrag(press.down);
  }
  scroll->drag(screen);
}

void UiSystem::pointerUp(int pointer, Vec2 screen, bool cancelled) {
  auto it = m_presses.find(pointer);
  if (it == m_presses.end()) return;
  cancelled = cancelled || overlayCovers(screen);  // let go over an overlay: no click on what lies beneath
  // Copied and erased before any control is called, so a handler that changes m_presses can't
  // invalidate what is used below.
  const Press press = it->second;
  m_presses.erase(it);
  if (press.dragging) {
    if (ScrollRect* scroll = press.scroll.get()) scroll->endDrag();
  }
  Selectable* control = press.control.get();
  if (!control) return;
  bool inside = false;
  if (!cancelled) {
    // A fresh walk judges the release by where things are now. A hit on a child of the control,
    // such as its label, counts as inside; another graphic lying on top does not.
    std::vector<Item> items;
    collect(items);
    const Item* hit = topmost(items, screen);
    inside = hit && isAtOrBelow(hit->object, control->gameObject());
  }
  control->endPress(screen, inside);
}

Button* UiSystem::shortcutButton(Key key) {
  // The topmost active control with this key: the last one in drawing order.
  Button* found = nullptr;
  for (Canvas* canvas : canvases()) {
    std::vector<GameObject*> stack{&canvas->gameObject()};
    while (!stack.empty()) {
      GameObject& object = *stack.back();
      stack.pop_back();
      if (!object.activeInHierarchy() || object.destroyed()) continue;
      for (Button* button : object.getComponents<Button>()) {
        if (button->shortcut == key && button->isInteractable()) found = button;
      }
      // Pushed in reverse so that the first child is popped first, which gives the same
      // parent-first order as walkBranch. The search runs to the end because later matches replace
      // earlier ones.
      const auto& children = object.transform().children();
      for (auto child = children.rbegin(); child != children.rend(); ++child) stack.push_back(&(*child)->gameObject());
    }
  }
  return found;
}

void UiSystem::keyEvent(const KeyEvent& event) {
  // The offset keeps key presses apart from ordinary pointer ids in the shared map: key value 32
  // becomes 1048608.
  const int pointer = kKeyPointer + static_cast<int>(event.key);
  if (event.down) {
    // A repeated down of a held key is ignored. A down refused here leaves no entry, so its up
    // does nothing.
    if (m_presses.count(pointer) || screenCovered()) return;
    Button* button = shortcutButton(event.key);
    if (!button) return;
    Press press;
    press.control = Handle<Selectable>(static_cast<Selectable*>(button));
    m_presses[pointer] = press;
    button->beginPress(Vec2(0.0f));
    return;
  }
  auto it = m_presses.find(pointer);
  if (it == m_presses.end()) return;
  const Handle<Selectable> control = it->second.control;
  m_presses.erase(it);
  // A key has no position, so its release counts as a click unless an overlay covers the screen.
  if (control) control->endPress(Vec2(0.0f), !screenCovered());
}

void UiSystem::updateHover(const Input* input) {
  Selectable* hovered = nullptr;
  if (input && input->hoverPosition() && !overlayCovers(*input->hoverPosition())) {
    if (GameObject* hit = hitTest(*input->hoverPosition())) {
      for (GameObject* object = hit; object && !hovered; object = object->parent()) {
        hovered = liveComponent<Selectable>(*object);
        if (object->getComponent<Canvas>()) break;
      }
    }
  }
  // setHovered is called only on a change, and the old control is told before the new one.
  // Controls that aren't interactable can be hovered too.
  if (m_hovered.get() == hovered) return;
  if (Selectable* previous = m_hovered.get()) previous->setHovered(false);
  m_hovered = Handle<Selectable>(hovered);
  if (hovered) hovered->setHovered(true);
}

void UiSystem::dispatchInput(Engine& engine) {
  // Elements must be in place for the updates that follow (the orientation may have changed in a start):
  // a press walks the canvases anyway, otherwise the layout is refreshed at the end of this step.
  m_walked = false;
  // Taken before any event is delivered, because every coverage test in this step reads this
  // snapshot.
  m_overlays = ModalOverlays(engine);
  if (const auto* screen = engine.findService<Screen>()) {
    m_screenSize = Vec2(static_cast<float>(screen->width()), static_cast<float>(screen->height()));
  }
  std::vector<ScriptEvent> scripted;
  std::vector<ScriptEvent> later;
  for (ScriptEvent& event : m_scriptEvents) {
    // An event with framesLater 2 is kept at this step and the next, and delivered at the third.
    if (event.framesLater-- > 0) {
      later.push_back(event);
    } else {
      scripted.push_back(event);
    }
  }
  // Swapped before delivery, so events that a button's handler queues wait for the next step and
  // don't disturb the loop below.
  m_scriptEvents.swap(later);
  for (const ScriptEvent& event : scripted) {
    Button* button = event.button.get();
    if (!button || button->gameObject().destroyed()) continue;
    const Handle<Button> handle(*button);
    auto held = std::find(m_scriptHeld.begin(), m_scriptHeld.end(), handle);
    if (event.down) {
      // A down is dropped if the script already holds the button, so each held button is listed
      // once and needs one up.
      if (held != m_scriptHeld.end() || !button->isInteractable() || screenCovered()) continue;
      m_scriptHeld.push_back(handle);
      button->beginPress(button->getComponent<RectTransform>()
                             ? button->getComponent<RectTransform>()->screenBox().centre
                             : Vec2(0.0f));
    } else if (held != m_scriptHeld.end()) {
      // Removed before endPress, whose handler may run other code; `held` is not used after this.
      m_scriptHeld.erase(held);
      button->endPress(Vec2(0.0f), true);
    }
  }

  const Input* input = engine.findService<Input>();
  if (input) dispatchDeviceInput(*input);
  if (!m_walked) refreshLayout();
  m_overlays = ModalOverlays();
}

void UiSystem::dispatchDeviceInput(const Input& input) {
  for (const KeyEvent& event : input.keyEvents()) keyEvent(event);
  for (const PointerEvent& event : input.pointerEvents()) {
    switch (event.kind) {
      case PointerEvent::Kind::Down:
        // Only downs are filtered here. Moves and ups must still reach a control held since before
        // the overlay came up, and pointerUp itself turns such a release into a cancel.
        if (!overlayCovers(event.position)) pointerDown(event.pointer, event.position);
        break;
      case PointerEvent::Kind::Move:
        pointerMove(event.pointer, event.position);
        break;
      case PointerEvent::Kind::Up:
        pointerUp(event.pointer, event.position, false);
        break;
      case PointerEvent::Kind::Cancel:
        pointerUp(event.pointer, event.position, true);
        break;
    }
  }
  // Last, so that hover reflects whatever the keys and presses just changed.
  updateHover(&input);
}

void UiSystem::endFrame(Engine&) { refreshLayout(); }

void UiSystem::sceneUnloaded(Engine&) {
  // Presses are forgotten without calling endPress or endDrag. m_canvases is left alone: canvases
  // remove themselves, and canvases() drops empty handles.
  m_presses.clear();
  m_scriptEvents.clear();
  m_scriptHeld.clear();
  m_hovered.reset();
}

// ---------------------------------------------------------------------------------------------------------
// Drawing

void UiSystem::drawOverlay(Draw2D& draw) {
  std::vector<Item>& items = m_drawItems;  // kept between frames: no allocation once it has grown
  collect(items);
  std::optional<Rect> clip;
  for (const Item& item : items) {
    // At most one clip is pushed at a time, since each item's clip is already the intersection of
    // all views around it. Neighbours with the same clip share one push.
    if (!sameClip(clip, item.clip)) {
      if (clip) draw.popClip();
      clip = item.clip;
      if (clip) draw.pushClip(*clip);
    }
    Color tint = multiply(item.graphic->color, item.stateTint);
    // A graphic alpha of 0.02 under a group alpha of 0.05 gives 0.001, below the limit of about
    // 0.00196, and is skipped. The negated test also skips an alpha that is not a number.
    tint.a *= item.alpha;
    // Invisible hit areas, and panels faded out (or so far that no pixel would change), cost no drawing.
    if (!(tint.a >= kFaintestAlpha)) continue;
    for (const Shadow* shadow : item.rect->parts().shadows) {
      if (!shadow->isActiveAndEnabled()) continue;
      Color colour = shadow->effectColor;
      // Scaled by the graphic's final alpha so that the shadow fades along with it.
      colour.a *= tint.a;
      // The effect distance counts y upwards and the screen downwards: 2, -3 at 2 pixels per unit
      // becomes an offset of 4, 6.
      const Vec2 offset(shadow->effectDistance.x * item.box.pixelsPerUnit,
                        -shadow->effectDistance.y * item.box.pixelsPerUnit);
      item.graphic->drawShadow(draw, item.box, colour, offset);
    }
    item.graphic->draw(draw, item.box, tint);
  }
  // The loop pops a clip only when the next one differs, so the last one is still pushed here.
  if (clip) draw.popClip();
}

const SpriteRef& UiSystem::panelSprite() {
  // Built on first request and then shared; the returned reference is to this object's member and
  // lives as long as it does.
  if (!m_panelSprite) m_panelSprite = makeRoundedPanelSprite();
  return m_panelSprite;
}

const SpriteRef& UiSystem::knobSprite() {
  if (!m_knobSprite) m_knobSprite = makeKnobSprite();
  return m_knobSprite;
}

}  // namespace engine::ui
