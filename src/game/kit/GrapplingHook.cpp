/*
 * Pointer events in update() start and end a grapple, fixedUpdate() turns it into a force on the
 * body, and lateUpdate() draws the rope from the same point. The three share m_grappling and
 * m_point. One pointer holds the rope: presses by others are ignored while it is attached, and
 * their release does not let go.
 */
#include "game/kit/GrapplingHook.hpp"

#include <algorithm>

#include "engine/camera.hpp"
#include "engine/engine.hpp"
#include "engine/input.hpp"
#include "engine/ui/ui_system.hpp"

namespace game {

engine::Vec3 GrapplingHook::tipPosition() const { return (tip ? *tip : gameObject()).transform().position(); }

void GrapplingHook::update() {
  const auto* input = engine().findService<engine::Input>();
  if (!input) return;
  auto* ui = engine().findService<engine::ui::UiSystem>();
  for (const engine::PointerEvent& event : input->pointerEvents()) {
    const bool primary = event.pointer == engine::Input::kMousePointer || event.pointer >= engine::Input::kFirstFinger;
    if (event.kind == engine::PointerEvent::Kind::Down && primary && !m_grappling) {
      // A press on a button or panel belongs to the UI.
      if (ui && ui->hitTest(event.position)) continue;
      // Set before fire(), which puts it back to -1 when the ray finds nothing within reach.
      m_pointer = event.pointer;
      fire(event.position);
    } else if ((event.kind == engine::PointerEvent::Kind::Up || event.kind == engine::PointerEvent::Kind::Cancel) &&
               event.pointer == m_pointer) {
      release();
    }
  }
}

void GrapplingHook::fire(engine::Vec2 screenPoint) {
  const engine::Camera* camera = engine::Camera::main(engine());
  if (!camera) return;
  const engine::Ray ray = camera->screenPointToRay(screenPoint);
  const auto hit = engine().physics().raycast(ray.origin, ray.direction, engine::kNoDistanceLimit, hookLayers);
  // The ray itself has no limit because it starts at the camera; reach is measured from the tip,
  // so at 40 a hit 45 units from the tip is refused.
  if (!hit || glm::distance(hit->point, tipPosition()) > maxDistance) {
    m_pointer = -1;
    return;
  }
  attach(hit->point);
}

void GrapplingHook::attach(engine::Vec3 point) {
  m_grappling = true;
  m_point = point;
  // Measured from the body, as fixedUpdate() does. At a distance of 20 and reelIn 0.75 the rope is
  // 15 long, so it starts 5 overstretched and pulls at once.
  m_ropeLength = glm::distance(body ? body->transform().position() : tipPosition(), m_point) * reelIn;
}

void GrapplingHook::release() {
  m_grappling = false;
  m_pointer = -1;
}

// Without this the grapple would still be held when the component is enabled again.
void GrapplingHook::onDisable() { release(); }

void GrapplingHook::fixedUpdate() {
  if (!m_grappling || !body) return;
  // A rope, not a rod: it only pulls, and only while stretched past its length.
  const engine::Vec3 toPoint = m_point - body->transform().position();
  const float distance = glm::length(toPoint);
  const float stretch = distance - m_ropeLength;
  // The distance test also keeps the division below away from zero.
  if (stretch <= 0 || distance < 1e-4f) return;
  const engine::Vec3 along = toPoint / distance;
  const float closing = glm::dot(body->velocity(), along);  // speed toward the point
  // With the defaults, a stretch of 5 and a closing speed of 10 give 300 - 60 = 240; a closing
  // speed of 60 would give -60, which is cut to 0 so that the rope never pushes.
  const float pull = std::max(0.0f, spring * stretch - damper * closing);
  // Scaled by mass so that bodies of different weight accelerate alike.
  body->addForce(along * (pull * body->mass()));
}

void GrapplingHook::lateUpdate() {
  if (!rope) return;
  // Comes before the return below, so that a released rope gets hidden.
  if (rope->activeSelf() != m_grappling) rope->setActive(m_grappling);
  if (!m_grappling) return;
  const engine::Vec3 from = tipPosition();
  const engine::Vec3 span = m_point - from;
  const float length = glm::length(span);
  engine::Transform& t = rope->transform();
  // The cube is centred halfway and stretched along z only, so its x and y scale stay as the
  // rope's thickness.
  t.setPosition(from + span * 0.5f);
  t.setRotation(engine::lookRotation(span));
  const engine::Vec3 scale = t.localScale();
  t.setLocalScale({scale.x, scale.y, std::max(length, 1e-3f)});
}

}  // namespace game
