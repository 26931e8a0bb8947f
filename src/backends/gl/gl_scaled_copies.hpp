#pragma once
// Copies of pictures scaled on the CPU to the size Draw2D shows them at. On a software rasteriser a filtered
// texture fetch costs far more than the nearest texel, and the largest things on the screen's overlays (the
// theme's band and edges, the round buttons) are pictures drawn larger than they are: drawn one texel to one
// pixel from a copy filtered once the same way (bilinear, edges clamped, at pixel centres), they look the same
// and fill faster. A picture keeps one copy, for the size it was last drawn at; a size is copied only once it
// has been asked for in two frames running, so that a picture whose size animates is drawn filtered instead of
// being copied every frame. Needs a current GL context.

#include "backends/gl/gl_api.hpp"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/sprite.hpp"

namespace engine {

// `image` resampled to width x height as GL_LINEAR without mipmaps samples it at each pixel's centre.
std::vector<uint8_t> scaleBilinear(const Image& image, int width, int height);

class GlScaledCopies {
 public:
  static constexpr int kMinPixels = 4096;     // smaller draws gain too little to keep a copy for
  static constexpr int kMaxPixels = 1 << 20;  // and larger ones would cost too much to make
  static constexpr int kCopiesPerFrame = 2;   // a frame that needs more draws the rest filtered

  GlScaledCopies() = default;
  ~GlScaledCopies();
  GlScaledCopies(const GlScaledCopies&) = delete;
  GlScaledCopies& operator=(const GlScaledCopies&) = delete;

  void beginFrame();
  // The copy of `image` at width x height (a texture sampled with the nearest texel), or 0 when there is none
  // yet: draw the picture filtered this time.
  GLuint get(const std::shared_ptr<const Image>& image, int width, int height);
  // Drops the copies of pictures that are gone or have not been drawn for a while.
  void collect();
  // Copies held now.
  size_t count() const;

 private:
  struct Entry {
    std::weak_ptr<const Image> image;
    GLuint texture = 0;
    int width = 0, height = 0;  // of the copy in the texture
    int askedWidth = 0, askedHeight = 0;
    int64_t askedFrame = -2;  // the last frame that asked for the size above
    int64_t usedFrame = 0;
  };
  std::unordered_map<const Image*, Entry> m_entries;
  int64_t m_frame = 0;
  int m_copiesLeft = kCopiesPerFrame;
};

}  // namespace engine
