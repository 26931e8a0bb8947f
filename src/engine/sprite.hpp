#pragma once
// Sprites: images made procedurally at start-up (icons, frames, backgrounds) and shared by every image
// that shows them. Pixels are RGBA8 with straight alpha, rows from top to bottom.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math.hpp"

namespace engine {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // width * height * 4 bytes
};

struct Sprite {
  std::string name;
  std::shared_ptr<const Image> image;
  // Nine-slice border in pixels (left, bottom, right, top): the corners keep their size when the sprite is
  // stretched. All zero: the whole image stretches.
  Vec4 border{0.0f};
};

using SpriteRef = std::shared_ptr<const Sprite>;

inline SpriteRef makeSprite(std::string name, Image image, Vec4 border = Vec4(0.0f)) {
  return std::make_shared<const Sprite>(
      Sprite{std::move(name), std::make_shared<const Image>(std::move(image)), border});
}

}  // namespace engine
