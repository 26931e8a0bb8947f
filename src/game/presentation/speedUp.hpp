#pragma once
// A keyboard boost and camera control. P and O move the camera back and forward along its view within a step
// count; while Left Shift is held the object flies along the camera's view, gravity is off, the field of view
// widens to 90 degrees, three cubes hide and a trail shows; on release all returns and the view eases back to
// 60. The last marker passed picks the trail: "Mebabae" the white emitter, "Mehoney" the normal one.

#include "engine/camera.hpp"
#include "engine/component.hpp"
#include "engine/mesh_renderer.hpp"
#include "engine/particle_system.hpp"
#include "engine/rigidbody.hpp"
#include "game/vocab/refs.hpp"

namespace game {

class speedUp : public engine::Component {
 public:
  static constexpr float kCameraSpeed = 6.0f;  // units per second of a camera move
  static constexpr float kBoostFieldOfView = 90.0f;
  static constexpr float kRestFieldOfView = 60.0f;
  static constexpr float kTrailShown = 2.0f;  // start lifetime of the trail's particles, seconds
  static constexpr float kTrailHidden = 0.0001f;

  Ref<engine::Camera> camera;
  float bootSpeed = 0;
  int maxCamSize = 0;
  int minCamSize = 0;
  Ref<engine::MeshRenderer> firstCube, secondCube, thirdCube;
  Ref<engine::ParticleSystem> ps;
  Ref<engine::ParticleSystem> whitePs;

  void start() override;
  void update() override;
  void onTriggerEnter(engine::Collider& other) override;

  // Read-outs for tests and tools.
  float cameraSteps() const { return camSize; }
  bool easingBack() const { return camBool; }
  bool whiteTrail() const { return whiteParticles; }

 private:
  void showCubes(bool shown);
  void moveCamera(float direction, float frameTime);

  Ref<engine::Rigidbody> rb;
  float camSize = 1;
  bool camBool = false;
  bool whiteParticles = false;
};

}  // namespace game
