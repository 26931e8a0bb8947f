#pragma once
// The shop's icons of the cosmetics, painted in code from the catalogue: a skin as the round character in its
// colours, pattern and headwear; a wing as a pair spread around a small body; a tail trailing from a body at the
// left. Installed as a service so that each icon is painted once per run of the game and shared by every visit
// of the shop (headless too). Nothing is read from disk.

#include <cstdint>
#include <map>
#include <utility>

#include "game/assets/cosmetics.hpp"
#include "engine/service.hpp"
#include "engine/sprite.hpp"

namespace assets {

inline constexpr int kCosmeticIconSize = 96;

class CosmeticIcons final : public engine::Service {
 public:
  static constexpr int kPaintsPerFrame = 4;  // about 3 ms of a frame in a release build

  // The icon of an item, painted now if it was not yet; null for an index off the catalogue.
  engine::SpriteRef icon(progress::ItemKind kind, size_t index);
  // The same, but painting at most kPaintsPerFrame new icons in the frame numbered `frame`: null when this
  // frame's share is used up (ask again in a later frame).
  engine::SpriteRef iconInFrame(progress::ItemKind kind, size_t index, int64_t frame);

 private:
  std::map<std::pair<progress::ItemKind, size_t>, engine::SpriteRef> m_painted;
  int64_t m_frame = -1;
  int m_paintedThisFrame = 0;
};

// One icon, painted now (the service's painter, exposed for tests and for scenes built without the service).
engine::Image paintCosmeticIcon(progress::ItemKind kind, size_t index);

}  // namespace assets
