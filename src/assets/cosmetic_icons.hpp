#pragma once
// The shop's icons of the cosmetics, painted in code from the catalogue: a skin as the round character in its
// colours, pattern and headwear; a wing as a pair spread around a small body; a tail trailing from a body at the
// left. Installed as a service so that each icon is painted once per run of the game and shared by every visit
// of the shop (headless too). Nothing is read from disk.

#include <map>
#include <utility>

#include "assets/cosmetics.hpp"
#include "platform/service.hpp"
#include "platform/sprite.hpp"

namespace assets {

inline constexpr int kCosmeticIconSize = 96;

class CosmeticIcons final : public engine::Service {
 public:
  // The icon of an item; null for an index off the catalogue.
  engine::SpriteRef icon(CosmeticKind kind, size_t index);

 private:
  std::map<std::pair<CosmeticKind, size_t>, engine::SpriteRef> m_painted;
};

// One icon, painted now (the service's painter, exposed for tests and for scenes built without the service).
engine::Image paintCosmeticIcon(CosmeticKind kind, size_t index);

}  // namespace assets
