#pragma once
// What the 3D scene shows in a frame, decided by the engine for whichever renderer draws it: the main camera's view,
// the sun and the fog, every enabled MeshRenderer whose bounding sphere the view sees (at the level of detail its size
// on screen calls for), the glow around the nearest emissive ones and every particle in view, each list in the order it
// is to be drawn. A backend only turns the list into pixels; a headless run builds the same list to see what would be
// drawn.

#include <cstddef>
#include <vector>

#include "engine/material.hpp"
#include "engine/math.hpp"
#include "engine/mesh.hpp"
#include "engine/render.hpp"

namespace engine {

class Engine;

// Objects smaller than this on screen (bounding radius, in pixels) draw their mesh's lowDetail, and each coarser level
// below this fraction of the size that called for the last.
inline constexpr float kLowDetailPixels = 40.0f;
inline constexpr float kLowDetailStep = 0.4f;
// The glow around an emissive object: a disc of this many bounding radii, for emission brighter than the threshold (its
// brightest channel); a scene whose shared material glows everywhere keeps the nearest only.
inline constexpr float kGlowSize = 1.8f;
inline constexpr float kGlowThreshold = 0.02f;
inline constexpr size_t kMaxGlows = 96;

struct DrawItem {
  Mat4 model;                // local to world
  MeshRef mesh;              // the level of detail to draw
  const Material* material;  // alive while its renderer is: for the frame being drawn
  const Image* picture;      // the material's texture, or null
  float depth;               // of the bounding sphere's centre, along the view
};

// A camera-facing square in view space (x right, y up, z forward).
struct DrawBillboard {
  Vec3 centre;
  float halfSize;
  Color color;
};

struct DrawLighting {
  Vec3 towardsLight{0.0f, 1.0f, 0.0f};  // unit length
  Vec3 lightColor{1.0f};                // the sun's colour times its intensity
  Vec3 ambient{0.0f};
  Vec3 eye{0.0f};  // the camera's world position, for faces turned away
};

// The shape of the picture: logical width over height, and its height in pixels (for the level of detail).
struct DrawView {
  float aspect = 16.0f / 9.0f;
  float pixelHeight = 540.0f;
};

struct DrawList {
  bool hasCamera = false;  // without a main camera only the background is drawn
  Color background{0, 0, 0, 1};
  Mat4 view{1.0f}, projection{1.0f};
  DrawLighting lighting;
  RenderSettings settings;               // the scene's fog (and the ambient light the lighting holds)
  std::vector<DrawItem> opaque;          // grouped by picture, front to back within a group
  std::vector<DrawItem> transparent;     // back to front
  std::vector<DrawBillboard> glows;      // at most kMaxGlows, drawn additively
  std::vector<DrawBillboard> particles;  // back to front

  void clear();
};

// Fills `list` (keeping its storage) with what the main camera of the engine's scene shows in `view`.
void buildDrawList(const Engine& engine, const RenderSettings& settings, const DrawView& view, DrawList& list);

}  // namespace engine
