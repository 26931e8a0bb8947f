#pragma once
// Draws a mesh with a material at its object's transform, while the component is enabled and its object is
// active. The material is shared: renderers holding the same MaterialRef change together. A renderer without
// a mesh or a material draws nothing.

#include "engine/component.hpp"
#include "engine/material.hpp"
#include "engine/mesh.hpp"

namespace engine {

class MeshRenderer : public Component {
 public:
  MeshRenderer() = default;
  MeshRenderer(MeshRef mesh, MaterialRef material) : m_mesh(std::move(mesh)), m_material(std::move(material)) {}

  const MeshRef& mesh() const { return m_mesh; }
  void setMesh(MeshRef mesh) { m_mesh = std::move(mesh); }
  // The material itself, not a copy: changing it changes every renderer that shares it.
  const MaterialRef& sharedMaterial() const { return m_material; }
  void setSharedMaterial(MaterialRef material) { m_material = std::move(material); }

 private:
  MeshRef m_mesh;
  MaterialRef m_material;
};

}  // namespace engine
