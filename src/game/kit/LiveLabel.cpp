/*
 * Calls the readers that are set, since calling an empty one would throw, and writes their results
 * to the components found on its own object.
 */
#include "game/kit/LiveLabel.hpp"

#include "engine/game_object.hpp"
#include "engine/ui/graphic.hpp"

namespace game {

void LiveLabel::lateUpdate() {
  if (text) {
    if (auto* label = getComponent<engine::ui::Text>()) label->text = text();
  }
  if (color) {
    if (auto* graphic = getComponent<engine::ui::Graphic>()) graphic->color = color();
  }
}

}  // namespace game
