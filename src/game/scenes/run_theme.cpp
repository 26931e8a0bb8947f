#include "game/scenes/run_theme.hpp"

#include <string>

#include "game/assets/theme_sprites.hpp"
#include "engine/engine.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/ui_builder.hpp"
#include "game/kit/FogFollowsCamera.hpp"
#include "game/presentation/changinMat.hpp"
#include "game/progress/saved_progress.hpp"

namespace scenes {

namespace {

using assets::ThemeColour;
using engine::Color;
using engine::Vec2;
using engine::ui::ElementDef;

constexpr float kBandHeight = 88;
constexpr float kEdgeWidth = 18;

// The material whose main colour is the theme's target for the glowing bars: a
// little deeper than the pictures, since the glow adds the same colour again.
engine::MaterialRef themeMaterial(ThemeColour colour) {
  const Color c = assets::themeColour(colour);
  return engine::makeMaterial(std::string("Theme") + assets::themeName(colour),
                              Color{c.r * 0.8f, c.g * 0.8f, c.b * 0.8f, 1});
}

// White with alpha 0 keeps the picture's own colours but hides it at first. It is no raycast
// target, so even a clear picture lets touches through.
engine::ui::Image& themeImage(engine::GameObject& parent, const ElementDef& def, engine::SpriteRef sprite) {
  engine::ui::Image& image = engine::ui::addImage(parent, def, Color{1, 1, 1, 0}, std::move(sprite));
  image.raycastTarget = false;
  return image;
}

}  // namespace

void addRunTheme(engine::Engine& engine, const engine::MaterialRef& mainMaterial, engine::Camera& camera) {
  // Beneath the run's canvas: the score, hearts and buttons stay on top of the
  // theme.
  engine::GameObject& canvas = engine::ui::addCanvas(engine, "ThemeCanvas", -1);
  auto& cycle = canvas.addComponent<game::changinMat>();
  // With reduced motion the theme holds twice as long and drifts to the next
  // colour over six seconds.
  const bool calm = progress::SavedProgress(engine.prefs()).reduceMotion();
  cycle.speedLessThanHalf = calm ? 0.012f : 0.04f;
  cycle.theMainMat = mainMaterial;
  cycle.toBlue = themeMaterial(ThemeColour::Blue);
  cycle.toRed = themeMaterial(ThemeColour::Red);
  cycle.toPink = themeMaterial(ThemeColour::Pink);
  cycle.toGreen = themeMaterial(ThemeColour::Green);
  cycle.toPurple = themeMaterial(ThemeColour::Purple);
  cycle.publicTimer = calm ? 20.0f : 10.0f;
  cycle.publicAllowTheAnotherTimer = calm ? 6.0f : 2.5f;
  cycle.cam = camera;
  cycle.blueCam = Color{0.56f, 0.74f, 0.95f, 1};
  cycle.redCam = Color{0.98f, 0.72f, 0.6f, 1};
  cycle.greenCam = Color{0.62f, 0.88f, 0.8f, 1};
  cycle.pinkCam = Color{0.95f, 0.74f, 0.9f, 1};
  cycle.filledColor = Color{1, 1, 1, 1};
  cycle.unFilledColor = Color{1, 1, 1, 0};

  for (ThemeColour colour : assets::kThemeColours) {
    const std::string name = assets::themeName(colour);
    std::vector<engine::SpriteRef> bands = assets::themeBands(colour);
    ElementDef top{name + "Band", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, kBandHeight}};
    engine::ui::Image& band = themeImage(canvas, top, bands.front());
    ElementDef left{name + "EdgeLeft", {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {kEdgeWidth, 0}};
    ElementDef right{name + "EdgeRight", {1, 0}, {1, 1}, {1, 0.5f}, {0, 0}, {kEdgeWidth, 0}};
    game::ImageList road{themeImage(canvas, left, assets::themeEdge(colour, true)),
                         themeImage(canvas, right, assets::themeEdge(colour, false))};
    // The colour's row of the cycle: its background image, road group and
    // pictures.
    struct Row {
      game::Ref<engine::ui::Image>& image;
      game::ImageList& road;
      game::SpriteList& sprites;
    };
    Row row = colour == ThemeColour::Blue    ? Row{cycle.blue, cycle.blueRoad, cycle.blueBg}
              : colour == ThemeColour::Red   ? Row{cycle.red, cycle.redRoad, cycle.redBg}
              : colour == ThemeColour::Pink  ? Row{cycle.pink, cycle.pinkRoad, cycle.pinkBg}
              : colour == ThemeColour::Green ? Row{cycle.green, cycle.greenRoad, cycle.greenBg}
                                             : Row{cycle.purple, cycle.purpleRoad, cycle.purpleBg};
    row.image = band;
    row.road = std::move(road);
    row.sprites = std::move(bands);
  }
  camera.gameObject().addComponent<game::FogFollowsCamera>();
}

}  // namespace scenes
