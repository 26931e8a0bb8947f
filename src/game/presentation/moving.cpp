/*
 * Turns the two axes into a step in the object's own space, so its rotation decides where the step
 * leads.
 */
#include "game/presentation/moving.hpp"

#include "engine/engine.hpp"
#include "engine/input.hpp"

namespace game {

void moving::update() {
  const auto* input = engine().findService<engine::Input>();
  if (!input) return;
  const float h = input->axis(engine::Input::kHorizontal);
  const float v = input->axis(engine::Input::kVertical);
  transform().translate({h, 0.0f, v}, engine::Space::Self);
}

}  // namespace game
