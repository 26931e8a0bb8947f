#pragma once
// GPU copies of the shared assets, keyed by the asset and dropped once the asset itself is gone: meshes as
// vertex arrays (position, texture coordinate; normals come from the surface itself, which gives the flat
// shading) and images as mipmapped RGBA textures, rows uploaded top first. Needs a current GL context.

#include <epoxy/gl.h>

#include <memory>
#include <unordered_map>

#include "platform/mesh.hpp"
#include "platform/sprite.hpp"

namespace engine {

class GlMeshCache {
 public:
  struct Entry {
    std::weak_ptr<const Mesh> mesh;
    GLuint vao = 0, vertices = 0, indices = 0;
    GLsizei indexCount = 0;
  };
  ~GlMeshCache();
  const Entry& get(const MeshRef& mesh);
  // Frees the copies of meshes that no longer exist.
  void collect();

 private:
  static void release(Entry& entry);
  std::unordered_map<const Mesh*, Entry> m_entries;
};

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
