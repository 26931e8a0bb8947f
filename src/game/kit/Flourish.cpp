/*
 * Runs on one clock, m_time, which is negative while idle. play() sets it to zero and poses at
 * once, update() advances it and poses again, and the end returns it to -1. pose() samples the
 * curves and writes the results to the shown object.
 */
#include "game/kit/Flourish.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"

namespace game {

float Flourish::sample(const Curve& curve, float time) {
  if (curve.empty()) return 0;
  if (time <= curve.front().time) return curve.front().value;
  for (size_t i = 1; i < curve.size(); ++i) {
    const Key& a = curve[i - 1];
    const Key& b = curve[i];
    // Keys (0, 1) and (0.2, 1.5) give 1.25 at time 0.1.
    if (time <= b.time) return b.time > a.time ? a.value + (b.value - a.value) * (time - a.time) / (b.time - a.time) : b.value;
  }
  return curve.back().value;
}

engine::GameObject* Flourish::shown() const { return target ? target.get() : &gameObject(); }

void Flourish::start() {
  if (auto* graphic = shown()->getComponent<engine::ui::Graphic>()) m_colour = graphic->color;
  // A play() made before start() must not be hidden here.
  if (!playing() && target) target->setActive(false);
}

void Flourish::play() {
  m_time = 0;
  if (engine::GameObject* object = shown(); object != &gameObject()) object->setActive(true);
  pose(0);
}

void Flourish::update() {
  if (!playing()) return;
  m_time += static_cast<float>(time().unscaledDeltaTime());
  if (m_time < seconds) {
    pose(m_time);
    return;
  }
  // A long frame can overshoot, so the last pose is taken exactly at the end.
  pose(seconds);
  m_time = -1;
  if (target) target->setActive(false);
}

void Flourish::pose(float at) {
  engine::GameObject* object = shown();
  if (!scale.empty()) object->transform().setLocalScale(engine::Vec3(sample(scale, at)));
  if (!alpha.empty()) {
    if (auto* group = object->getComponent<engine::ui::CanvasGroup>()) {
      group->alpha = sample(alpha, at);
    } else if (auto* graphic = object->getComponent<engine::ui::Graphic>()) {
      graphic->color.a = sample(alpha, at);
    }
  }
  if (!glow.empty()) {
    if (auto* graphic = object->getComponent<engine::ui::Graphic>()) {
      // Assigning the blended colour also replaces alpha, so the value from the alpha curve is
      // kept and put back.
      const float a = graphic->color.a;
      graphic->color = engine::blend(m_colour, tint, sample(glow, at));
      if (!alpha.empty()) graphic->color.a = a;
    }
  }
}

}  // namespace game
