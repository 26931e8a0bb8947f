/*
 * Builds the flat list of what one frame draws from the engine's live scene. buildDrawList resets
 * the caller's list, takes matrices and lighting from the main camera, then tests meshes and
 * particles as spheres in view space before it adds them. Depths used for sorting are view-space z
 * values stored with the items, so the sorts run after the scene has been walked. The scene itself
 * is only read; without a camera the work stops early with an empty list.
 */
#include "engine/draw_list.hpp"

#include <algorithm>
#include <cmath>

#include "engine/camera.hpp"
#include "engine/engine.hpp"
#include "engine/light.hpp"
#include "engine/mesh_renderer.hpp"
#include "engine/particle_system.hpp"

namespace engine {

namespace {

Vec3 rgb(Color c) { return {c.r, c.g, c.b}; }

float brightness(Color c) { return std::max({c.r, c.g, c.b}); }

float clampedFov(float degrees) { return std::clamp(degrees, 1.0f, 179.0f); }

// Compares squared lengths of the three transformed local axes and takes one root at the end. A
// scale of (1, 2, 3) gives 3, so a bounding radius follows the widest axis.
float maxScale(const Mat4& m) {
  return std::sqrt(
      std::max({glm::dot(Vec3(m[0]), Vec3(m[0])), glm::dot(Vec3(m[1]), Vec3(m[1])), glm::dot(Vec3(m[2]), Vec3(m[2]))}));
}

// Bounding sphere against the view frustum, in view space (x right, y up, z forward).
struct Frustum {
  float nearPlane, farPlane;
  Vec3 planes[4];
  Frustum(float fovDegrees, float aspect, float nearDistance, float farDistance)
      : nearPlane(nearDistance), farPlane(farDistance) {
    // Half the vertical angle: 60 degrees gives tan 30 = 0.577, and with an aspect of 16/9 tanH is
    // about 1.026.
    const float tanV = std::tan(glm::radians(clampedFov(fovDegrees)) * 0.5f);
    const float tanH = tanV * aspect;
    // The side planes pass through the eye, so they need no offset. Normals point out of the view:
    // for the first, x - z * tanH is positive to the right of the edge. Unit length makes the dot
    // product a distance that sees can compare with a radius.
    planes[0] = glm::normalize(Vec3(1, 0, -tanH));
    planes[1] = glm::normalize(Vec3(-1, 0, -tanH));
    planes[2] = glm::normalize(Vec3(0, 1, -tanV));
    planes[3] = glm::normalize(Vec3(0, -1, -tanV));
  }
  // Errs towards drawing: a sphere that touches a plane counts as seen, and one just outside a
  // corner may pass too.
  bool sees(Vec3 centre, float radius) const {
    if (centre.z + radius < nearPlane || centre.z - radius > farPlane) return false;
    for (const Vec3& n : planes) {
      if (glm::dot(n, centre) > radius) return false;
    }
    return true;
  }
};

DrawLighting lightingOf(const Engine& engine, const RenderSettings& settings, const Camera& camera) {
  const Light* sun = nullptr;
  // The first live light in registration order is the sun; later ones are ignored. The settings'
  // default direction serves only when none is live.
  for (const Light* light : engine.drawables().lights) {
    if (light->isActiveAndEnabled()) {
      sun = light;
      break;
    }
  }
  const Vec3 forward = sun ? sun->transform().forward() : glm::normalize(settings.defaultLightDirection);
  const Color color = sun ? sun->color : Color{1.0f, 0.96f, 0.9f, 1.0f};
  const float intensity = sun ? sun->intensity : 1.0f;
  // Forward is the way the light travels, so it is negated to point towards the light.
  return {-glm::normalize(forward), rgb(color) * intensity, rgb(settings.ambientLight), camera.transform().position()};
}

}  // namespace

// Vectors keep their capacity from frame to frame. The matrices and lighting are not reset, so
// they mean something only while hasCamera is true.
void DrawList::clear() {
  hasCamera = false;
  background = Color{0, 0, 0, 1};
  opaque.clear();
  transparent.clear();
  glows.clear();
  particles.clear();
}

void buildDrawList(const Engine& engine, const RenderSettings& settings, const DrawView& shape, DrawList& list) {
  list.clear();
  list.settings = settings;
  const Camera* camera = Camera::main(engine);
  if (!camera) return;
  list.hasCamera = true;
  list.background = camera->backgroundColor;
  list.view = camera->viewMatrix();
  list.projection = camera->projectionMatrix(shape.aspect);
  list.lighting = lightingOf(engine, settings, *camera);
  const Mat4& view = list.view;
  // Takes the same aspect as the projection; a different one would cull objects that still show at
  // the sides.
  const Frustum frustum(camera->fieldOfView, shape.aspect, camera->nearClipPlane, camera->farClipPlane);

  // Screen pixels covered by one world unit at depth 1, for choosing the level of detail.
  const float pixelsPerUnitAtOne =
      0.5f * shape.pixelHeight / std::tan(glm::radians(clampedFov(camera->fieldOfView)) * 0.5f);
  for (const MeshRenderer* renderer : engine.drawables().meshes) {
    if (!renderer->isActiveAndEnabled()) continue;
    MeshRef mesh = renderer->mesh();
    const Material* material = renderer->sharedMaterial().get();
    if (!mesh || !material || mesh->indices.empty()) continue;
    const Mat4 model = renderer->transform().localToWorld();
    const Vec3 centre = Vec3(view * model * Vec4(mesh->boundsCenter, 1.0f));
    const float radius = mesh->boundsRadius * maxScale(model);
    if (!frustum.sees(centre, radius)) continue;
    // A sphere can reach into view with its centre level with the eye or behind it. The lower
    // limit on z then gives a huge size, and so full detail, instead of a division by zero or a
    // negative size.
    const float pixels = radius * pixelsPerUnitAtOne / std::max(centre.z, 1e-3f);
    // At 540 pixels and 60 degrees a radius of 1 covers about 468 / z pixels. At z = 10 that is
    // 47, the full mesh; at z = 20 it is 23, below 40 but not 16, one level down; at z = 30 it is
    // 15.6, two levels if the mesh has them.
    for (float below = kLowDetailPixels; mesh->lowDetail && pixels < below; below *= kLowDetailStep) {
      mesh = mesh->lowDetail;
    }
    const SpriteRef& texture = material->texture();
    const Image* picture = texture ? texture->image.get() : nullptr;
    (material->transparent() ? list.transparent : list.opaque).push_back({model, mesh, material, picture, centre.z});
    const Color emission = material->emission();
    if (brightness(emission) > kGlowThreshold) {
      list.glows.push_back({centre, radius * kGlowSize, Color{emission.r, emission.g, emission.b, 1.0f}});
    }
  }
  // Grouped by picture for fewer texture changes, front to back within a group for early depth rejection.
  std::sort(list.opaque.begin(), list.opaque.end(), [](const DrawItem& a, const DrawItem& b) {
    // std::less gives a total order for pointers to unrelated images, which the built-in < does
    // not promise. Items without a picture form one group.
    return a.picture != b.picture ? std::less<const Image*>()(a.picture, b.picture) : a.depth < b.depth;
  });
  std::sort(list.transparent.begin(), list.transparent.end(),
            [](const DrawItem& a, const DrawItem& b) { return a.depth > b.depth; });
  // Additive glows need no order among themselves, so a partial selection of the nearest replaces
  // a full sort. The size check also keeps begin() + kMaxGlows inside the list.
  if (list.glows.size() > kMaxGlows) {
    std::nth_element(list.glows.begin(), list.glows.begin() + kMaxGlows, list.glows.end(),
                     [](const DrawBillboard& a, const DrawBillboard& b) { return a.centre.z < b.centre.z; });
    list.glows.resize(kMaxGlows);
  }

  for (const ParticleSystem* system : engine.drawables().particleSystems) {
    if (!system->isActiveAndEnabled() || system->particleCount() == 0) continue;
    const Mat4 toView = view * system->simulationToWorld();
    for (const Particle& p : system->particles()) {
      const Vec3 centre = Vec3(toView * Vec4(p.position, 1.0f));
      const float half = system->drawSize(p) * 0.5f;
      // The corner of a square lies 1.414 half sizes from its centre; 1.5 covers it, so no
      // particle vanishes with a corner still in view.
      if (!frustum.sees(centre, half * 1.5f)) continue;
      list.particles.push_back({centre, half, system->drawColor(p)});
    }
  }
  // Sorted across systems, so that particles of overlapping systems blend in the right order.
  std::sort(list.particles.begin(), list.particles.end(),
            [](const DrawBillboard& a, const DrawBillboard& b) { return a.centre.z > b.centre.z; });
}

}  // namespace engine
