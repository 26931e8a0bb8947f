// The playground's stations of the alternate movement controllers: Glider, Board and Rover.

#include <cstdio>
#include <string>

#include "engine/action.hpp"
#include "engine/collider.hpp"
#include "engine/engine.hpp"
#include "engine/rigidbody.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/kit/KeepInBox.hpp"
#include "game/kit/LiveLabel.hpp"
#include "game/presentation/buttons.hpp"
#include "game/presentation/dynamicPlayer.hpp"
#include "game/presentation/flyingBar.hpp"
#include "game/presentation/leftRight.hpp"
#include "game/presentation/mainMovement.hpp"
#include "game/presentation/modeMove.hpp"
#include "game/presentation/moving.hpp"
#include "game/presentation/test.hpp"
#include "game/scenes/playground_kit.hpp"
#include "game/scenes/playground_stations.hpp"

namespace scenes::playground {

namespace {

using engine::Color;
using engine::GameObject;
using engine::makeMaterial;
using engine::PrimitiveType;
using engine::Vec2;
using engine::Vec3;
using engine::ui::ElementDef;

constexpr Color kDaySky{0.62f, 0.78f, 0.96f, 1};

// Adds the Rigidbody with the settings the stations vary, and returns it so callers can set drag
// or hand it to a controller.
engine::Rigidbody& body(GameObject& object, float mass, bool gravity, engine::RigidbodyConstraints constraints) {
  auto& rb = object.addComponent<engine::Rigidbody>();
  rb.setMass(mass);
  rb.setUseGravity(gravity);
  rb.setConstraints(constraints);
  return rb;
}

// Formats one component of the velocity, with axis 0, 1 or 2 for x, y or z. The sign is always
// printed, so 3.24 gives "+3.2 m/s", and a body that is gone gives an empty text. snprintf cuts
// the text to the buffer instead of writing past it.
std::string speedText(const game::Ref<engine::Rigidbody>& rb, int axis) {
  if (!rb) return "";
  const float v = rb->velocity()[axis];
  char text[32];
  std::snprintf(text, sizeof text, "%+.1f m/s", static_cast<double>(v));
  return text;
}

// Puts two bodies in one side view so the same finger input can be compared on both: a glider that
// can only move up and down, and a cart that runs between bumpers. The meter comes last, since its
// slider and readout need the glider's body.
void buildGlider(GameObject& world, GameObject& ui) {
  engine::Engine& engine = world.engine();
  using C = engine::RigidbodyConstraints;
  // Seen from the side: forward (+z) runs to the right of the screen. A tall screen gets a shorter track.
  const bool tall = portrait(engine);
  const float trackEnd = tall ? 8.5f : 11.5f;
  if (tall) {
    // The tall layout asks for at least 52 degrees across, so the track fits a narrow screen; the
    // wide one passes 0 and sets no such minimum. Both cameras stand on the +x side, which puts +z
    // on the right.
    stationCamera(world, "GliderCamera", {22, 5.2f, 1.0f}, {0, 5.2f, 1.0f}, 42, 52, kDaySky);
  } else {
    stationCamera(world, "GliderCamera", {25, 4.6f, 3.6f}, {0, 4.3f, 3.6f}, 42, 0, kDaySky);
  }
  auto floorLook = makeMaterial("Grass", {0.42f, 0.72f, 0.45f, 1});
  auto beamLook = makeMaterial("Beam", {0.35f, 0.42f, 0.6f, 1});
  block(world, "Floor", floorLook, {0, -0.5f, 2}, {6, 1, 44});
  // Clouds far behind, so the climb reads against something.
  auto cloud = makeMaterial("Cloud", {1, 1, 1, 1});
  // At x = -30 the clouds are on the far side of the track from the camera.
  const Vec3 clouds[] = {{-30, 9, -12}, {-30, 4, 6}, {-30, 11, 16}, {-30, 6.5f, 28}};
  for (Vec3 at : clouds) part(world, "Cloud", PrimitiveType::Sphere, cloud, at, {3, 2.2f, 7});
  // Sits right over the glider, at the same z, with its underside at 10.25 - 0.25 = 10. The glider
  // has no gravity to bring it down, so this is what ends its climb.
  block(world, "Ceiling", beamLook, {0, 10.25f, tall ? -4.5f : -6.0f}, {4, 0.5f, 5});

  // The glider: lifted by one finger, turned by its climb and the tilt.
  GameObject& glider = world.engine().createObject("Glider", &world);
  glider.transform().setLocalPosition({0, 1, tall ? -4.5f : -6.0f});
  // Only vertical movement is left free, so the glider stays in its column under the ceiling, and
  // collisions cannot turn it. dynamicPlayer, added below, does the turning.
  auto& gliderBody = body(glider, 4, false, C::FreezePositionX | C::FreezePositionZ | C::FreezeRotation);
  gliderBody.setDrag(0.6f);
  glider.addComponent<engine::BoxCollider>().setSize({1.2f, 0.7f, 2.6f});
  auto orange = makeMaterial("GliderBody", {1.0f, 0.55f, 0.2f, 1});
  auto white = makeMaterial("GliderWing", {0.97f, 0.97f, 1.0f, 1});
  part(glider, "Fuselage", PrimitiveType::Capsule, orange, {0, 0, 0}, {0.6f, 1.25f, 0.6f}, {90, 0, 0});
  part(glider, "Wing", PrimitiveType::Cube, white, {0, 0.05f, 0.1f}, {3.6f, 0.08f, 0.8f});
  part(glider, "Fin", PrimitiveType::Cube, orange, {0, 0.4f, -1.05f}, {0.08f, 0.7f, 0.5f});
  part(glider, "Tailplane", PrimitiveType::Cube, white, {0, 0.12f, -1.1f}, {1.4f, 0.06f, 0.4f});
  glider.addComponent<game::modeMove>();
  auto& turn = glider.addComponent<game::dynamicPlayer>();
  turn.rb = gliderBody;
  turn.dynamicSpeed = 0.12f;

  // The cart between two bumpers: one finger pushes it forward, two push it back.
  auto bumperLook = makeMaterial("Bumper", {0.9f, 0.3f, 0.3f, 1});
  block(world, "BumperBack", bumperLook, {0, 0.6f, -0.5f}, {2, 1.2f, 0.6f});
  // The near faces of the bumpers are at z = -0.2 and trackEnd - 0.3. With a cart 2 units long,
  // its centre can run from 0.8 to 10.2 on a wide screen or to 7.2 on a tall one.
  block(world, "BumperFront", bumperLook, {0, 0.6f, trackEnd}, {2, 1.2f, 0.6f});
  GameObject& cart = world.engine().createObject("Cart", &world);
  cart.transform().setLocalPosition({0, 0.55f, 3});
  // Height stays free so gravity can settle the cart: its box is 1 high and starts centred at
  // 0.55, a small 0.05 drop above the floor.
  auto& cartBody = body(cart, 3, true, C::FreezePositionX | C::FreezeRotation);
  cartBody.setDrag(0.5f);
  cart.addComponent<engine::BoxCollider>().setSize({1.4f, 1, 2});
  auto blue = makeMaterial("Cart", {0.25f, 0.5f, 0.95f, 1});
  auto dark = makeMaterial("Wheel", {0.15f, 0.15f, 0.18f, 1});
  part(cart, "Tub", PrimitiveType::Cube, blue, {0, 0.05f, 0}, {1.4f, 0.7f, 2});
  // Wheels are made only at x = 0.75, the side facing the camera. The turn of 90 degrees about z
  // lays the cylinder's axis across the cart like an axle.
  for (float z : {-0.65f, 0.65f}) {
    part(cart, "Wheel", PrimitiveType::Cylinder, dark, {0.75f, -0.4f, z}, {0.5f, 0.06f, 0.5f}, {0, 0, 90});
  }
  cart.addComponent<game::test>().rb = cartBody;

  pinnedLabel(ui, "GliderLabel", "Glider", glider, {0, 1.6f, 0}, 110);
  pinnedLabel(ui, "CartLabel", "Cart", cart, {0, 1.5f, 0}, 90);

  // The glider's vertical speed, as a bar and a number: beside the station on a wide screen, above it on a tall one.
  // (`ui` spans the room between the tabs and the card.) A wide screen too short for the upright meter (a large
  // text size) lays it on its side: the caption and number above a level bar, climbing to the right.
  const float room = ui.getComponent<engine::ui::RectTransform>()->size().y;
  // The upright meter is 300 high and needs the 8-unit margin fitInStation keeps at both ends, 316
  // in all. A room of 310 therefore lays it on its side, while 316 keeps it upright at full scale.
  const bool level = !tall && room < 300 + 16;
  const ElementDef barArea = tall    ? ElementDef::at("SpeedMeter", {-56, -136}, {88, 240}, {1, 1})
                             : level ? ElementDef::at("SpeedMeter", {-132, 0}, {240, 92}, {1, 0.5f})
                                     : ElementDef::at("SpeedMeter", {-56, 0}, {88, 300}, {1, 0.5f});
  const float barLength = tall ? 150.0f : 200.0f;
  auto* system = engine.findService<engine::ui::UiSystem>();
  GameObject& meter = engine::ui::addImage(ui, barArea, kCard, system ? system->panelSprite() : nullptr).gameObject();
  // Holding a mouse button is what drives this station, so the meter must not take presses that
  // land on it.
  meter.getComponent<engine::ui::Image>()->raycastTarget = false;
  const float meterScale = fitInStation(meter, ui);
  // Above the station, its top kept a little under the tabs however much it shrank.
  if (tall) meter.getComponent<engine::ui::RectTransform>()->setAnchoredPosition({-56, -16 - 120 * meterScale});
  // How far the caption and readout sit from the centre, 22 units in from each end: 98 for the
  // tall meter and 128 for the upright wide one. The level layout uses fixed places instead.
  const float edge = barArea.sizeDelta.y / 2 - 22;
  const ElementDef captionAt =
      level ? ElementDef::at("Caption", {-60, 22}, {100, 30}) : ElementDef::at("Caption", {0, edge}, {90, 30});
  const ElementDef barAt = level ? ElementDef::at("VerticalSpeed", {0, -18}, {barLength, 26})
                                 : ElementDef::at("VerticalSpeed", {0, 0}, {26, barLength});
  const ElementDef readoutAt = level ? ElementDef::at("SpeedReadout", {60, 22}, {100, 30})
                                     : ElementDef::at("SpeedReadout", {0, -edge}, {90, 30});
  engine::ui::addText(meter, captionAt, "Climb", 16, kWhite);
  // The range is even about 0, so a glider at rest shows a half-filled bar, and rising and falling
  // move it in opposite directions.
  auto& bar =
      engine::ui::addSlider(meter, barAt, -12, 12, 0,
                            level ? engine::ui::SlideDirection::LeftToRight : engine::ui::SlideDirection::BottomToTop);
  // The bar only displays the speed; left interactable, it could be dragged away from the value it
  // shows.
  bar.interactable = false;
  auto& readout = engine::ui::addText(meter, readoutAt, "", 15, kWhite);
  // Axis 1 is y, the glider's only free direction. The Ref is captured by value because the label
  // goes on calling this after the builder has returned.
  readout.gameObject().addComponent<game::LiveLabel>().text = [rb = game::Ref<engine::Rigidbody>(gliderBody)] {
    return speedText(rb, 1);
  };
  auto& showSpeed = glider.addComponent<game::flyingBar>();
  showSpeed.rb = gliderBody;
  showSpeed.slider = bar;
}

// One table of corners drives the pads, the targets of the buttons component and the on-screen
// buttons. The block is built between them, since the button actions need its component and that
// component needs the marks.
void buildBoard(GameObject& world, GameObject& ui) {
  engine::Engine& engine = world.engine();
  using C = engine::RigidbodyConstraints;
  const bool tall = portrait(engine);
  // On a wide screen the buttons stand to the right of the board, on a tall one beneath it.
  if (tall) {
    stationCamera(world, "BoardCamera", {0, 4.5f, -22}, {0, 3.2f, 0}, 40, 42, kDaySky);
  } else {
    // Camera and target are both moved 3.6 to the right, so the view stays square to the board
    // while the board shifts left and leaves room for the buttons.
    stationCamera(world, "BoardCamera", {3.6f, 4.6f, -22}, {3.6f, 4.1f, 0}, 40, 0, kDaySky);
  }
  auto boardLook = makeMaterial("Board", {0.2f, 0.27f, 0.45f, 1});
  auto frameLook = makeMaterial("Frame", {0.85f, 0.88f, 0.95f, 1});
  auto padLook = makeMaterial("Pad", {1.0f, 0.78f, 0.25f, 1}, {0.35f, 0.22f, 0.0f, 1});
  part(world, "Board", PrimitiveType::Cube, boardLook, {0, 4.5f, 1.2f}, {14.5f, 9.5f, 0.4f});
  block(world, "Floor", frameLook, {0, -0.25f, 0}, {15, 0.5f, 3});
  block(world, "LeftWall", frameLook, {-7.25f, 4.5f, 0}, {0.5f, 9.5f, 3});
  block(world, "RightWall", frameLook, {7.25f, 4.5f, 0}, {0.5f, 9.5f, 3});
  // The shelf's top is at 5.35 + 0.15 = 5.5. The upper corners are at y = 6.2 and the block is 1.2
  // high, so it arrives with its underside at 5.6, just clear of the shelf; the lower corners
  // clear the floor by the same 0.1.
  block(world, "LeftShelf", frameLook, {-4.5f, 5.35f, 0}, {3.4f, 0.3f, 3});
  block(world, "RightShelf", frameLook, {4.5f, 5.35f, 0}, {3.4f, 0.3f, 3});

  // The four corners the buttons jump to, each marked by a glowing pad.
  struct Corner {
    const char* name;
    const char* label;
    Vec3 at;
    void (game::buttons::*jump)();
  };
  const Corner corners[] = {{"RightUp", "Right up", {4.5f, 6.2f, 0}, &game::buttons::rightu},
                            {"LeftUp", "Left up", {-4.5f, 6.2f, 0}, &game::buttons::leftu},
                            {"RightDown", "Right down", {4.5f, 0.7f, 0}, &game::buttons::rightd},
                            {"LeftDown", "Left down", {-4.5f, 0.7f, 0}, &game::buttons::leftd}};
  GameObject* marks[4];
  for (int i = 0; i < 4; ++i) {
    GameObject& mark = engine.createObject(std::string(corners[i].name) + "Mark", &world);
    mark.transform().setLocalPosition(corners[i].at);
    // Lowered by 0.66 from the corner's centre, which puts the pad 0.04 above the shelf or floor,
    // under the block that lands there.
    part(mark, "Pad", PrimitiveType::Cylinder, padLook, {0, -0.66f, 0}, {1.6f, 0.02f, 1.6f});
    marks[i] = &mark;
  }

  GameObject& hopper = engine.createObject("Block", &world);
  // Index 3 is the lower left corner. Tilting only pushes to the right, so starting on the left
  // gives the push somewhere to go.
  hopper.transform().setLocalPosition(corners[3].at);
  // Freezing z keeps the block over the shelves, in the plane of the marks; freezing rotation
  // keeps it upright when it lands or hits a wall.
  auto& blockBody = body(hopper, 1, true, C::FreezePositionZ | C::FreezeRotation);
  hopper.addComponent<engine::BoxCollider>().setSize(Vec3(1.2f));
  part(hopper, "Cube", PrimitiveType::Cube, makeMaterial("Block", {0.3f, 0.85f, 0.55f, 1}), {0, 0, 0}, Vec3(1.2f));
  auto& jumps = hopper.addComponent<game::buttons>();
  jumps.ru = *marks[0];
  jumps.lu = *marks[1];
  jumps.rd = *marks[2];
  jumps.ld = *marks[3];
  jumps.player = hopper;
  auto& push = hopper.addComponent<game::leftRight>();
  push.rb = blockBody;
  push.speed = 6;

  // The four buttons, in the corners' arrangement.
  const Vec2 origin = tall ? Vec2(0, 88) : Vec2(-150, 0);
  const Vec2 anchor = tall ? Vec2(0.5f, 0) : Vec2(1, 0.5f);
  GameObject& pad = engine::ui::addElement(ui, ElementDef::at("JumpButtons", origin, {260, 130}, anchor)).gameObject();
  // Scaling the parent shrinks the four buttons together, so their spacing below can stay in
  // unscaled units.
  fitInStation(pad, ui);
  // Offsets from the pad's centre, in the order of the corners. Buttons of 124 by 56 at these
  // spots leave gaps of 8 across and 12 down, and together take up 256 by 124 of the 260 by 130
  // pad.
  const Vec2 spots[] = {{66, 34}, {-66, 34}, {66, -34}, {-66, -34}};
  for (int i = 0; i < 4; ++i) {
    engine::ui::Button& button =
        engine::ui::addButton(pad, ElementDef::at(std::string(corners[i].name) + "Button", spots[i], {124, 56}),
                              corners[i].label, controlLook(19));
    // Ties the button to the member function in its row, called on this block's own component.
    button.onClick.add(engine::bindAction(jumps, corners[i].jump));
  }
}

// Lays a chequered field, which makes the rover's movement readable, and puts a rover on it that
// has neither a Rigidbody nor a collider.
void buildRover(GameObject& world, GameObject& ui) {
  engine::Engine& engine = world.engine();
  // A field big enough for a rover that moves a unit a frame, seen from high above.
  stationCamera(world, "RoverCamera", {0, 200, -170}, {0, 0, -8}, 50, 66, Color{0.5f, 0.7f, 0.55f, 1});
  constexpr int kTiles = 7;
  constexpr float kTile = 32;
  auto light = makeMaterial("FieldLight", {0.5f, 0.78f, 0.45f, 1});
  auto dark = makeMaterial("FieldDark", {0.42f, 0.68f, 0.38f, 1});
  for (int i = 0; i < kTiles; ++i) {
    for (int j = 0; j < kTiles; ++j) {
      // Centres the grid on the origin: i from 0 to 6 gives -96 to 96, so with half a tile of 16
      // the field ends at 112 on each side. Dividing by 2.0f would keep an even number of tiles
      // centred too.
      const float x = (static_cast<float>(i) - (kTiles - 1) / 2.0f) * kTile;
      const float z = (static_cast<float>(j) - (kTiles - 1) / 2.0f) * kTile;
      // Neighbours differ by one in i + j, so light and dark alternate both ways. The 2-unit
      // thickness centred at -1 puts the surface at y = 0.
      part(world, "Tile", PrimitiveType::Cube, (i + j) % 2 ? light : dark, {x, -1, z}, {kTile, 2, kTile});
    }
  }
  GameObject& rover = engine.createObject("Rover", &world);
  rover.transform().setLocalPosition({0, 3.2f, 0});
  auto red = makeMaterial("RoverBody", {0.95f, 0.3f, 0.25f, 1});
  auto glass = makeMaterial("RoverCabin", {0.75f, 0.9f, 1.0f, 1});
  auto tyre = makeMaterial("RoverTyre", {0.12f, 0.12f, 0.14f, 1});
  part(rover, "Chassis", PrimitiveType::Cube, red, {0, 0, 0}, {11, 3.2f, 16});
  part(rover, "Cabin", PrimitiveType::Cube, glass, {0, 2.7f, -1.5f}, {8, 2.6f, 7});
  for (float x : {-6.0f, 6.0f}) {
    for (float z : {-5.5f, 5.5f}) {
      part(rover, "Wheel", PrimitiveType::Cylinder, tyre, {x, -1.1f, z}, {4, 0.7f, 4}, {0, 0, 90});
    }
  }
  rover.addComponent<game::moving>();
  rover.addComponent<game::mainMovement>();
  // With no physics on the rover, this box is what keeps it on the field.
  auto& keep = rover.addComponent<game::KeepInBox>();
  // 32 * 7 / 2 - 8 = 104. The 8 is half of the chassis's length of 16, so a rover facing along z
  // stops with its end on the field's edge at 112.
  const float edge = kTile * kTiles / 2 - 8;
  // The same y in min and max pins the height to the 3.2 it starts at.
  keep.min = {-edge, 3.2f, -edge};
  keep.max = {edge, 3.2f, edge};
  pinnedLabel(ui, "RoverLabel", "Rover", rover, {0, 4, 16}, 96);
}

}  // namespace

// The glider's card describes input handled by modeMove, dynamicPlayer and test, so a change to
// which of them the builder adds calls for a new text here. The builder is passed on without being
// run.
game::PlaygroundStation gliderStation() {
  return {"Glider",
          "Hold the left mouse button (one finger): the glider climbs and the cart rolls right. Hold both buttons "
          "(two fingers): the glider does nothing and the cart rolls back. \u2190 \u2192 turn the glider.",
          buildGlider};
}

game::PlaygroundStation boardStation() {
  return {"Board",
          "The buttons jump the block to a corner. Tilt right (\u2192 or D) to push it right: tilting left does "
          "nothing, so jump it back.",
          buildBoard};
}

game::PlaygroundStation roverStation() {
  return {"Rover",
          "Arrow keys or W A S D drive the rover on the Horizontal and Vertical axes: one unit a frame at full "
          "speed, so it goes as fast as the frame rate.",
          buildRover};
}

}  // namespace scenes::playground
