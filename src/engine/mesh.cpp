/*
 * Builds the primitive shapes from a few generators: flat faces, discs, and profiles turned about
 * the y axis. Each generator appends vertices and indices to a mesh, offset by the vertices
 * already there, so a shape can combine several. They need not care about winding, because
 * finish() corrects it from the normals and then measures the bounds. primitiveMesh() runs this
 * once for all types, links the round ones to coarser versions, and afterwards only hands out
 * shared pointers.
 */
#include "engine/mesh.hpp"

#include <array>
#include <cmath>
#include <utility>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;
// Facets: few enough to read as flat-shaded and to stay cheap on a software rasteriser, enough to read as
// round. Small objects on screen get the coarser level.
struct Detail {
  // Steps around the y axis.
  int segments;
  // Steps from bottom to top. A capsule gives half to each cap, so keep this even.
  int rings;
};
constexpr Detail kFine{16, 10};
constexpr Detail kCoarse{8, 6};
constexpr Detail kTiny{6, 4};

// `u` and `v` are half-edges from the centre: they point to the right and to the top of the
// picture, and the face is twice as long as each.
void addQuadFace(Mesh& mesh, Vec3 center, Vec3 u, Vec3 v, Vec3 normal) {
  const auto base = static_cast<uint32_t>(mesh.positions.size());
  const Vec3 corners[4] = {center - u - v, center + u - v, center + u + v, center - u + v};
  const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (int i = 0; i < 4; ++i) {
    mesh.positions.push_back(corners[i]);
    mesh.normals.push_back(normal);
    mesh.uvs.push_back(uvs[i]);
  }
  mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// A surface of revolution about y: `profile` runs from the bottom to the top as (radius, y, normal in the
// x-y plane). Each ring repeats its first vertex so that texture coordinates wrap cleanly.
struct ProfilePoint {
  float radius;
  float y;
  Vec2 normal;  // (outward, up)
};

// Turns the profile into a grid of (segments + 1) vertices per point, then joins neighbouring
// rings with two triangles per segment. Texture v advances evenly per profile point from vStart to
// vEnd, whatever the heights. The fine sphere has 11 points of 17 vertices, 187 in all, and 10 *
// 16 * 2 - 32 = 288 triangles once the poles are skipped.
void addLathe(Mesh& mesh, const std::vector<ProfilePoint>& profile, float vStart, float vEnd, int segments) {
  const auto base = static_cast<uint32_t>(mesh.positions.size());
  const int rings = static_cast<int>(profile.size());
  for (int i = 0; i < rings; ++i) {
    const ProfilePoint& p = profile[i];
    // A single point would divide by zero here, so it takes vStart.
    const float v = rings > 1 ? vStart + (vEnd - vStart) * static_cast<float>(i) / static_cast<float>(rings - 1) : vStart;
    // Runs to `segments` inclusive: the last vertex lies on the first but has u = 1 instead of 0.
    // Sharing one vertex would squeeze the whole picture backwards into the last segment.
    for (int j = 0; j <= segments; ++j) {
      const float angle = 2.0f * kPi * static_cast<float>(j) / static_cast<float>(segments);
      const float c = std::cos(angle), s = std::sin(angle);
      mesh.positions.push_back({p.radius * c, p.y, p.radius * s});
      mesh.normals.push_back(glm::normalize(Vec3(p.normal.x * c, p.normal.y, p.normal.x * s)));
      mesh.uvs.push_back({static_cast<float>(j) / static_cast<float>(segments), v});
    }
  }
  const auto stride = static_cast<uint32_t>(segments + 1);
  for (int i = 0; i + 1 < rings; ++i) {
    for (uint32_t j = 0; j < static_cast<uint32_t>(segments); ++j) {
      const uint32_t a = base + static_cast<uint32_t>(i) * stride + j;
      // The vertex above `a`, on the next ring.
      const uint32_t b = a + stride;
      // Rings of radius zero (the poles) make degenerate triangles; skip them.
      if (profile[i].radius > 0) mesh.indices.insert(mesh.indices.end(), {a, a + 1, b + 1});
      // This triangle has its edge on the upper ring, so it vanishes at a top pole; the one before
      // has its edge on the lower ring and vanishes at a bottom pole.
      if (profile[i + 1].radius > 0) mesh.indices.insert(mesh.indices.end(), {a, b + 1, b});
    }
  }
}

// A fan around a centre vertex. The rim has segments + 1 vertices, so the last triangle reaches
// center + 1 + segments without wrapping round. Both facings use the same index order; finish()
// turns the one that is wrong.
void addDisc(Mesh& mesh, float y, float radius, bool up, int segments) {
  const auto center = static_cast<uint32_t>(mesh.positions.size());
  const Vec3 normal{0, up ? 1.0f : -1.0f, 0};
  mesh.positions.push_back({0, y, 0});
  mesh.normals.push_back(normal);
  mesh.uvs.push_back({0.5f, 0.5f});
  for (int j = 0; j <= segments; ++j) {
    const float angle = 2.0f * kPi * static_cast<float>(j) / static_cast<float>(segments);
    mesh.positions.push_back({radius * std::cos(angle), y, radius * std::sin(angle)});
    mesh.normals.push_back(normal);
    mesh.uvs.push_back({0.5f + 0.5f * std::cos(angle), 0.5f + 0.5f * std::sin(angle)});
  }
  for (uint32_t j = 0; j < static_cast<uint32_t>(segments); ++j) {
    mesh.indices.insert(mesh.indices.end(), {center, center + 1 + j, center + 2 + j});
  }
}

// Points on a quarter circle of `radius` centred at height `centerY`, from angle `from` to `to` (radians,
// 0 = sideways, pi/2 = straight up).
void addArc(std::vector<ProfilePoint>& profile, float radius, float centerY, float from, float to, int steps) {
  for (int i = 0; i <= steps; ++i) {
    const float a = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
    const float c = std::cos(a), s = std::sin(a);
    // Rounding leaves cos(pi/2) slightly off zero. Poles must have a radius of exactly 0, which
    // addLathe() tests to skip their empty triangles.
    profile.push_back({std::abs(radius * c) < 1e-6f ? 0.0f : radius * c, centerY + radius * s, {c, s}});
  }
}

Mesh makeCube(Detail) {
  Mesh mesh;
  mesh.name = "Cube";
  const float h = 0.5f;
  // Each face has four vertices of its own, since a corner needs a different normal on each of its
  // three faces. `u` is chosen so that the picture is not mirrored when seen from outside.
  addQuadFace(mesh, {h, 0, 0}, {0, 0, h}, {0, h, 0}, kRight);
  addQuadFace(mesh, {-h, 0, 0}, {0, 0, -h}, {0, h, 0}, -kRight);
  addQuadFace(mesh, {0, h, 0}, {h, 0, 0}, {0, 0, h}, kUp);
  addQuadFace(mesh, {0, -h, 0}, {h, 0, 0}, {0, 0, -h}, -kUp);
  addQuadFace(mesh, {0, 0, h}, {-h, 0, 0}, {0, h, 0}, kForward);
  addQuadFace(mesh, {0, 0, -h}, {h, 0, 0}, {0, h, 0}, -kForward);
  return mesh;
}

Mesh makeSphere(Detail detail) {
  Mesh mesh;
  mesh.name = "Sphere";
  std::vector<ProfilePoint> profile;
  addArc(profile, 0.5f, 0.0f, -kPi / 2, kPi / 2, detail.rings);
  addLathe(mesh, profile, 0.0f, 1.0f, detail.segments);
  return mesh;
}

Mesh makeCylinder(Detail detail) {
  Mesh mesh;
  mesh.name = "Cylinder";
  // Only the side: the discs bring their own rim vertices, whose normals point along y, so the
  // edge stays sharp in the shading.
  addLathe(mesh, {{0.5f, -1.0f, {1, 0}}, {0.5f, 1.0f, {1, 0}}}, 0.0f, 1.0f, detail.segments);
  addDisc(mesh, 1.0f, 0.5f, true, detail.segments);
  addDisc(mesh, -1.0f, 0.5f, false, detail.segments);
  return mesh;
}

Mesh makeCapsule(Detail detail) {
  Mesh mesh;
  mesh.name = "Capsule";
  std::vector<ProfilePoint> profile;
  addArc(profile, 0.5f, -0.5f, -kPi / 2, 0.0f, detail.rings / 2);
  // No points are needed for the straight side: addLathe() joins the end of the lower arc (y =
  // -0.5) to the start of this one (y = 0.5), both at radius 0.5.
  addArc(profile, 0.5f, 0.5f, 0.0f, kPi / 2, detail.rings / 2);
  addLathe(mesh, profile, 0.0f, 1.0f, detail.segments);
  return mesh;
}

Mesh makePlane(Detail) {
  Mesh mesh;
  mesh.name = "Plane";
  addQuadFace(mesh, {0, 0, 0}, {5, 0, 0}, {0, 0, 5}, kUp);
  return mesh;
}

Mesh makeQuad(Detail) {
  Mesh mesh;
  mesh.name = "Quad";
  addQuadFace(mesh, {0, 0, 0}, {0.5f, 0, 0}, {0, 0.5f, 0}, -kForward);
  return mesh;
}

}  // namespace

// Call this after positions, normals and indices are filled and before the mesh is shared as
// const.
void Mesh::finish() {
  for (size_t t = 0; t + 2 < indices.size(); t += 3) {
    const Vec3 a = positions[indices[t]], b = positions[indices[t + 1]], c = positions[indices[t + 2]];
    const Vec3 faceNormal = glm::cross(b - a, c - a);
    const Vec3 vertexNormal = normals[indices[t]] + normals[indices[t + 1]] + normals[indices[t + 2]];
    // Swapping two corners reverses the winding. The quad starts as 0, 1, 2 with a face normal
    // along +z while its vertex normals point to -z, so it becomes 0, 2, 1.
    if (glm::dot(faceNormal, vertexNormal) < 0) std::swap(indices[t + 1], indices[t + 2]);
  }
  Vec3 low{0.0f}, high{0.0f};
  // Start from a real vertex, or a mesh away from the origin would have its box stretched to
  // include it. An empty mesh keeps zero bounds.
  if (!positions.empty()) low = high = positions.front();
  for (const Vec3& p : positions) {
    low = glm::min(low, p);
    high = glm::max(high, p);
  }
  boundsCenter = (low + high) * 0.5f;
  boundsRadius = 0.0f;
  // The centre is the middle of the box, the radius the distance to the farthest vertex: about
  // 0.866 for the cube.
  for (const Vec3& p : positions) boundsRadius = std::max(boundsRadius, glm::length(p - boundsCenter));
}

const char* primitiveName(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Cube: return "Cube";
    case PrimitiveType::Sphere: return "Sphere";
    case PrimitiveType::Cylinder: return "Cylinder";
    case PrimitiveType::Capsule: return "Capsule";
    case PrimitiveType::Plane: return "Plane";
    case PrimitiveType::Quad: return "Quad";
  }
  // Reached only by a value outside the enum.
  return "Mesh";
}

MeshRef primitiveMesh(PrimitiveType type) {
  // Immutable after construction (thread-safe static initialisation), so sharing them is safe everywhere.
  static const std::array<MeshRef, 6> meshes = [] {
    std::array<MeshRef, 6> made;
    // Both tables follow the order of PrimitiveType, whose value indexes the result; a new type
    // must be added at the same place in each.
    Mesh (*makers[6])(Detail) = {makeCube, makeSphere, makeCylinder, makeCapsule, makePlane, makeQuad};
    const bool round[6] = {false, true, true, true, false, false};
    for (size_t i = 0; i < made.size(); ++i) {
      Mesh mesh = makers[i](kFine);
      mesh.finish();
      if (round[i]) {
        Mesh tiny = makers[i](kTiny);
        tiny.finish();
        Mesh coarse = makers[i](kCoarse);
        coarse.finish();
        // The chain is built from the coarsest up, as each mesh becomes const once it is wrapped:
        // fine, then coarse, then tiny. Flat shapes ignore the detail level and get no chain.
        coarse.lowDetail = std::make_shared<const Mesh>(std::move(tiny));
        mesh.lowDetail = std::make_shared<const Mesh>(std::move(coarse));
      }
      made[i] = std::make_shared<const Mesh>(std::move(mesh));
    }
    return made;
  }();
  return meshes[static_cast<size_t>(type)];
}

}  // namespace engine
