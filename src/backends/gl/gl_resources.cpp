#include "backends/gl/gl_resources.hpp"

#include <vector>

namespace engine {

GlMeshCache::~GlMeshCache() {
  for (auto& [key, entry] : m_entries) release(entry);
}

void GlMeshCache::release(Entry& entry) {
  glDeleteVertexArrays(1, &entry.vao);
  glDeleteBuffers(1, &entry.vertices);
  glDeleteBuffers(1, &entry.indices);
  entry = Entry{};
}

const GlMeshCache::Entry& GlMeshCache::get(const MeshRef& mesh) {
  auto it = m_entries.find(mesh.get());
  // A new mesh may live at the address of one that is gone: the weak pointer tells them apart.
  if (it != m_entries.end() && it->second.mesh.lock() == mesh) return it->second;
  if (it != m_entries.end()) release(it->second);
  Entry entry;
  entry.mesh = mesh;
  std::vector<float> interleaved;
  interleaved.reserve(mesh->positions.size() * 5);
  for (size_t i = 0; i < mesh->positions.size(); ++i) {
    const Vec3 p = mesh->positions[i];
    const Vec2 uv = i < mesh->uvs.size() ? mesh->uvs[i] : Vec2(0.0f);
    interleaved.insert(interleaved.end(), {p.x, p.y, p.z, uv.x, uv.y});
  }
  glGenVertexArrays(1, &entry.vao);
  glBindVertexArray(entry.vao);
  glGenBuffers(1, &entry.vertices);
  glBindBuffer(GL_ARRAY_BUFFER, entry.vertices);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)), interleaved.data(),
               GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 5 * sizeof(float), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 5 * sizeof(float), reinterpret_cast<void*>(3 * sizeof(float)));
  glGenBuffers(1, &entry.indices);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->indices.size() * sizeof(uint32_t)),
               mesh->indices.data(), GL_STATIC_DRAW);
  entry.indexCount = static_cast<GLsizei>(mesh->indices.size());
  glBindVertexArray(0);
  return m_entries[mesh.get()] = entry;
}

void GlMeshCache::collect() {
  for (auto it = m_entries.begin(); it != m_entries.end();) {
    if (it->second.mesh.expired()) {
      release(it->second);
      it = m_entries.erase(it);
    } else {
      ++it;
    }
  }
}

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
