/*
 * Polls the keyboard each frame and turns held keys into camera steps and a boost. Holding Left
 * Shift reapplies the whole boost state every frame, the release frame undoes it, and camBool
 * carries the narrowing of the view over the frames that follow. Trigger contacts only set a flag,
 * which the next held frame reads to choose the trail.
 */
#include "game/presentation/speedUp.hpp"

#include "engine/collider.hpp"
#include "engine/engine.hpp"
#include "engine/input.hpp"
#include "game/vocab/tags.hpp"

namespace game {

void speedUp::start() { rb = getComponent<engine::Rigidbody>(); }

void speedUp::showCubes(bool shown) {
  for (const Ref<engine::MeshRenderer>& cube : {firstCube, secondCube, thirdCube}) {
    if (cube) cube->setEnabled(shown);
  }
}

void speedUp::moveCamera(float direction, float frameTime) {
  if (!camera) return;
  engine::Transform& view = camera->transform();
  view.setPosition(view.position() + view.forward() * (direction * frameTime * kCameraSpeed));
}

void speedUp::update() {
  const auto* input = engine().findService<engine::Input>();
  if (!input) return;
  const float frameTime = static_cast<float>(time().deltaTime());

  // The limit is tested before the step, so with maxCamSize 3 a count of 3 still steps to 4 and
  // then stops. The count rises per frame while the distance follows frame time: 0.02 s moves 0.12
  // units.
  if (input->key(engine::Key::P) && camSize <= static_cast<float>(maxCamSize)) {
    camSize += 1;
    moveCamera(-1.0f, frameTime);
  }
  if (input->key(engine::Key::O) && camSize >= static_cast<float>(minCamSize)) {
    camSize -= 1;
    moveCamera(1.0f, frameTime);
  }
  if (input->key(engine::Key::LeftShift)) {
    if (camera) {
      engine::Transform& own = transform();
      own.setPosition(own.position() + camera->transform().forward() * (bootSpeed * frameTime));
      camera->fieldOfView += 1;
      if (camera->fieldOfView >= kBoostFieldOfView) camera->fieldOfView = kBoostFieldOfView;
    }
    if (rb) rb->setUseGravity(false);
    showCubes(false);
    // Trails are switched through particle lifetime and the emitters are never stopped. Setting
    // both each frame lets a marker passed mid-boost swap them.
    engine::ParticleSystem* shown = whiteParticles ? whitePs.get() : ps.get();
    engine::ParticleSystem* hidden = whiteParticles ? ps.get() : whitePs.get();
    if (shown) shown->startLifetime = kTrailShown;
    if (hidden) hidden->startLifetime = kTrailHidden;
  }
  if (input->keyUp(engine::Key::LeftShift)) {
    if (whitePs) whitePs->startLifetime = kTrailHidden;
    if (ps) ps->startLifetime = kTrailHidden;
    camBool = true;
    showCubes(true);
    if (rb) rb->setUseGravity(true);
  }
  if (camBool && camera) {
    // One degree per frame, so 90 to 60 takes 30 frames whatever their length.
    camera->fieldOfView -= 1;
    if (camera->fieldOfView <= kRestFieldOfView) {
      camera->fieldOfView = kRestFieldOfView;
      camBool = false;
    }
  }
}

void speedUp::onTriggerEnter(engine::Collider& other) {
  const engine::GameObject& marker = other.gameObject();
  if (marker.compareTag(tags::kMebabae)) whiteParticles = true;
  if (marker.compareTag(tags::kMehoney)) whiteParticles = false;
}

}  // namespace game
