#pragma once
// Cameras: a perspective view from the object's transform, looking along its forward axis (+z) with its up
// axis up. The main camera is the first enabled Camera on an active object tagged "MainCamera"; the renderer
// draws the scene through it and clears to its background colour. Works headless as plain data.
//
// Screen points are in the Screen service's logical pixels, origin at the top-left corner, y growing
// downwards: the units of pointer positions and of Draw2D.

#include "engine/component.hpp"
#include "engine/math.hpp"

namespace engine {

inline constexpr std::string_view kMainCameraTag = "MainCamera";

struct Ray {
  Vec3 origin{0.0f};
  Vec3 direction{0.0f, 0.0f, 1.0f};  // unit length
  Vec3 pointAt(float distance) const { return origin + direction * distance; }
};

class Camera : public Component {
 public:
  float fieldOfView = 60.0f;  // vertical, in degrees; clamped to [1, 179] when used
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;

  // The main camera of the engine's scene, or null.
  static Camera* main(const Engine& engine);

  // The ray from the near plane through a screen point, into the scene.
  Ray screenPointToRay(Vec2 screenPoint) const;
  // Where a world point lands on the screen (x, y in logical pixels) and its distance along the view axis
  // (z; negative behind the camera).
  Vec3 worldToScreenPoint(Vec3 world) const;

  // The view size used by the two conversions: the Screen service's, or 960 x 540 without one.
  Vec2 screenSize() const;
  float aspect() const;
  // World to view space: x right, y up, z forward (the engine's own axes, so no flip is needed).
  Mat4 viewMatrix() const;
  // View space to clip space for OpenGL (depth -1..1), for an aspect ratio of width / height.
  Mat4 projectionMatrix(float aspect) const;
};

}  // namespace engine
