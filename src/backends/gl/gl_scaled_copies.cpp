/*
 * Resamples images on the CPU to a requested pixel size and keeps one texture per image. get()
 * makes a copy only when the same size was last asked for in this frame or the one before, and
 * only while the frame's allowance lasts; otherwise it returns 0 and the caller has no copy to
 * draw. beginFrame() belongs at the start of each frame, since it advances the counter that all
 * ages are measured by and refills the allowance. collect() drops entries whose image is gone or
 * long unused.
 */
#include "backends/gl/gl_scaled_copies.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr int64_t kUnusedFrames = 300;  // a copy not drawn for this long is dropped at the next collect

}  // namespace

// Expects positive sizes and a full pixel array, which get() checks before calling.
std::vector<uint8_t> scaleBilinear(const Image& image, int width, int height) {
  std::vector<uint8_t> out(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  // For each output column (and row): the two source texels around its centre and the weight of the second.
  struct Tap {
    int first, second;
    float weight;
  };
  auto taps = [](int from, int to) {
    std::vector<Tap> result(static_cast<size_t>(to));
    const float scale = static_cast<float>(from) / static_cast<float>(to);
    for (int i = 0; i < to; ++i) {
      // Maps pixel centres to pixel centres. Shrinking 4 to 2 puts output 0 at 0.5, halfway
      // between texels 0 and 1. Enlarging 2 to 4 puts it at -0.25, where both taps clamp to texel
      // 0 and the weight no longer matters.
      const float at = (static_cast<float>(i) + 0.5f) * scale - 0.5f;
      const float floor = std::floor(at);
      const int first = static_cast<int>(floor);
      result[static_cast<size_t>(i)] = {std::clamp(first, 0, from - 1), std::clamp(first + 1, 0, from - 1), at - floor};
    }
    return result;
  };
  const std::vector<Tap> xs = taps(image.width, width), ys = taps(image.height, height);
  const auto texel = [&](int x, int y, int c) {
    return static_cast<float>(
        image.rgba[(static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4 +
                   static_cast<size_t>(c)]);
  };
  uint8_t* p = out.data();
  for (const Tap& y : ys) {
    for (const Tap& x : xs) {
      for (int c = 0; c < 4; ++c) {
        const float top =
            texel(x.first, y.first, c) + (texel(x.second, y.first, c) - texel(x.first, y.first, c)) * x.weight;
        const float bottom =
            texel(x.first, y.second, c) + (texel(x.second, y.second, c) - texel(x.first, y.second, c)) * x.weight;
        *p++ = static_cast<uint8_t>(std::lround(std::clamp(top + (bottom - top) * y.weight, 0.0f, 255.0f)));
      }
    }
  }
  return out;
}

GlScaledCopies::~GlScaledCopies() {
  for (auto& [key, entry] : m_entries) {
    if (entry.texture) glDeleteTextures(1, &entry.texture);
  }
}

void GlScaledCopies::beginFrame() {
  ++m_frame;
  m_copiesLeft = kCopiesPerFrame;
}

GLuint GlScaledCopies::get(const std::shared_ptr<const Image>& image, int width, int height) {
  // Widened before multiplying, so that large sizes cannot overflow an int.
  const int64_t pixels = static_cast<int64_t>(width) * height;
  if (!image || width <= 0 || height <= 0 || pixels < kMinPixels || pixels > kMaxPixels || image->width <= 0 ||
      image->height <= 0 ||
      image->rgba.size() < static_cast<size_t>(image->width) * static_cast<size_t>(image->height) * 4) {
    return 0;
  }
  Entry& entry = m_entries[image.get()];
  if (entry.image.lock() != image) {  // a new picture, or another one where a freed picture was
    if (entry.texture) glDeleteTextures(1, &entry.texture);
    entry = Entry{};
    entry.image = image;
  }
  // Marked as used even when no copy results, so that collect() keeps the request history below.
  entry.usedFrame = m_frame;
  if (entry.texture && entry.width == width && entry.height == height) return entry.texture;
  const bool steady = entry.askedWidth == width && entry.askedHeight == height && entry.askedFrame >= m_frame - 1;
  // Recorded before the refusal, so that the same request next frame counts as steady. A size that
  // changes every frame never gets a copy.
  entry.askedWidth = width;
  entry.askedHeight = height;
  entry.askedFrame = m_frame;
  if (!steady || m_copiesLeft <= 0) return 0;
  --m_copiesLeft;
  const std::vector<uint8_t> pixelsScaled = scaleBilinear(*image, width, height);
  // On a change of size the texture name is kept and glTexImage2D replaces its storage.
  if (!entry.texture) glGenTextures(1, &entry.texture);
  glBindTexture(GL_TEXTURE_2D, entry.texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixelsScaled.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  entry.width = width;
  entry.height = height;
  return entry.texture;
}

size_t GlScaledCopies::count() const {
  return static_cast<size_t>(
      std::count_if(m_entries.begin(), m_entries.end(), [](const auto& entry) { return entry.second.texture != 0; }));
}

void GlScaledCopies::collect() {
  for (auto it = m_entries.begin(); it != m_entries.end();) {
    const Entry& entry = it->second;
    // An entry last used in frame 100 survives a collect in frame 400 and goes in frame 401.
    if (entry.image.expired() || entry.usedFrame < m_frame - kUnusedFrames) {
      if (entry.texture) glDeleteTextures(1, &entry.texture);
      it = m_entries.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
