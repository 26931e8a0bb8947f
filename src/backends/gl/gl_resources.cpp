#include "backends/gl/gl_resources.hpp"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

// The next smaller level of a mipmap chain: each texel the average of the (up to) four beneath it, its colour
// weighted by their alpha so that transparent texels (often black) leave no dark fringe around a picture.
std::vector<uint8_t> halve(const std::vector<uint8_t>& rgba, int width, int height, int& outWidth, int& outHeight) {
  outWidth = std::max(width / 2, 1);
  outHeight = std::max(height / 2, 1);
  std::vector<uint8_t> out(static_cast<size_t>(outWidth) * static_cast<size_t>(outHeight) * 4);
  for (int y = 0; y < outHeight; ++y) {
    for (int x = 0; x < outWidth; ++x) {
      unsigned weighted[3] = {0, 0, 0}, plain[3] = {0, 0, 0}, alpha = 0, count = 0;
      for (int dy = 0; dy < 2; ++dy) {
        for (int dx = 0; dx < 2; ++dx) {
          const int sx = std::min(2 * x + dx, width - 1), sy = std::min(2 * y + dy, height - 1);
          const uint8_t* p = &rgba[(static_cast<size_t>(sy) * static_cast<size_t>(width) + static_cast<size_t>(sx)) * 4];
          for (int c = 0; c < 3; ++c) {
            weighted[c] += p[c] * p[3];
            plain[c] += p[c];
          }
          alpha += p[3];
          ++count;
        }
      }
      uint8_t* q = &out[(static_cast<size_t>(y) * static_cast<size_t>(outWidth) + static_cast<size_t>(x)) * 4];
      for (int c = 0; c < 3; ++c) {
        q[c] = static_cast<uint8_t>(alpha > 0 ? (weighted[c] + alpha / 2) / alpha : (plain[c] + count / 2) / count);
      }
      q[3] = static_cast<uint8_t>((alpha + count / 2) / count);
    }
  }
  return out;
}

}  // namespace

GlTextureCache::~GlTextureCache() {
  for (auto& [key, entry] : m_entries) glDeleteTextures(1, &entry.texture);
}

GLuint GlTextureCache::get(const std::shared_ptr<const Image>& image) {
  if (!image || image->width <= 0 || image->height <= 0 ||
      image->rgba.size() < static_cast<size_t>(image->width) * static_cast<size_t>(image->height) * 4) {
    return 0;
  }
  auto it = m_entries.find(image.get());
  if (it != m_entries.end() && it->second.image.lock() == image) return it->second.texture;
  if (it != m_entries.end()) glDeleteTextures(1, &it->second.texture);
  Entry entry;
  entry.image = image;
  glGenTextures(1, &entry.texture);
  glBindTexture(GL_TEXTURE_2D, entry.texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image->width, image->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               image->rgba.data());
  // The smaller levels are made here rather than by glGenerateMipmap: a software rasteriser builds them by
  // drawing, and the first time it does so costs it over 100 ms of shader compiling, before the first frame.
  std::vector<uint8_t> level;
  int width = image->width, height = image->height;
  for (GLint n = 1; width > 1 || height > 1; ++n) {
    int smallerWidth = 0, smallerHeight = 0;
    level = halve(n == 1 ? image->rgba : level, width, height, smallerWidth, smallerHeight);
    width = smallerWidth;
    height = smallerHeight;
    glTexImage2D(GL_TEXTURE_2D, n, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, level.data());
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  m_entries[image.get()] = entry;
  return entry.texture;
}

void GlTextureCache::collect() {
  for (auto it = m_entries.begin(); it != m_entries.end();) {
    if (it->second.image.expired()) {
      glDeleteTextures(1, &it->second.texture);
      it = m_entries.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
