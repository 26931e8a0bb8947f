#include "game/presentation/RotateGun.hpp"

#include "engine/engine.hpp"

namespace game {

void RotateGun::update() {
  engine::Transform& own = transform();
  if (grappling && grappling->IsGrappling()) {
    desiredRotation = engine::lookRotation(grappling->GetGrapplePoint() - own.position(), engine::kUp);
  } else {
    // A gun at the root of the scene rests in the world's orientation.
    desiredRotation = own.parent() ? own.parent()->rotation() : engine::kIdentity;
  }
  own.setRotation(
      engine::blend(own.rotation(), desiredRotation, static_cast<float>(time().deltaTime()) * rotationSpeed));
}

}  // namespace game
