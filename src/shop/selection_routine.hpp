#pragma once
// What the selection and highlight components share: saving a chosen index (write, read back, log it) and
// painting a list of select buttons with the plain sprite and the chosen one with the highlight sprite.

#include <cstdint>
#include <vector>

#include "platform/sprite.hpp"
#include "platform/ui/button.hpp"
#include "progress/saved_progress.hpp"
#include "run/refs.hpp"

namespace engine {
class Component;
}

namespace game::shop {

// Writes `index` under the kind's selection key, reads it back and logs the value read in decimal.
void saveSelection(engine::Component& chooser, progress::ItemKind kind, int32_t index);

// Every button's image gets `plain`, then button `chosen` (when it is in the list) gets `highlighted`.
void paintHighlight(const std::vector<Ref<engine::ui::Button>>& buttons, const engine::SpriteRef& plain,
                    const engine::SpriteRef& highlighted, int chosen);

}  // namespace game::shop
