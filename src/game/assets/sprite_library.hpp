#pragma once
// The game's sprites, painted on first use and shared from then on: white frames and icons that a tint
// colours, and a few coloured pictures. Installed as a service in every run (headless too, so scenes are
// built the same way); nothing is read from disk.
//
//   frame, button, panel       rounded rectangles, nine-sliced (frame has an outline, button a soft shade)
//   circle, ring, glow         round shapes; glow fades out from its centre
//   heart, coin, star, gem     coloured pickups and rewards
//   play, pause, close, check, arrowLeft, arrowRight, gear, lock, wing, bolt     white icons
//   sky, sunset                vertical gradients for backgrounds
//   vignette, fade             white veils: clear in the middle and solid at the edges; solid at the top and
//                              clear at the bottom

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/service.hpp"
#include "engine/sprite.hpp"

namespace engine {
class Engine;
}

namespace assets {

class SpriteLibrary final : public engine::Service {
 public:
  // The sprite, or null for a name that is not in the list above.
  engine::SpriteRef get(std::string_view name);
  static const std::vector<std::string>& names();

 private:
  std::map<std::string, engine::SpriteRef, std::less<>> m_made;
};

// The sprite from the library installed on `engine`, or null without a library or for an unknown name.
engine::SpriteRef librarySprite(engine::Engine& engine, std::string_view name);

// The painter of one sprite, or null for an unknown name (exposed for tests).
engine::SpriteRef makeSprite(std::string_view name);

}  // namespace assets
