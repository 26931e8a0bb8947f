#include "game/scenes/playground.hpp"

#include <algorithm>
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
#include "game/scenes/ui_size.hpp"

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

// Where the chrome goes on a canvas of `room` units (the window at the player's text size). A wide screen has one
// row along the top (menu, tabs, reset) and the card across the bottom; a tall one has the title between menu and
// reset, the tabs in rows beneath, and a taller card. A larger text size leaves fewer units across, so the tabs
// wrap into more rows (or narrow, while their names fit) and the card grows for the hint's longer wrap.
struct Chrome {
  int perRow = 6;
  Vec2 tabSize{118, 42};
  float pitch = 126;
  float firstRowY = -31;
  float topBar = 62;
  float cardHeight = 104;
  float cardGap = 10;  // under the card
};

Chrome chromeFor(bool tall, Vec2 room, float zoom) {
  constexpr int kTabs = 6;
  constexpr float kRowPitch = 50;
  constexpr float kNarrowestTab = 104;  // "Colours" still fits, with a margin
  Chrome c;
  const Vec2 natural = tall ? Vec2(164, 42) : Vec2(118, 42);
  const float naturalPitch = tall ? 172.0f : 126.0f;
  // A tall screen's tabs take its width; a wide one's share the top row with menu and reset.
  const float across = tall ? room.x - 16 : room.x - 2 * (8 + 84 + 8);
  c.perRow = 1;
  for (int perRow : {tall ? 3 : 6, 3, 2}) {
    if (static_cast<float>(perRow) * (kNarrowestTab + 8) <= across) {
      c.perRow = perRow;
      break;
    }
  }
  c.pitch = std::min(naturalPitch, across / static_cast<float>(c.perRow));
  c.tabSize = {std::min(natural.x, c.pitch - 8), natural.y};
  const int rows = (kTabs + c.perRow - 1) / c.perRow;
  c.firstRowY = tall ? -88.0f : -31.0f;
  c.topBar =
      tall ? 164.0f + kRowPitch * static_cast<float>(rows - 2) : 62.0f + kRowPitch * static_cast<float>(rows - 1);
  // The hint wraps into more lines as the card narrows in canvas units.
  const float grow = std::max(0.0f, zoom - 1.0f) * 2;  // 0 at 100 %, 1 at 150 %
  c.cardHeight = tall ? 152 + 20 * grow : 104 + 26 * grow;
  c.cardGap = tall ? 12.0f : 10.0f;
  return c;
}

}  // namespace

void buildPlayground(engine::Engine& engine) {
  GameObject& sun = engine.createObject("Sun");
  sun.transform().setEulerAngles({50, -35, 0});
  sun.addComponent<engine::Light>();

  const bool tall = portrait(engine);
  auto* system = engine.findService<engine::ui::UiSystem>();
  const engine::SpriteRef panel = system ? system->panelSprite() : nullptr;
  GameObject& canvas = addSizedCanvas(engine, "Canvas");
  const auto* fitted = canvas.getComponent<engine::ui::Canvas>();
  const Chrome chrome = chromeFor(tall, fitted->size(), fitted->zoom);
  // The station's own labels and controls, beneath the chrome, in the room between the top bar and the card.
  const float below = chrome.cardGap + chrome.cardHeight;
  GameObject& stationUi = engine::ui::addElement(canvas, ElementDef{"Stations",
                                                                    {0, 0},
                                                                    {1, 1},
                                                                    {0.5f, 0.5f},
                                                                    {0, (below - chrome.topBar) / 2},
                                                                    {0, -(below + chrome.topBar)}})
                              .gameObject();

  engine::ui::addImage(canvas, ElementDef{"TopBar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, chrome.topBar}},
                       Color{0.06f, 0.08f, 0.15f, 0.72f})
      .raycastTarget = false;
  engine::ui::Button& back = engine::ui::addButton(canvas, ElementDef::at("BackButton", {50, -31}, {84, 44}, {0, 1}),
                                                   "Menu", chromeLook(Color{0.3f, 0.36f, 0.55f, 1}, 18));
  auto& toMenu = back.gameObject().addComponent<game::sceneChanger>();
  toMenu.sceneToName = "startMenu";
  back.onClick.add(engine::bindAction(toMenu, &game::sceneChanger::Go));
  engine::ui::Button& reset = engine::ui::addButton(canvas, ElementDef::at("ResetButton", {-50, -31}, {84, 44}, {1, 1}),
                                                    "Reset", chromeLook(Color{0.85f, 0.4f, 0.3f, 1}, 18));
  if (tall) {
    auto& heading = engine::ui::addText(
        canvas, ElementDef::at("Title", {0, -31}, {std::min(260.0f, fitted->size().x - 200), 44}, {0.5f, 1}),
        "Playground", 26, kWhite);
    heading.bold = true;
  }

  // What to try at the station shown, and the newest line of the log.
  const ElementDef cardDef{
      "HintCard", {0, 0}, {1, 0}, {0.5f, 0}, {0, chrome.cardGap}, {tall ? -24.0f : -20.0f, chrome.cardHeight}};
  engine::ui::Image& card = engine::ui::addImage(canvas, cardDef, kCard, panel);
  card.raycastTarget = false;
  auto& stationTitle =
      engine::ui::addText(card.gameObject(), ElementDef{"StationTitle", {0, 1}, {1, 1}, {0.5f, 1}, {0, -8}, {-32, 26}},
                          "", 20, kAccent, engine::TextAlign::MiddleLeft);
  stationTitle.bold = true;
  auto& stationHint =
      engine::ui::addText(card.gameObject(), ElementDef{"StationHint", {0, 0}, {1, 1}, {0, 1}, {16, -36}, {-72, -58}},
                          "", 15, kWhite, engine::TextAlign::UpperLeft);
  const ElementDef logDef = tall ? ElementDef{"LogLine", {0, 0}, {1, 0}, {0.5f, 0}, {0, 8}, {-32, 18}}
                                 : ElementDef{"LogLine", {0.5f, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {-24, 22}};
  auto& logLine = engine::ui::addText(card.gameObject(), logDef, "", 13, Color{0.65f, 0.75f, 0.95f, 1},
                                      tall ? engine::TextAlign::MiddleLeft : engine::TextAlign::MiddleRight);
  auto& tail = logLine.gameObject().addComponent<game::LogTail>();
  tail.prefix = "log: ";

  // The tabs, one per station.
  GameObject& control = engine.createObject("Playground");
  auto& stations = control.addComponent<game::PlaygroundStations>();
  stations.stations = {gliderStation(), boardStation(),   roverStation(),
                       turboStation(),  coloursStation(), hookStation()};
  stations.title = stationTitle;
  stations.hint = stationHint;
  stations.uiParent = stationUi;
  const int perRow = chrome.perRow;
  const Vec2 tabSize = chrome.tabSize;
  const float pitch = chrome.pitch;
  const float firstRowY = chrome.firstRowY;
  for (int i = 0; i < static_cast<int>(stations.stations.size()); ++i) {
    const int row = i / perRow, column = i % perRow;
    const Vec2 at{(static_cast<float>(column) - (perRow - 1) / 2.0f) * pitch,
                  firstRowY - 50.0f * static_cast<float>(row)};
    const std::string& name = stations.stations[static_cast<size_t>(i)].name;
    engine::ui::Button& tab = engine::ui::addButton(canvas, ElementDef::at(name + "Tab", at, tabSize, {0.5f, 1}), name,
                                                    chromeLook(kWhite, 18));
    stations.tabs.push_back(tab);
    tab.onClick.add(engine::bindAction(stations, &game::PlaygroundStations::show, i));
  }
  reset.onClick.add(engine::bindAction(stations, &game::PlaygroundStations::Reset));
  stations.show(0);
}

}  // namespace scenes
