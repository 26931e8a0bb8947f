/*
 * Builds a fixed scene from three counts, with no randomness in the layout, so equal counts place
 * the same objects and labels. One pass sets the fog, then makes the camera, light, crowd, emitter
 * and label object. The labels are not objects of their own: a single component registers with the
 * renderer as an overlay while it is enabled and draws them all in one call. Without a Renderer
 * service the fog and the overlay are skipped and the rest is still built.
 */
#include "game/scenes/render_crowd.hpp"

#include <string>

#include "engine/camera.hpp"
#include "engine/engine.hpp"
#include "engine/light.hpp"
#include "engine/material.hpp"
#include "engine/mesh_renderer.hpp"
#include "engine/particle_system.hpp"
#include "engine/render.hpp"
#include "game/vocab/tags.hpp"

namespace scenes {

namespace {

class LabelGrid : public engine::Component, public engine::OverlayDrawer {
 public:
  int count = 0;
  void onEnable() override {
    if (auto* renderer = engine().findService<engine::Renderer>()) renderer->addOverlay(*this);
  }
  // The renderer was handed a reference to this component, so it has to be withdrawn here.
  void onDisable() override {
    if (auto* renderer = engine().findService<engine::Renderer>()) renderer->removeOverlay(*this);
  }
  void drawOverlay(engine::Draw2D& draw) override {
    for (int i = 0; i < count; ++i) {
      // Ten labels to a row: label 23 is column 3, row 2, so it lands at x = 8 + 285 = 293, y = 8
      // + 70 = 78.
      const float x = 8.0f + static_cast<float>(i % 10) * 95.0f, y = 8.0f + static_cast<float>(i / 10) * 35.0f;
      draw.text({{x, y, 90, 30}, "Label " + std::to_string(i), 14.0f + static_cast<float>(i % 3) * 2.0f,
                 engine::Color{1, 1, 1, 1}, engine::TextAlign::MiddleCenter, i % 2 == 0});
    }
  }
};

}  // namespace

void buildRenderCrowd(engine::Engine& engine, const CrowdSize& size) {
  if (auto* renderer = engine.findService<engine::Renderer>()) {
    renderer->settings().fog = true;
    renderer->settings().fogStartDistance = 20.0f;
    renderer->settings().fogEndDistance = 70.0f;
  }
  auto& camera = engine.createObject("Main Camera");
  camera.setTag(tags::kMainCamera);
  camera.transform().setPosition({0, 6, -14});
  camera.transform().lookAt({0, 0, 12});
  camera.addComponent<engine::Camera>();
  engine.createObject("Sun").addComponent<engine::Light>().transform().setEulerAngles({50, -30, 0});

  const engine::MaterialRef materials[] = {
      engine::makeMaterial("Red", {0.9f, 0.25f, 0.2f, 1}), engine::makeMaterial("Green", {0.3f, 0.8f, 0.4f, 1}),
      engine::makeMaterial("Blue", {0.25f, 0.45f, 0.95f, 1}),
      engine::makeMaterial("Glow", {1, 0.7f, 0.2f, 1}, {0.8f, 0.4f, 0.05f, 1})};
  for (int i = 0; i < size.objects; ++i) {
    auto& object = engine.createObject("Crowd");
    // Twenty to a row, odd rows raised by 1: object 45 is column 5, row 2, at (-6.5, 0.6, 4).
    const int column = i % 20, row = i / 20;
    object.transform().setPosition({-14.0f + static_cast<float>(column) * 1.5f, 0.6f + static_cast<float>(row % 2),
                                    static_cast<float>(row) * 2.0f});
    object.transform().setLocalScale(engine::Vec3(0.9f));
    // Shape and material share one index, and 20 is a multiple of 4, so a whole column has the
    // same look.
    const auto type = engine::kAllPrimitives[i % 4];  // cube, sphere, cylinder, capsule
    object.addComponent<engine::MeshRenderer>(engine::primitiveMesh(type), materials[i % 4]);
  }

  auto& emitter = engine.createObject("Sparks");
  emitter.transform().setPosition({0, 1, 8});
  emitter.transform().setEulerAngles({-90, 0, 0});
  auto& ps = emitter.addComponent<engine::ParticleSystem>();
  ps.maxParticles = size.particles;
  // For 200 particles this is 400 a second, which over a 3 second lifetime would far exceed the
  // cap.
  ps.emissionRate = static_cast<float>(size.particles) * 2.0f;  // held at the cap
  ps.startLifetime = 3.0f;
  ps.startSpeed = 3.0f;
  ps.startSize = 0.4f;
  ps.coneAngle = 40.0f;

  // Until this assignment the count is 0 and the overlay draws nothing.
  engine.createObject("Labels").addComponent<LabelGrid>().count = size.labels;
}

}  // namespace scenes
