#pragma once
// GPU copies of sprite images as mipmapped RGBA textures (rows uploaded top first), keyed by the image and
// dropped once the image itself is gone. Needs a current GL context.

#include "backends/gl/gl_api.hpp"

#include <memory>
#include <unordered_map>

#include "engine/sprite.hpp"

namespace engine {

class GlTextureCache {
 public:
  ~GlTextureCache();
  GLuint get(const std::shared_ptr<const Image>& image);
  void collect();

 private:
  struct Entry {
    std::weak_ptr<const Image> image;
    GLuint texture = 0;
  };
  std::unordered_map<const Image*, Entry> m_entries;
};

}  // namespace engine
