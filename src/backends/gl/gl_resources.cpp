#include "backends/gl/gl_resources.hpp"

#include <vector>

namespace engine {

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
  glGenerateMipmap(GL_TEXTURE_2D);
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
