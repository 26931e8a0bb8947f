#pragma once
// The widgets' own looks, drawn in code: white so that an image's tint colours them.

#include "engine/sprite.hpp"

namespace engine::ui {

// A white rounded rectangle with a soft edge, nine-sliced so it stretches to any panel or button.
SpriteRef makeRoundedPanelSprite(int radius = 12);
// A white disc with a soft edge, for slider knobs and dots.
SpriteRef makeKnobSprite(int diameter = 48);

}  // namespace engine::ui
