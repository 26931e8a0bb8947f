/*
 * Builds the playground's frame and connects it to the component that switches stations. Whether
 * the screen counts as tall is asked once, at the start, and that answer picks every size and
 * position that differs between the two layouts. The texts, the parent for station controls and
 * the tabs are created first and handed to PlaygroundStations, and only then is the first station
 * shown. From there on clicks drive it: a tab calls show with its own index, Reset calls the
 * component's Reset, and the menu button goes through a sceneChanger.
 */
#include "game/scenes/playground.hpp"

#include <string>

#include "game/menus/sceneChanger.hpp"
#include "engine/action.hpp"
#include "engine/engine.hpp"
#include "engine/light.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/ui_builder.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/kit/LogTail.hpp"
#include "game/kit/PlaygroundStations.hpp"
#include "game/scenes/playground_kit.hpp"
#include "game/scenes/playground_stations.hpp"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::ui::ElementDef;
using namespace playground;

engine::ui::ButtonLook chromeLook(Color color, float fontSize = 20) {
  engine::ui::ButtonLook look;
  look.color = color;
  look.fontSize = fontSize;
  return look;
}

}  // namespace

void buildPlayground(engine::Engine& engine) {
  GameObject& sun = engine.createObject("Sun");
  sun.transform().setEulerAngles({50, -35, 0});
  sun.addComponent<engine::Light>();

  // A wide screen has one row along the top (menu, tabs, reset) and the card across the bottom; a tall one has
  // the title between menu and reset, the tabs in two rows beneath, and a taller card.
  const bool tall = portrait(engine);
  auto* system = engine.findService<engine::ui::UiSystem>();
  const engine::SpriteRef panel = system ? system->panelSprite() : nullptr;
  GameObject& canvas = engine::ui::addCanvas(engine, "Canvas");
  // The station's own labels and controls, beneath the chrome.
  GameObject& stationUi = engine::ui::addElement(canvas, ElementDef::fill("Stations")).gameObject();

  // Anchored to both top corners, so it spans any width. The tall height of 164 covers the second
  // row of tabs, whose lower edge is at 138 + 21 = 159; the wide height of 62 is twice the 31 at
  // which its single row is centred.
  engine::ui::addImage(canvas, ElementDef{"TopBar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, tall ? 164.0f : 62.0f}},
                       Color{0.06f, 0.08f, 0.15f, 0.72f})
      .raycastTarget = false;
  // Centred 50 from the left edge and 84 wide, which leaves a margin of 8; the reset button
  // mirrors it from the right corner.
  engine::ui::Button& back = engine::ui::addButton(canvas, ElementDef::at("BackButton", {50, -31}, {84, 44}, {0, 1}),
                                                   "Menu", chromeLook(Color{0.3f, 0.36f, 0.55f, 1}, 18));
  auto& toMenu = back.gameObject().addComponent<game::sceneChanger>();
  // Go is bound without an argument, so its destination is stored on the component.
  toMenu.sceneToName = "startMenu";
  back.onClick.add(engine::bindAction(toMenu, &game::sceneChanger::Go));
  engine::ui::Button& reset = engine::ui::addButton(canvas, ElementDef::at("ResetButton", {-50, -31}, {84, 44}, {1, 1}),
                                                    "Reset", chromeLook(Color{0.85f, 0.4f, 0.3f, 1}, 18));
  if (tall) {
    auto& heading =
        engine::ui::addText(canvas, ElementDef::at("Title", {0, -31}, {260, 44}, {0.5f, 1}), "Playground", 26, kWhite);
    heading.bold = true;
  }

  // What to try at the station shown, and the newest line of the log.
  const ElementDef cardDef = tall ? ElementDef{"HintCard", {0, 0}, {1, 0}, {0.5f, 0}, {0, 12}, {-24, 152}}
                                  : ElementDef{"HintCard", {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {-20, 104}};
  engine::ui::Image& card = engine::ui::addImage(canvas, cardDef, kCard, panel);
  card.raycastTarget = false;
  auto& stationTitle =
      engine::ui::addText(card.gameObject(), ElementDef{"StationTitle", {0, 1}, {1, 1}, {0.5f, 1}, {0, -8}, {-32, 26}},
                          "", 20, kAccent, engine::TextAlign::MiddleLeft);
  stationTitle.bold = true;
  auto& stationHint =
      engine::ui::addText(card.gameObject(), ElementDef{"StationHint", {0, 0}, {1, 1}, {0, 1}, {16, -36}, {-72, -58}},
                          "", 15, kWhite, engine::TextAlign::UpperLeft);
  // A tall card has room for the log along its bottom edge. A wide one puts it in the right half
  // of the title's row, aligned right so that it keeps away from the title.
  const ElementDef logDef = tall ? ElementDef{"LogLine", {0, 0}, {1, 0}, {0.5f, 0}, {0, 8}, {-32, 18}}
                                 : ElementDef{"LogLine", {0.5f, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {-24, 22}};
  auto& logLine = engine::ui::addText(card.gameObject(), logDef, "", 13, Color{0.65f, 0.75f, 0.95f, 1},
                                      tall ? engine::TextAlign::MiddleLeft : engine::TextAlign::MiddleRight);
  auto& tail = logLine.gameObject().addComponent<game::LogTail>();
  tail.prefix = "log: ";

  // The tabs, one per station.
  GameObject& control = engine.createObject("Playground");
  auto& stations = control.addComponent<game::PlaygroundStations>();
  // The order here is the order of the tabs, and a station's position is the index passed to show.
  stations.stations = {gliderStation(), boardStation(),   roverStation(),
                       turboStation(),  coloursStation(), hookStation()};
  stations.title = stationTitle;
  stations.hint = stationHint;
  stations.uiParent = stationUi;
  const int perRow = tall ? 3 : 6;
  const Vec2 tabSize = tall ? Vec2(164, 42) : Vec2(118, 42);
  // The distance between tab centres, 8 more than a tab's width in either layout.
  const float pitch = tall ? 172.0f : 126.0f;
  const float firstRowY = tall ? -88.0f : -31.0f;
  for (int i = 0; i < static_cast<int>(stations.stations.size()); ++i) {
    const int row = i / perRow, column = i % perRow;
    // Centres each row on the screen's middle: three columns fall at -172, 0 and 172, six run from
    // -315 to 315 in steps of 126. In the tall layout the fourth tab (i = 3) opens the second row
    // at -88 - 50 = -138.
    const Vec2 at{(static_cast<float>(column) - (perRow - 1) / 2.0f) * pitch,
                  firstRowY - 50.0f * static_cast<float>(row)};
    const std::string& name = stations.stations[static_cast<size_t>(i)].name;
    engine::ui::Button& tab = engine::ui::addButton(canvas, ElementDef::at(name + "Tab", at, tabSize, {0.5f, 1}), name,
                                                    chromeLook(kWhite, 18));
    // Added in the same order as the stations, so one index serves both lists.
    stations.tabs.push_back(tab);
    tab.onClick.add(engine::bindAction(stations, &game::PlaygroundStations::show, i));
  }
  // Connected only here because the button is made before the stations component exists.
  reset.onClick.add(engine::bindAction(stations, &game::PlaygroundStations::Reset));
  // Has to come last: it relies on the title, hint, parent and tabs set above.
  stations.show(0);
}

}  // namespace scenes
