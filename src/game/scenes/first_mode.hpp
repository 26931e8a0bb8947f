#pragma once
// "firstMode": the black-and-white run. A ball rolls forward on its own over a line of planes that alternate
// black and white, a sun flares at every plane, the planes passed are counted, and flying through an orb turns
// the ball, the sun and the ground far below white or black. Steering off the line ends the run.

namespace engine {
class Engine;
}

namespace scenes {

void buildFirstMode(engine::Engine& engine);

}  // namespace scenes
