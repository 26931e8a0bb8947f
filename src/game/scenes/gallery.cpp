/*
 * Lays out a showcase scene once and then keeps a 2D layer drawn over it. buildGallery sets the
 * fog, camera and light, places the row of shapes, the pillars and the fountain, and collects a
 * label for each shape in the row. That list is handed to GalleryOverlay, which registers with the
 * renderer while enabled and at each draw projects the labelled objects through the main camera to
 * place their names. Renderer, screen and sprite library are looked up as optional services:
 * without them the fog, the real screen size or the pictures are left out.
 */
#include "game/scenes/gallery.hpp"

#include <string>
#include <vector>

#include "game/assets/sprite_library.hpp"
#include "engine/camera.hpp"
#include "engine/engine.hpp"
#include "engine/light.hpp"
#include "engine/material.hpp"
#include "engine/mesh_renderer.hpp"
#include "engine/particle_system.hpp"
#include "engine/render.hpp"
#include "engine/screen.hpp"
#include "game/vocab/tags.hpp"

namespace scenes {

namespace {

using engine::Color;
using engine::PrimitiveType;
using engine::Vec3;

// Used for both the camera's background and the fog, so that far pillars fade into the sky instead
// of standing out against it.
constexpr Color kSky{0.56f, 0.74f, 0.93f, 1.0f};

// Turns its object slowly about the vertical axis, so the facets catch the light.
class Spinner : public engine::Component {
 public:
  float degreesPerSecond = 30.0f;
  void update() override {
    // Scaling by the frame's time keeps the speed independent of the frame rate: at 30 degrees a
    // second a full turn takes 12 seconds. World space keeps the axis vertical even if the object
    // is tilted.
    transform().rotate({0.0f, degreesPerSecond * static_cast<float>(time().deltaTime()), 0.0f}, engine::Space::World);
  }
};

// Draws the gallery's labels, icons and panels through Draw2D, over the 3D scene.
class GalleryOverlay : public engine::Component, public engine::OverlayDrawer {
 public:
  // Each text with the object it names. Handles are tested before use, so an entry whose handle is
  // empty is skipped.
  std::vector<std::pair<std::string, engine::Handle<engine::GameObject>>> labels;

  // The renderer is given a reference to this component, so every registration here has to be
  // matched by the removal in onDisable.
  void onEnable() override {
    if (auto* renderer = engine().findService<engine::Renderer>()) renderer->addOverlay(*this);
  }
  void onDisable() override {
    if (auto* renderer = engine().findService<engine::Renderer>()) renderer->removeOverlay(*this);
  }
  int overlayOrder() const override { return 0; }

  void drawOverlay(engine::Draw2D& draw) override {
    auto* library = engine().findService<assets::SpriteLibrary>();
    // Yields a null sprite when there is no library. The returned reference is a temporary: where
    // .get() is called on it directly, it holds the sprite only until the end of that statement,
    // while the panel is kept in a local because several draws use it.
    auto sprite = [&](const char* name) { return library ? library->get(name) : nullptr; };
    const auto* screen = engine().findService<engine::Screen>();
    const float width = screen ? static_cast<float>(screen->width()) : 960.0f;

    // Title on a nine-sliced panel.
    const auto panel = sprite("panel");
    draw.image({{16, 14, 330, 58}, Color{0.1f, 0.14f, 0.25f, 0.78f}, panel.get(), 0});
    draw.text({{30, 14, 310, 58}, "Featherline gallery", 30, Color{1, 1, 1, 1}, engine::TextAlign::MiddleLeft, true});

    // A name under each object, placed where the camera sees it.
    if (const engine::Camera* camera = engine::Camera::main(engine())) {
      for (const auto& [text, object] : labels) {
        if (!object) continue;
        // Aims 1.25 below the object's centre, so the name hangs under the shape rather than
        // across it.
        const Vec3 p = camera->worldToScreenPoint(object->transform().position() - Vec3(0, 1.25f, 0));
        // A depth of zero or less means the point is level with the camera or behind it, where a
        // projected position would be meaningless.
        if (p.z <= 0) continue;
        const engine::Vec2 size = draw.measureText(text, 18);
        // The text is measured first so that the plate can fit it with 12 of padding on each side:
        // a name 100 wide gets a plate 124 wide starting 62 left of the point.
        const engine::Rect plate{p.x - size.x / 2 - 12, p.y, size.x + 24, 28};
        draw.image({plate, Color{1, 1, 1, 0.85f}, panel.get(), 0});
        draw.text({plate, text, 18, Color{0.12f, 0.14f, 0.2f, 1}, engine::TextAlign::MiddleCenter});
      }
    }

    // A strip of icons on a framed card, and a button.
    const float cardX = width - 316;
    draw.image({{cardX, 14, 300, 150}, Color{1, 1, 1, 0.92f}, sprite("frame").get(), 0});
    const char* icons[] = {"heart", "coin", "star", "gem", "lock"};
    // Icons 48 wide at a pitch of 56 leave gaps of 8; the fifth ends at 16 + 224 + 48 = 288,
    // inside the card's 300.
    for (int i = 0; i < 5; ++i) {
      const Color tint = i == 4 ? Color{0.45f, 0.5f, 0.6f, 1} : Color{1, 1, 1, 1};
      draw.image({{cardX + 16 + i * 56.0f, 28, 48, 48}, tint, sprite(icons[i]).get(), 0});
    }
    const char* white[] = {"play", "pause", "close", "check", "gear"};
    for (int i = 0; i < 5; ++i) {
      draw.image({{cardX + 16 + i * 56.0f, 88, 48, 48}, Color{0.2f, 0.45f, 0.9f, 1}, sprite("circle").get(), 0});
      // A mark of 28 in a disc of 48 needs an inset of 10 on each side, hence 26 and 98 against
      // the disc's 16 and 88. Only the last one, the gear, turns with time.
      draw.image({{cardX + 26 + i * 56.0f, 98, 28, 28}, Color{1, 1, 1, 1}, sprite(white[i]).get(),
                  i == 4 ? static_cast<float>(time().time() * 45.0) : 0.0f});
    }

    // Clipping: a long line of text cut at its box, and a button.
    const engine::Rect box{16, 84, 330, 60};
    draw.image({box, Color{0, 0, 0, 0.35f}, panel.get(), 0});
    // The clip is 10 narrower at each side and 6 at top and bottom than the box. It applies to
    // both texts that follow and must be popped, or the button and the bottom strip would be cut
    // by it too.
    draw.pushClip({box.x + 10, box.y + 6, box.width - 20, box.height - 12});
    draw.text({{box.x + 12, box.y + 8, 0, 20},
               "Clipped: this line runs on past the edge of its box and is cut there", 18, Color{1, 1, 1, 1}});
    draw.text({{box.x + 12, box.y + 30, 300, 20}, "Wrapped text: DejaVu Sans, ÄÖÜ éèê ß", 18,
               Color{1, 0.92f, 0.55f, 1}});
    draw.popClip();
    draw.image({{16, 156, 150, 44}, Color{0.98f, 0.6f, 0.15f, 1}, sprite("button").get(), 0});
    draw.text({{16, 156, 150, 44}, "PLAY", 22, Color{1, 1, 1, 1}, engine::TextAlign::MiddleCenter, true});

    // Along the bottom: text at several sizes, nine-sliced frames stretched three ways, a turning image.
    const float bottom = screen ? static_cast<float>(screen->height()) : 540.0f;
    draw.image({{16, bottom - 118, width - 32, 102}, Color{0.1f, 0.14f, 0.25f, 0.7f}, panel.get(), 0});
    float x = 32;
    for (float size : {12.0f, 16.0f, 24.0f, 36.0f}) {
      const std::string text = "Aa " + std::to_string(static_cast<int>(size));
      draw.text({{x, bottom - 106, 0, size}, text, size, Color{1, 1, 1, 1}});
      // Advances by the measured width plus a gap of 22, so the samples don't overlap whatever the
      // font's proportions.
      x += draw.measureText(text, size).x + 22;
    }
    draw.text({{32, bottom - 58, 420, 40}, "Bold, right-aligned and wrapped onto a second line when too long",
               16, Color{1, 0.85f, 0.4f, 1}, engine::TextAlign::UpperRight, true});
    // One sprite at three proportions shows whether the slicing keeps its borders intact. The two
    // wide ones are stacked: the upper ends at bottom - 64 and the lower starts at bottom - 56.
    const engine::Rect frames[] = {{480, bottom - 104, 70, 76}, {566, bottom - 104, 150, 40}, {566, bottom - 56, 150, 28}};
    const Color tints[] = {{0.3f, 0.85f, 0.55f, 1}, {0.95f, 0.35f, 0.45f, 1}, {0.35f, 0.6f, 1.0f, 1}};
    for (int i = 0; i < 3; ++i) draw.image({frames[i], tints[i], sprite("frame").get(), 0});
    const float turn = static_cast<float>(time().time() * 60.0);
    draw.image({{width - 200, bottom - 102, 70, 70}, Color{1, 1, 1, 1}, sprite("star").get(), turn});
    draw.image({{width - 110, bottom - 102, 70, 70}, Color{1, 1, 1, 1}, sprite("heart").get(), -turn * 0.5f});
  }
};

// Returns the new object so that callers can label it. The material is a shared reference: passing
// the same one again, as the pillars do, makes the shapes share it.
engine::GameObject& addShape(engine::Engine& engine, const char* name, PrimitiveType type, Vec3 position, Vec3 scale,
                             engine::MaterialRef material, bool spin) {
  auto& object = engine.createObject(name);
  object.transform().setPosition(position);
  object.transform().setLocalScale(scale);
  object.addComponent<engine::MeshRenderer>(engine::primitiveMesh(type), std::move(material));
  if (spin) object.addComponent<Spinner>();
  return object;
}

}  // namespace

void buildGallery(engine::Engine& engine) {
  if (auto* renderer = engine.findService<engine::Renderer>()) {
    engine::RenderSettings& settings = renderer->settings();
    settings.fog = true;
    settings.fogColor = kSky;
    // The camera stands at z = -10, so the row at z = 0 is at most about 11.4 away and stays
    // clear, while the pillars from z = 6 to 41 reach from the start of the fog to beyond its end.
    settings.fogStartDistance = 14.0f;
    settings.fogEndDistance = 48.0f;
  }
  auto* library = engine.findService<assets::SpriteLibrary>();

  auto& cameraObject = engine.createObject("Main Camera");
  cameraObject.setTag(tags::kMainCamera);
  cameraObject.transform().setPosition({0.0f, 3.4f, -10.0f});
  cameraObject.transform().lookAt({0.0f, 0.6f, 2.0f});
  auto& camera = cameraObject.addComponent<engine::Camera>();
  camera.fieldOfView = 50.0f;
  camera.backgroundColor = kSky;

  auto& sun = engine.createObject("Sun");
  sun.transform().setEulerAngles({48.0f, -35.0f, 0.0f});
  sun.addComponent<engine::Light>();

  addShape(engine, "Ground", PrimitiveType::Plane, {0, 0, 20}, {6, 1, 6},
           engine::makeMaterial("Ground", {0.55f, 0.78f, 0.5f, 1}), false);

  // The row, left to right.
  auto red = engine::makeMaterial("Red", {0.9f, 0.2f, 0.18f, 1});
  auto glowing = engine::makeMaterial("Glowing", {0.95f, 0.5f, 0.12f, 1}, {0.65f, 0.32f, 0.05f, 1});
  auto blue = engine::makeMaterial("Blue", {0.2f, 0.42f, 0.95f, 1});
  auto purple = engine::makeMaterial("Purple", {0.62f, 0.3f, 0.85f, 1});
  auto pictured = engine::makeMaterial("Pictured", {1, 1, 1, 1});
  // Without a library the quad is still built and simply stays white.
  if (library) pictured->setTexture(library->get("star"));
  std::vector<std::pair<std::string, engine::Handle<engine::GameObject>>> labels;
  labels.emplace_back("Cube", &addShape(engine, "Cube", PrimitiveType::Cube, {-4.8f, 1.0f, 0}, Vec3(1.5f), red, true));
  // The sphere doesn't spin because turning would not show on an even surface; the quad further
  // down stays still because it would turn edge-on and hide its picture.
  labels.emplace_back("Sphere (glowing)", &addShape(engine, "Sphere", PrimitiveType::Sphere, {-2.4f, 1.0f, 0},
                                                    Vec3(1.6f), glowing, false));
  labels.emplace_back("Cylinder", &addShape(engine, "Cylinder", PrimitiveType::Cylinder, {0.0f, 1.0f, 0},
                                            {1.3f, 0.75f, 1.3f}, blue, true));
  labels.emplace_back("Capsule", &addShape(engine, "Capsule", PrimitiveType::Capsule, {2.4f, 1.0f, 0},
                                           {1.2f, 0.75f, 1.2f}, purple, true));
  labels.emplace_back("Quad", &addShape(engine, "Quad", PrimitiveType::Quad, {4.8f, 1.0f, 0}, Vec3(1.7f), pictured,
                                        false));

  // Pillars walking into the fog.
  auto stone = engine::makeMaterial("Stone", {0.93f, 0.9f, 0.84f, 1});
  for (int i = 0; i < 6; ++i) {
    // Gives z = 6, 13, 20, 27, 34 and 41. A pillar 4 high centred at y = 2 stands exactly on the
    // ground.
    const float z = 6.0f + static_cast<float>(i) * 7.0f;
    for (float x : {-7.5f, 7.5f}) {
      addShape(engine, "Pillar", PrimitiveType::Cube, {x, 2.0f, z}, {1.0f, 4.0f, 1.0f}, stone, false);
    }
  }

  // A fountain of sparks behind the row.
  auto& fountain = engine.createObject("Fountain");
  fountain.transform().setPosition({0.0f, 0.2f, 3.5f});
  fountain.transform().setEulerAngles({-90.0f, 0.0f, 0.0f});  // forward points up
  auto& sparks = fountain.addComponent<engine::ParticleSystem>();
  sparks.startColor = {1.0f, 0.45f, 0.75f, 1};
  sparks.startLifetime = 1.8f;
  sparks.startSpeed = 6.0f;
  sparks.startSize = 0.35f;
  // With a lifetime of 1.8 seconds this settles at about 60 * 1.8 = 108 sparks alive at once.
  sparks.emissionRate = 60.0f;
  sparks.coneAngle = 18.0f;
  sparks.shapeRadius = 0.3f;
  sparks.gravityModifier = 0.45f;
  sparks.endSizeFactor = 0.4f;
  // A fixed seed repeats the same random sequence on each run, which keeps screenshots comparable.
  sparks.randomSeed = 11;

  auto& overlay = engine.createObject("Overlay").addComponent<GalleryOverlay>();
  // Done last, once every labelled shape exists. The local list is moved from and must not be used
  // afterwards.
  overlay.labels = std::move(labels);
}

}  // namespace scenes
