#pragma once
// The run's answers to what happens in it, all presentation: the hit (sound, red edges, camera shake, blink),
// the gate (tick, score pulse), the pickups' pops, golden mode's banners, sky and music, the run's music, the
// last-life mark, and the camera put back on the player when the ready countdown shows after a continue.
// Added to a built run scene; it changes nothing that the game's own components do.

#include "engine/math.hpp"
#include "game/kit/CameraShake.hpp"
#include "game/run/healthScript.hpp"
#include "game/run/sRoadScript.hpp"
#include "game/scenes/run_canvas.hpp"

namespace engine {
class Engine;
}

namespace scenes {

struct RunFeedbackTargets {
  engine::GameObject* player = nullptr;  // with its health, and a child "Model" that carries its look
  game::healthScript* health = nullptr;
  game::sRoadScript* road = nullptr;     // on the object that meets the gates
  engine::GameObject* cameraRig = nullptr;
  game::CameraShake* cameraShake = nullptr;
  engine::Vec3 cameraOffset{0.0f};       // where the rig follows the player from
};

void addRunFeedback(engine::Engine& engine, const RunCanvas& ui, const RunFeedbackTargets& targets);

}  // namespace scenes
