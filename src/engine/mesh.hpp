#pragma once
// Triangle meshes, shared by every renderer that shows them. The primitives are made once on first use and
// never change: cube (1 x 1 x 1), sphere (diameter 1), cylinder and capsule (height 2, diameter 1, along y),
// plane (10 x 10 in x and z, facing +y) and quad (1 x 1 in x and y, facing -z), all centred on the origin.
//
// Winding: seen from the side a face points to, its corners run clockwise on screen (the renderer culls the
// other side); equivalently cross(b - a, c - a) points out of the surface.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math.hpp"

namespace engine {

struct Mesh {
  std::string name;
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;  // one per position, unit length
  std::vector<Vec2> uvs;      // one per position, (0, 0) at the bottom left of a picture
  std::vector<uint32_t> indices;  // three per triangle
  // A sphere around every position, for culling and glow.
  Vec3 boundsCenter{0.0f};
  float boundsRadius = 0.0f;
  // A coarser version, drawn instead while the object is small on screen (none: always this one); it may
  // have a coarser one in turn, for smaller still.
  std::shared_ptr<const Mesh> lowDetail;

  size_t triangleCount() const { return indices.size() / 3; }
  // Fills the bounds and turns every triangle so that its winding agrees with its vertex normals.
  void finish();
};

using MeshRef = std::shared_ptr<const Mesh>;

enum class PrimitiveType { Cube, Sphere, Cylinder, Capsule, Plane, Quad };

inline constexpr PrimitiveType kAllPrimitives[] = {PrimitiveType::Cube,    PrimitiveType::Sphere,
                                                   PrimitiveType::Cylinder, PrimitiveType::Capsule,
                                                   PrimitiveType::Plane,   PrimitiveType::Quad};

const char* primitiveName(PrimitiveType type);
// The shared, immutable mesh of a primitive.
MeshRef primitiveMesh(PrimitiveType type);

}  // namespace engine
