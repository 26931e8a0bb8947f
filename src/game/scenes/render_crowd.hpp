#pragma once
// A busy scene for measuring the renderer: lit objects of every primitive in a block in front of the camera,
// one particle emitter held at a fixed count, and rows of text labels drawn over it all.

namespace engine {
class Engine;
}

namespace scenes {

struct CrowdSize {
  int objects = 400;
  int particles = 200;
  int labels = 150;
};

void buildRenderCrowd(engine::Engine& engine, const CrowdSize& size);

}  // namespace scenes
