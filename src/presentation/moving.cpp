/*
 * Moves the object along its own x and z axes by the input values, so an axis value of 1 is one
 * unit per update.
 */
#include "presentation/moving.hpp"

#include "platform/engine.hpp"
#include "platform/input.hpp"

namespace game {

void moving::update() {
  const auto* input = engine().findService<engine::Input>();
  if (!input) return;
  const float h = input->axis(engine::Input::kHorizontal);
  const float v = input->axis(engine::Input::kVertical);
  transform().translate({h, 0.0f, v}, engine::Space::Self);
}

}  // namespace game
