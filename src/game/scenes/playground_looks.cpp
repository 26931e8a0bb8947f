// The playground's stations of the turbo camera, the colour tweens and the pointer: Turbo, Colours and Hook.

#include <cmath>
#include <string>
#include <vector>

#include "engine/collider.hpp"
#include "engine/engine.hpp"
#include "engine/mesh_renderer.hpp"
#include "engine/particle_system.hpp"
#include "engine/rigidbody.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/kit/GrapplingHook.hpp"
#include "game/kit/LiveLabel.hpp"
#include "game/presentation/RotateGun.hpp"
#include "game/presentation/SelectionManager.hpp"
#include "game/presentation/changeColor.hpp"
#include "game/presentation/colorChanging.hpp"
#include "game/presentation/folowPlayer.hpp"
#include "game/presentation/folowTheCube.hpp"
#include "game/presentation/speedUp.hpp"
#include "game/scenes/playground_kit.hpp"
#include "game/scenes/playground_stations.hpp"
#include "game/vocab/tags.hpp"

namespace scenes::playground {

namespace {

using engine::Color;
using engine::GameObject;
using engine::makeMaterial;
using engine::PrimitiveType;
using engine::Vec2;
using engine::Vec3;
using engine::ui::ElementDef;

constexpr Color kDusk{0.36f, 0.42f, 0.66f, 1};
constexpr float kRunwayLength = 2400;
constexpr float kArchSpacing = 60;

// An emitter just behind its parent, turned half round so the particles leave backwards. Its
// lifetime starts at speedUp's hidden value, so a trail is not showing until that component raises
// it.
engine::ParticleSystem& trail(GameObject& parent, const char* name, Color colour) {
  GameObject& emitter = parent.engine().createObject(name, &parent);
  emitter.transform().setLocalPosition({0, 0, -1.1f});
  emitter.transform().setLocalEulerAngles({0, 180, 0});
  auto& particles = emitter.addComponent<engine::ParticleSystem>();
  particles.startColor = colour;
  particles.startLifetime = game::speedUp::kTrailHidden;
  particles.startSpeed = 2.5f;
  particles.startSize = 0.55f;
  particles.emissionRate = 90;
  particles.coneAngle = 10;
  particles.endSizeFactor = 0.15f;
  return particles;
}

// Lays out the runway and its arches first, then the craft, the camera rig and last speedUp, which
// needs references to the camera, the three cube renderers and both trails and so can only be
// filled in once they exist.
void buildTurbo(GameObject& world, GameObject& ui) {
  engine::Engine& engine = world.engine();
  using C = engine::RigidbodyConstraints;
  auto ground = makeMaterial("Runway", {0.28f, 0.3f, 0.4f, 1});
  auto stripe = makeMaterial("RunwayStripe", {0.9f, 0.9f, 0.95f, 1});
  auto post = makeMaterial("RunwayPost", {1.0f, 0.6f, 0.2f, 1}, {0.5f, 0.25f, 0.0f, 1});
  // The centre is at z = 2400 / 2 - 40 = 1160, so the runway reaches from -40 to 2360 and the
  // craft, starting at z = 0, has ground behind it. The top face lies at y = 0, the level
  // everything else is placed against.
  block(world, "Runway", ground, {0, -0.5f, kRunwayLength / 2 - 40}, {24, 1, kRunwayLength});
  // Stands across the far edge, at 2400 - 40 = 2360, and has a collider, so it stops a craft that
  // runs the whole length.
  block(world, "RunwayEnd", stripe, {0, 4, kRunwayLength - 40}, {24, 10, 1});
  for (float z = 0; z < kRunwayLength - 60; z += 20) {
    part(world, "Stripe", PrimitiveType::Cube, stripe, {0, 0.01f, z}, {0.5f, 0.02f, 8});
  }
  // Posts sit at x = 12.5 either side, just outside the 24-wide runway whose edges are at 12. They
  // are parts without colliders, so the craft cannot catch on them.
  for (float z = 10; z < kRunwayLength - 60; z += 40) {
    for (float x : {-12.5f, 12.5f}) part(world, "Post", PrimitiveType::Cube, post, {x, 0.6f, z}, {0.4f, 1.2f, 0.4f});
  }

  // Arches across the runway: a white one picks the white trail, a dark one the normal (orange) one.
  auto white = makeMaterial("WhiteArch", {1, 1, 1, 1});
  auto dark = makeMaterial("DarkArch", {0.1f, 0.1f, 0.14f, 1});
  int n = 0;
  // Arches stand at z = 45, 105, 165 and so on, with even n white and odd n dark, so the first one
  // met is white and the colours alternate from there.
  for (float z = 45; z < kRunwayLength - 80; z += kArchSpacing, ++n) {
    const bool isWhite = n % 2 == 0;
    GameObject& arch = engine.createObject(isWhite ? "WhiteArch" : "DarkArch", &world);
    // The tag is what tells the two kinds of arch apart on the object that carries the trigger;
    // keep it in step with the material chosen below.
    arch.setTag(isWhite ? tags::kMebabae : tags::kMehoney);
    arch.transform().setLocalPosition({0, 0, z});
    auto& trigger = arch.addComponent<engine::BoxCollider>();
    // The trigger is as wide as the runway and reaches from y = 0 to 14, well above the 8-unit
    // pillars, so a craft on the runway cannot pass an arch without touching it. Being a trigger,
    // it reports the contact without blocking the way.
    trigger.setSize({24, 14, 1});
    trigger.setCenter({0, 7, 0});
    trigger.setTrigger(true);
    const engine::MaterialRef& look = isWhite ? white : dark;
    // The outer faces of the pillars are at 11.5 + 0.4 = 11.9, which is where the 23.8-wide top
    // ends too, so the corners meet flush.
    for (float x : {-11.5f, 11.5f}) part(arch, "Pillar", PrimitiveType::Cube, look, {x, 4, 0}, {0.8f, 8, 0.8f});
    part(arch, "Top", PrimitiveType::Cube, look, {0, 8, 0}, {23.8f, 0.8f, 0.8f});
  }

  // The craft: three cubes that hide while it boosts, and its two trails.
  GameObject& craft = engine.createObject("Craft", &world);
  // The height equals the collider's radius, 0.7, so the craft starts resting on the runway rather
  // than dropping onto it or overlapping it.
  craft.transform().setLocalPosition({0, 0.7f, 0});
  auto& craftBody = craft.addComponent<engine::Rigidbody>();
  // The collider is a sphere, which would roll along the ground and turn the hull and trails with
  // it if rotation were left free.
  craftBody.setConstraints(C::FreezeRotation);
  craftBody.setDrag(0.3f);
  craft.addComponent<engine::SphereCollider>().setRadius(0.7f);
  auto hull = makeMaterial("CraftHull", {0.95f, 0.35f, 0.4f, 1});
  auto pods = makeMaterial("CraftPods", {0.95f, 0.95f, 1.0f, 1});
  GameObject& cube1 = part(craft, "Cube1", PrimitiveType::Cube, hull, {0, 0, 0}, {1, 0.6f, 1.8f});
  GameObject& cube2 = part(craft, "Cube2", PrimitiveType::Cube, pods, {-0.85f, -0.1f, -0.2f}, {0.5f, 0.35f, 1.1f});
  GameObject& cube3 = part(craft, "Cube3", PrimitiveType::Cube, pods, {0.85f, -0.1f, -0.2f}, {0.5f, 0.35f, 1.1f});

  // The camera trails the craft level with it, so a boost goes straight down the runway.
  GameObject& rig = engine.createObject("TurboRig", &world);
  // Starting at the craft's own position spares the smoothed follow a long slide at the beginning.
  // The rig is a child of the world, not of the craft, or it would move rigidly with it and there
  // would be nothing to smooth.
  rig.transform().setPosition(craft.transform().position());
  auto& follow = rig.addComponent<game::folowPlayer>();
  follow.player = craft;
  follow.smoothSpeed = 0.12f;
  // The camera hangs from the rig, so its offset of 2.4 up and 10 back is kept relative to the
  // smoothed position. stationCamera does not fit here because it parents its camera to the world.
  GameObject& cameraObject = engine.createObject("TurboCamera", &rig);
  cameraObject.setTag(tags::kMainCamera);
  cameraObject.transform().setLocalPosition({0, 2.4f, -10});
  auto& camera = cameraObject.addComponent<engine::Camera>();
  camera.backgroundColor = kDusk;
  // Starts at the same resting angle speedUp defines, so the view does not jump when that
  // component takes over.
  camera.fieldOfView = game::speedUp::kRestFieldOfView;
  camera.farClipPlane = 600;

  auto& turbo = craft.addComponent<game::speedUp>();
  turbo.camera = camera;
  turbo.bootSpeed = 36;
  turbo.maxCamSize = 40;
  turbo.minCamSize = -25;
  turbo.firstCube = *cube1.getComponent<engine::MeshRenderer>();
  turbo.secondCube = *cube2.getComponent<engine::MeshRenderer>();
  turbo.thirdCube = *cube3.getComponent<engine::MeshRenderer>();
  turbo.ps = trail(craft, "NormalTrail", Color{1.0f, 0.6f, 0.2f, 0.9f});
  turbo.whitePs = trail(craft, "WhiteTrail", Color{1, 1, 1, 0.9f});

  // What the camera does, read out.
  const bool tall = portrait(engine);
  // Centred under the top edge on a tall screen, in the top right corner on a wide one. The text
  // starts empty because the LiveLabel below supplies it.
  auto& readout = engine::ui::addText(ui,
                                      ElementDef::at("TurboReadout", tall ? Vec2(0, -36) : Vec2(-160, -34), {300, 56},
                                                     tall ? Vec2(0.5f, 1) : Vec2(1, 1)),
                                      "", 18, kWhite);
  // The lambda outlives this function, so it holds its own Refs by value and checks them on each
  // call; if either object is gone the label goes blank. Adding 0.5 before the cast rounds the
  // angle to the nearest degree, so 59.6 reads 60.
  readout.gameObject().addComponent<game::LiveLabel>().text = [camera = game::Ref<engine::Camera>(camera),
                                                               turbo = game::Ref<game::speedUp>(turbo)] {
    if (!camera || !turbo) return std::string();
    return "View " + std::to_string(static_cast<int>(camera->fieldOfView + 0.5f)) + "\u00b0   Camera steps " +
           std::to_string(static_cast<int>(turbo->cameraSteps())) +
           "\nTrail: " + (turbo->whiteTrail() ? "white" : "orange");
  };
}

// Builds one fountain per row of a small table, each with its own plate, palette chips and live
// swatch. The camera is made first because the width of the plates depends on how far apart the
// fountains appear through it.
void buildColours(GameObject& world, GameObject& ui) {
  engine::Engine& engine = world.engine();
  engine::Camera& camera =
      stationCamera(world, "ColoursCamera", {0, 4, -19}, {0, 2.6f, 0}, 44, 52, Color{0.12f, 0.13f, 0.2f, 1});
  auto floor = makeMaterial("Stage", {0.22f, 0.23f, 0.32f, 1});
  auto stone = makeMaterial("Pedestal", {0.75f, 0.76f, 0.82f, 1});
  part(world, "Stage", PrimitiveType::Cube, floor, {0, -0.5f, 2}, {22, 1, 10});

  // One row holds all that differs between fountains: the prefix for object names, the plate's
  // text, the place on stage, the seconds between steps and the colours. The pace is also written
  // out in the label, so change both together.
  struct Fountain {
    const char* name;
    const char* label;
    float x;
    float every;
    std::vector<Color> palette;
  };
  const Fountain fountains[] = {
      {"Warm", "Warm \u00b7 0.5 s", -5.5f, 0.5f, {{1, 0.2f, 0.15f, 1}, {1, 0.6f, 0.1f, 1}, {1, 0.95f, 0.3f, 1}}},
      {"Cool", "Cool \u00b7 1 s", 0, 1.0f, {{0.2f, 0.4f, 1, 1}, {0.2f, 0.9f, 1, 1}, {0.7f, 0.35f, 1, 1}}},
      {"Green", "Green \u00b7 2 s", 5.5f, 2.0f, {{0.2f, 1, 0.35f, 1}}},
  };
  // Where the fountains stand too close on the canvas for their plates side by side (a large text size), each
  // plate puts the pace under the name, on a plate narrow enough to keep clear of the next one.
  const auto* canvas = ui.getComponent<engine::ui::RectTransform>()->canvas();
  // The projected distance is in screen pixels; dividing by the scale factor turns it into canvas
  // units, the measure plates use. With no canvas the pixels are used as they are. The fountains
  // are evenly spaced about a centred camera, so one pair stands for both gaps.
  const float apart = std::abs(camera.worldToScreenPoint({fountains[1].x, 0, 2}).x -
                               camera.worldToScreenPoint({fountains[0].x, 0, 2}).x) /
                      (canvas ? canvas->scaleFactor() : 1.0f);
  // A wide plate is 124 units and 8 more keep neighbours apart. Fountains 240 pixels apart at a
  // scale factor of 2 are 120 units apart, less than 132, so the narrow plates are used.
  const bool narrow = apart < 124 + 8;
  for (const Fountain& f : fountains) {
    GameObject& base = part(world, std::string(f.name) + "Pedestal", PrimitiveType::Cylinder, stone, {f.x, 0.5f, 2},
                            {1.6f, 0.5f, 1.6f});
    GameObject& spout = engine.createObject(std::string(f.name) + "Fountain", &world);
    spout.transform().setLocalPosition({f.x, 1.05f, 2});
    // Tips the emitter's forward axis upwards, so the particles rise before gravityModifier pulls
    // them back down.
    spout.transform().setLocalEulerAngles({-90, 0, 0});
    auto& particles = spout.addComponent<engine::ParticleSystem>();
    particles.startColor = Color{1, 1, 1, 1};
    particles.startLifetime = 1.7f;
    particles.startSpeed = 6;
    particles.startSize = 0.45f;
    particles.emissionRate = 45;
    particles.coneAngle = 14;
    particles.gravityModifier = 0.45f;
    particles.endSizeFactor = 0.3f;
    // Gives each fountain its own fixed seed: x of -5.5, 0 and 5.5 become 45, 100 and 155. The
    // added 100 keeps the value positive, as a negative float must not be cast to an unsigned
    // integer.
    particles.randomSeed = static_cast<uint32_t>(f.x * 10 + 100);
    auto& steps = spout.addComponent<game::changeColor>();
    steps.ps = particles;
    steps.timer = f.every;
    steps.toThisColor = f.palette;

    // Under each fountain: its palette, and the start colour it has reached.
    std::string text = f.label;
    if (narrow) text.replace(text.find(" \u00b7 "), std::string(" \u00b7 ").size(), "\n");
    engine::ui::Text& label =
        pinnedLabel(ui, std::string(f.name) + "Label", text, base, {0, -0.9f, 0}, narrow ? 84.0f : 124.0f);
    // pinnedLabel returns the text, so the plate is reached through its parent. Chips and swatch
    // are added to the plate and therefore follow the fountain with it.
    GameObject& plate = *label.gameObject().parent();
    const float drop = narrow ? 12.0f : 0.0f;  // the plate's second line
    // Two lines need 30 + 24 = 54 units of height. The chips and the swatch move down by drop,
    // half of the 24 added, to keep their gap below the taller plate.
    if (narrow) plate.getComponent<engine::ui::RectTransform>()->setSizeDelta({84, 30 + 2 * drop});
    const float chip = 22;
    // Centres the row of chips, which are 26 units apart: three colours start at -(3 - 1) * 26 / 2
    // = -26 and land on -26, 0 and 26, while a single colour sits at 0. The size is cast before
    // the subtraction to stay clear of unsigned arithmetic.
    const float first = -(static_cast<float>(f.palette.size()) - 1) * (chip + 4) / 2;
    for (size_t i = 0; i < f.palette.size(); ++i) {
      engine::ui::addImage(
          plate, ElementDef::at("Chip", {first + static_cast<float>(i) * (chip + 4), -30 - drop}, {chip, chip}),
          f.palette[i]);
    }
    auto& now =
        engine::ui::addImage(plate, ElementDef::at("StartColour", {0, -62 - drop}, {60, 26}), Color{1, 1, 1, 1});
    // Reads the particle system's start colour live, so the swatch shows a step at once, while
    // particles already in the air keep theirs. If the system is gone the swatch turns fully
    // transparent.
    now.gameObject().addComponent<game::LiveLabel>().color = [ps = game::Ref<engine::ParticleSystem>(particles)] {
      return ps ? ps->startColor : Color{0, 0, 0, 0};
    };
  }
  // A second colour component rides along on the stage: it only carries a timer, a material and a palette.
  auto& still = world.addComponent<game::colorChanging>();
  still.timer = 1;
  still.mat = stone;
  still.colors = fountains[1].palette;
}

// Everything that matters in play lies in the plane z = 0: crystals, rocks and the swinger, which
// is frozen to it. The gun hierarchy and the rope are built before the GrapplingHook that refers
// to them, and RotateGun comes last because it refers to the hook.
void buildHook(GameObject& world, GameObject& ui) {
  engine::Engine& engine = world.engine();
  (void)ui;
  using C = engine::RigidbodyConstraints;
  // The swinger gets a layer of its own so the hook can leave it out of its mask below.
  constexpr int kSwingerLayer = 1;
  stationCamera(world, "HookCamera", {0, 7.5f, -30}, {0, 6.6f, 0}, 46, 62, Color{0.55f, 0.7f, 0.9f, 1});
  auto stone = makeMaterial("HookStone", {0.6f, 0.6f, 0.64f, 1});
  auto ground = makeMaterial("HookGround", {0.45f, 0.62f, 0.4f, 1});
  block(world, "Floor", ground, {0, -0.5f, 0}, {34, 1, 6});
  block(world, "LeftWall", stone, {-16.5f, 8, 0}, {1, 17, 6});
  block(world, "RightWall", stone, {16.5f, 8, 0}, {1, 17, 6});
  // Only a visual part: with no collider, the backdrop offers nothing for the pointer or the hook
  // to hit in the gaps between the targets.
  part(world, "Backdrop", PrimitiveType::Cube, makeMaterial("HookBackdrop", {0.8f, 0.86f, 0.95f, 1}), {0, 8, 3.2f},
       {34, 17, 0.2f});

  // Crystals light up under the pointer; rocks are there to be hooked but never light up.
  auto crystal = makeMaterial("Crystal", {0.3f, 0.6f, 1.0f, 1}, {0.05f, 0.15f, 0.35f, 1});
  auto lit = makeMaterial("CrystalLit", {1.0f, 0.85f, 0.3f, 1}, {0.8f, 0.55f, 0.05f, 1});
  const Vec3 crystals[] = {{-11, 12, 0}, {-4.5f, 14, 0}, {2.5f, 12.5f, 0}, {9, 14, 0}, {12.5f, 8, 0}};
  int index = 1;
  for (Vec3 at : crystals) {
    // Made with block so each crystal has a collider to be found by. The tag sets crystals apart
    // from the rocks, which get a collider but no tag and so can be hooked without lighting up.
    GameObject& gem = block(world, "Crystal" + std::to_string(index++), crystal, at, Vec3(1.4f));
    gem.transform().setLocalEulerAngles({45, 0, 45});
    gem.setTag(tags::kSelectable);
  }
  const Vec3 rocks[] = {{-7, 8, 0}, {6, 9, 0}};
  index = 1;
  for (Vec3 at : rocks) {
    GameObject& rock = part(world, "Rock" + std::to_string(index++), PrimitiveType::Sphere, stone, at, {2.2f, 1.8f, 2});
    rock.addComponent<engine::SphereCollider>();
  }
  auto& pointer = world.addComponent<game::SelectionManager>();
  pointer.highlightMaterial = lit;
  // Must be the same material the crystals were built with, or a crystal would look different
  // after the pointer has left it.
  pointer.defaultMaterial = crystal;

  // The swinger, with the gun on its mount and the hook's rope.
  GameObject& swinger = engine.createObject("Swinger", &world);
  swinger.setLayer(kSwingerLayer);
  swinger.transform().setLocalPosition({-2, 0.8f, 0});
  auto& swingBody = swinger.addComponent<engine::Rigidbody>();
  // Keeps the swing in the plane of the targets. Freezing rotation also keeps the gun mount, a
  // child of the swinger, from rolling round with the ball.
  swingBody.setConstraints(C::FreezePositionZ | C::FreezeRotation);
  swingBody.setDrag(0.15f);
  swinger.addComponent<engine::SphereCollider>().setRadius(0.8f);
  part(swinger, "Ball", PrimitiveType::Sphere, makeMaterial("Swinger", {0.95f, 0.4f, 0.3f, 1}), {0, 0, 0}, Vec3(1.6f));
  // The mount holds the resting direction and the gun turns inside it, so the gun's rest is simply
  // no local rotation. Turning the mount instead would lose that reference.
  GameObject& mount = engine.createObject("GunMount", &swinger);
  mount.transform().setLocalPosition({0, 1.0f, 0});
  mount.transform().setLocalEulerAngles({0, 90, 0});  // at rest the gun points right
  GameObject& gun = engine.createObject("Gun", &mount);
  auto metal = makeMaterial("GunMetal", {0.25f, 0.27f, 0.32f, 1});
  part(gun, "Body", PrimitiveType::Cube, metal, {0, 0, 0}, {0.45f, 0.45f, 0.8f});
  part(gun, "Barrel", PrimitiveType::Cylinder, metal, {0, 0, 0.65f}, {0.22f, 0.4f, 0.22f}, {90, 0, 0});
  GameObject& muzzle = engine.createObject("Muzzle", &gun);
  muzzle.transform().setLocalPosition({0, 0, 1.05f});
  // A child of the world, so the swinger's movement does not carry it along. It is thin in x and y
  // and one unit long in z, so its z scale is its length, and it stays inactive until a hook is
  // out.
  GameObject& rope = part(world, "Rope", PrimitiveType::Cube, makeMaterial("Rope", {0.95f, 0.9f, 0.7f, 1}), {0, 0, 0},
                          {0.08f, 0.08f, 1});
  rope.setActive(false);
  auto& hook = swinger.addComponent<game::GrapplingHook>();
  hook.body = swingBody;
  hook.tip = muzzle;
  hook.rope = rope;
  // The inverted mask takes in all layers but the swinger's, so a shot from the muzzle cannot
  // catch on the ball it belongs to.
  hook.hookLayers = ~engine::layerMask({kSwingerLayer});
  gun.addComponent<game::RotateGun>().grappling = hook;
}

}  // namespace

// Hands over the tab's name, the card's text and the builder itself, which is not called here. The
// builders are local to this file, so these functions are the way to reach them; the card's text
// has to be kept in step with what the builder sets up.
game::PlaygroundStation turboStation() {
  return {"Turbo",
          "Keyboard: hold Left Shift to boost down the runway, P and O move the camera back and forward. Boost "
          "through a white arch for a white trail, through a dark one for the orange trail.",
          buildTurbo};
}

game::PlaygroundStation coloursStation() {
  return {"Colours",
          "Each fountain's start colour steps halfway toward a colour of its palette at its own pace; only the "
          "particles emitted after a step show it. Each countdown is logged below.",
          buildColours};
}

game::PlaygroundStation hookStation() {
  return {"Hook",
          "Point at a crystal to light it up (rocks stay grey). Press on a crystal or a rock to fire the hook, "
          "hold to swing, let go to drop: the gun turns to the hook and back to rest.",
          buildHook};
}

}  // namespace scenes::playground
