#pragma once
// The colour theme of the run scenes: the colour cycle on the gates' glowing bars, the sky (and the fog with
// it), a band across the top of the screen and a glow along both side edges, on a canvas beneath the run's
// own. Each of the five colours has its own band pictures and edge strips; the current colour's are shown.

#include "engine/camera.hpp"
#include "engine/material.hpp"

namespace engine {
class Engine;
}

namespace scenes {

// `mainMaterial`: the material whose colour and glow follow the theme; `camera`: the camera whose background
// (the sky) does.
void addRunTheme(engine::Engine& engine, const engine::MaterialRef& mainMaterial, engine::Camera& camera);

}  // namespace scenes
