#pragma once
// The scene's directional light (the sun): parallel rays along the object's forward axis. The renderer uses
// the first enabled Light on an active object; a scene without one is lit from above and in front
// (RenderSettings::defaultLightDirection).

#include "engine/component.hpp"
#include "engine/math.hpp"

namespace engine {

class Light : public Component {
 public:
  Color color{1.0f, 0.96f, 0.9f, 1.0f};
  float intensity = 1.0f;
};

}  // namespace engine
