#pragma once
// The colour theme of a run: holds one of five colours for `publicTimer` seconds, then draws the next and,
// for `publicAllowTheAnotherTimer` seconds, blends the main material, the camera background, the road images
// and the background images toward it, one step a frame. The current colour's road group and background
// image go toward `filledColor`, every other toward `unFilledColor`; a newly drawn colour also gets a new
// background picture from its sprite set. Reads and writes only what the scene hands it.

#include <array>
#include <string>
#include <vector>

#include "engine/camera.hpp"
#include "engine/component.hpp"
#include "engine/material.hpp"
#include "engine/random.hpp"
#include "engine/sprite.hpp"
#include "engine/ui/graphic.hpp"
#include "game/vocab/refs.hpp"

namespace game {

using ImageList = std::vector<Ref<engine::ui::Image>>;
using SpriteList = std::vector<engine::SpriteRef>;

class changinMat : public engine::Component {
 public:
  float speedLessThanHalf = 0;
  engine::MaterialRef theMainMat;
  engine::MaterialRef toBlue, toGreen, toRed, toPink, toPurple;
  float publicTimer = 0;
  float publicAllowTheAnotherTimer = 0;
  Ref<engine::Camera> cam;
  engine::Color blueCam{0, 0, 0, 0}, redCam{0, 0, 0, 0}, greenCam{0, 0, 0, 0}, pinkCam{0, 0, 0, 0};
  ImageList redRoad, blueRoad, greenRoad, pinkRoad, purpleRoad;
  engine::Color filledColor{0, 0, 0, 0}, unFilledColor{0, 0, 0, 0};
  SpriteList redBg, blueBg, pinkBg, greenBg, purpleBg;
  Ref<engine::ui::Image> blue, red, green, pink, purple;

  void start() override;
  void update() override;

  // Read-outs for tests and tools: the key of the current colour, and of the last one drawn with a picture.
  const std::string& currentColor() const { return modeColor[static_cast<size_t>(randomIndex)]; }
  const std::string& lastDrawnColor() const { return lastColor; }
  bool holding() const { return timer > 0; }

 private:
  // What one colour drives (a row of the colour table).
  struct Row {
    const std::string* key = nullptr;
    const engine::MaterialRef* material = nullptr;
    engine::Color startCamera;
    engine::Color cycleCamera;
    const ImageList* road = nullptr;
    const Ref<engine::ui::Image>* image = nullptr;
    const SpriteList* sprites = nullptr;
  };
  Row row() const;
  int draw();
  // Road groups, then background images, each to filled (the current colour's) or unfilled: set outright, or
  // one blend step toward it.
  void tintImages(const Row& current, bool outright);
  void setMainColor(engine::Color color);

  float timer = 0;
  float allowTheAnotherTimer = 0;
  std::string lastColor;
  bool allowToRandomRange = false;
  std::array<std::string, 5> modeColor{"toBlue", "toRed", "toPink", "toGreen", "toPurple"};
  int randomIndex = 0;
  engine::Random m_random;
};

}  // namespace game
