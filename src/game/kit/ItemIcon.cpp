/*
 * Tries each frame to get the icon and disables itself once the image has it or no icon can be
 * shown.
 */
#include "game/kit/ItemIcon.hpp"

#include "game/assets/cosmetic_icons.hpp"
#include "engine/engine.hpp"
#include "engine/render.hpp"

namespace game {

void ItemIcon::start() {
  const auto* renderer = engine().findService<engine::Renderer>();
  if (!renderer || !renderer->draws()) setEnabled(false);
}

void ItemIcon::update() {
  if (!image) {
    setEnabled(false);
    return;
  }
  engine::SpriteRef sprite;
  if (auto* icons = engine().findService<assets::CosmeticIcons>()) {
    sprite = icons->iconInFrame(kind, index, time().frameCount());
    // The component stays enabled, so the next frame tries again.
    if (!sprite) return;  // this frame's share of painting is used up
  } else {
    // Without the shared icon service it paints its own, with no limit per frame.
    sprite = engine::makeSprite("icon", assets::paintCosmeticIcon(kind, index));
  }
  image->sprite = sprite;
  // White shows the sprite in its own colours.
  image->color = engine::Color{1, 1, 1, 1};
  setEnabled(false);
}

}  // namespace game
