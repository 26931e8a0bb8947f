#include "game/scenes/start_menu_panels.hpp"

#include <algorithm>
#include <optional>
#include <string>

#include "game/assets/sprite_library.hpp"
#include "engine/animation_clip.hpp"
#include "engine/animator.hpp"
#include "engine/engine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/ui_builder.hpp"
#include "game/kit/SwitchLook.hpp"
#include "game/scenes/menu_kit.hpp"
#include "game/vocab/animator_params.hpp"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using engine::ui::ElementDef;
using namespace menu;

constexpr float kSink = 8.0f;  // how far a phone button sinks while pressed, its shadow's depth

// A button shaped like a phone held one way, with its screen and its name on
// it, and its two marks.
engine::ui::Button& addPhoneButton(GameObject& card, const std::string& name, Vec2 at, Vec2 size, const char* label,
                                   Color color, GameObject*& up, GameObject*& down) {
  engine::ui::Button& button = addRaisedButton(card, ElementDef::at(name, at, size), label, color, 24);
  // addRaisedButton has to supply the Shadow, since the pointer is used unchecked. The offset
  // equals the sink, so a button moved to its lower mark lands where its shadow was.
  button.getComponent<engine::ui::Shadow>()->effectDistance = Vec2(0, -kSink);
  // The margins depend on how the phone is held: 150 by 230 gets a 106 by 138 screen, 220 by 160
  // gets 136 by 90. With the screen raised by 16, that leaves 62 and 51 units below it for the
  // name, which is 44 high.
  const Vec2 screen = size.x < size.y ? Vec2(size.x - 44, size.y - 92) : Vec2(size.x - 84, size.y - 70);
  auto& glass = engine::ui::addImage(button.gameObject(), ElementDef::at("Screen", {0, 16}, screen),
                                     Color{0.85f, 0.93f, 1.0f, 1}, assets::librarySprite(card.engine(), "panel"));
  glass.raycastTarget = false;
  auto& wing = engine::ui::addImage(glass.gameObject(), ElementDef::at("Flyer", {0, 0}, {40, 40}), kGold,
                                    assets::librarySprite(card.engine(), "star"));
  wing.raycastTarget = false;
  // The name along the bottom edge, under the screen.
  auto* text = button.gameObject().getComponentInChildren<engine::ui::Text>();
  auto* textRect = text->gameObject().getComponent<engine::ui::RectTransform>();
  // Anchoring to both bottom corners ties the name's width to the button's: 150 - 8 = 142 for
  // portrait, 220 - 8 = 212 for landscape.
  textRect->setAnchors({0, 0}, {1, 0});
  textRect->setSizeDelta({-8, 44});
  textRect->setAnchoredPosition({0, 26});
  // Both marks are children of the card, not of the button, so they stay put while the button
  // moves. For portrait at (-110, -15) the pressed mark sits at (-110, -23).
  up = &engine::ui::addElement(card, ElementDef::at(name + "Up", at, {1, 1})).gameObject();
  down = &engine::ui::addElement(card, ElementDef::at(name + "Down", at - Vec2(0, kSink), {1, 1})).gameObject();
  return button;
}

// Tints `button` green or grey with `setting`, as every switch of the menu does.
void lookLikeSwitch(engine::ui::Button& button, game::SwitchLook::Setting setting) {
  auto& look = button.gameObject().addComponent<game::SwitchLook>();
  look.setting = setting;
  look.face = button.getComponent<engine::ui::Image>();
}

// A label on the left and a switch on the right, in one row of the settings
// card.
engine::ui::Button& addSwitchRow(GameObject& card, const char* name, const char* label, float y, const char* initial,
                                 game::SwitchLook::Setting setting, engine::ui::Text*& state,
                                 float cardWidth = 460) {
  // The label from 40 in from the card's left edge; the switch 40 in from its right (a narrow card: 20).
  const float inset = cardWidth < 400 ? 20.0f : 40.0f;
  const float left = -cardWidth / 2 + inset, switchX = cardWidth / 2 - inset - 70;
  const float labelWidth = std::min(200.0f, switchX - 70 - 8 - left);
  addLabel(card, ElementDef::at(std::string(name) + "Name", {left + labelWidth / 2, y}, {labelWidth, 56}), label, 30,
           kInk, true, engine::TextAlign::MiddleLeft);
  engine::ui::Button& button =
      addRaisedButton(card, ElementDef::at(std::string(name) + "Button", {switchX, y}, {140, 60}), initial, kGreen, 26);
  state = button.gameObject().getComponentInChildren<engine::ui::Text>();
  lookLikeSwitch(button, setting);
  return button;
}

// A setting's name (and what it does, in small print under it) on the left, its
// button on the right: a switch for an on/off setting, a plain button otherwise.
engine::ui::Button& addSettingRow(GameObject& card, const char* name, const char* label, const char* hint, float y,
                                  engine::ui::Text*& state, std::optional<game::SwitchLook::Setting> switchOf) {
  addLabel(card, ElementDef::at(std::string(name) + "Name", {-62, y + 12}, {196, 40}), label, 24, kInk, true,
           engine::TextAlign::MiddleLeft);
  addLabel(card, ElementDef::at(std::string(name) + "Hint", {-62, y - 22}, {196, 30}), hint, 16, kMuted, false,
           engine::TextAlign::MiddleLeft);
  engine::ui::Button& button =
      addRaisedButton(card, ElementDef::at(std::string(name) + "Button", {104, y}, {108, 58}), "OFF", kGreen, 24);
  state = button.gameObject().getComponentInChildren<engine::ui::Text>();
  if (switchOf) {
    lookLikeSwitch(button, *switchOf);
  } else {
    button.getComponent<engine::ui::Image>()->color = kBlue;
  }
  return button;
}

// Narrow enough to keep its text at the largest size on an upright phone.
AccessibilityPanel addAccessibilityPanel(GameObject& parent, float canvasWidth) {
  AccessibilityPanel panel;
  // A canvas narrower than the card and its margins (a large text size on an upright phone) takes a card just as
  // narrow, which its rows still fit, rather than showing it smaller.
  const float width = std::min(360.0f, canvasWidth - 24);
  const Dialog dialog = addDialog(parent, "AccessibilityPanel", {width, 440}, "Accessibility", "CloseAccessibility");
  panel.root = dialog.root;
  panel.close = dialog.close;
  GameObject& card = *dialog.card;
  // A long word for the title: a little smaller, so that it stays clear of the
  // close button.
  card.getComponentInChildren<engine::ui::Text>()->fontSize = 30;
  panel.textSize = &addSettingRow(card, "TextSize", "Text size", "Text and buttons", 96, panel.sizeLabel,
                                  std::nullopt);
  panel.reduceMotion =
      &addSettingRow(card, "ReduceMotion", "Reduce motion", "No shaking or flashes", 2, panel.motionLabel,
                     game::SwitchLook::Setting::ReduceMotion);
  panel.leftHanded = &addSettingRow(card, "LeftHanded", "Left-handed", "Fly on the left", -92, panel.handLabel,
                                    game::SwitchLook::Setting::LeftHanded);
  addLabel(card, ElementDef::at("Hint", {0, -170}, {300, 30}), "Runs use these from their next start", 16, kMuted);
  panel.root->setActive(false);
  return panel;
}

// As large as the settings card (`cardSize`), which it covers. A narrower card (a large text size on an upright
// phone) moves the sensitivity's value beside a shorter slider, under its name, and wraps the note into two lines.
ControlsPanel addControlsPanel(GameObject& parent, Vec2 cardSize) {
  ControlsPanel panel;
  const float width = cardSize.x;
  const bool narrow = width < 460;
  // The rows with the note's second line need 520.
  const float height = std::max(cardSize.y, narrow ? 520.0f : 500.0f);
  const Dialog dialog = addDialog(parent, "ControlsPanel", {width, height}, "Controls", "CloseControls");
  panel.root = dialog.root;
  panel.close = dialog.close;
  GameObject& card = *dialog.card;
  const float left = -width / 2 + 20, across = width - 40;
  const float nameY = narrow ? 140.0f : 130.0f, sliderY = narrow ? 88.0f : 78.0f;
  const float below = narrow ? -10.0f : 0.0f;  // every row under the slider, for the note's second line
  if (narrow) {
    addLabel(card, ElementDef::at("SensitivityName", {0, nameY}, {across, 40}), "Tilt sensitivity", 28, kInk, true,
             engine::TextAlign::MiddleLeft);
  } else {
    addLabel(card, ElementDef::at("SensitivityName", {-60, nameY}, {260, 40}), "Tilt sensitivity", 28, kInk, true,
             engine::TextAlign::MiddleLeft);
  }
  const Vec2 valueAt = narrow ? Vec2(width / 2 - 20 - 45, sliderY) : Vec2(140, nameY);
  panel.sensitivityValue = &addLabel(card, ElementDef::at("SensitivityValue", valueAt, {narrow ? 90.0f : 100.0f, 40}),
                                     "100 %", 26, kBlue, true, engine::TextAlign::MiddleRight);
  const float sliderWidth = narrow ? across - 90 - 12 : 360.0f;
  const float sliderX = narrow ? left + sliderWidth / 2 : 0.0f;
  panel.sensitivity = &engine::ui::addSlider(
      card, ElementDef::at("SensitivitySlider", {sliderX, sliderY}, {sliderWidth, 44}), 50, 200, 100);
  panel.sensitivity->wholeNumbers = true;
  panel.invert = &addSwitchRow(card, "Invert", "Invert tilt", 2 + below, "OFF", game::SwitchLook::Setting::InvertTilt,
                               panel.invertLabel, width);
  const float buttonWidth = std::min(300.0f, across);
  panel.calibrate = &addRaisedButton(card, ElementDef::at("CalibrateButton", {0, -80 + below}, {buttonWidth, 64}),
                                     "Calibrate", kBlue, 28);
  // A mark at level, standing out above and below the meter's bar (which is drawn over it).
  engine::ui::addImage(card, ElementDef::at("TiltLevelMark", {0, -142 + below}, {4, 34}), kGold).raycastTarget =
      false;
  // The knob only: a fill from the left edge would read as an amount, not as a direction.
  panel.tiltMeter =
      &engine::ui::addSlider(card, ElementDef::at("TiltMeter", {0, -142 + below}, {buttonWidth, 26}), -1, 1, 0);
  panel.tiltMeter->interactable = false;
  panel.tiltMeter->gameObject().getComponent<engine::ui::Image>()->raycastTarget = false;
  if (auto* fill = panel.tiltMeter->fillRect.get()) fill->getComponent<engine::ui::Image>()->color.a = 0;
  const ElementDef noteAt = narrow ? ElementDef::at("CalibrationNote", {0, -200 + below}, {across, 54})
                                   : ElementDef::at("CalibrationNote", {0, -190}, {400, 30});
  panel.calibrationNote = &addLabel(card, noteAt, "Hold your phone as you like, then tap Calibrate", 19, kMuted);
  panel.root->setActive(false);
  return panel;
}

}  // namespace

PhonesPanel addPhonesPanel(GameObject& canvas) {
  PhonesPanel panel;
  const Dialog dialog = addDialog(canvas, "PhonesPanel", {500, 440}, "Choose your view", "ClosePhones");
  panel.root = dialog.root;
  panel.close = dialog.close;
  panel.portrait = &addPhoneButton(*dialog.card, "PortraitButton", {-110, -15}, {150, 230}, "Portrait", kBlue,
                                   panel.portraitUp, panel.portraitDown);
  panel.landscape = &addPhoneButton(*dialog.card, "LandscapeButton", {100, -15}, {220, 160}, "Landscape", kViolet,
                                    panel.landscapeUp, panel.landscapeDown);
  addLabel(*dialog.card, ElementDef::at("Hint", {0, -182}, {420, 30}), "Hold your phone the way you like to play", 20,
           kMuted);
  panel.root->setActive(false);
  return panel;
}

ModesPanel addModesPanel(GameObject& canvas) {
  ModesPanel panel;
  const Dialog dialog = addDialog(canvas, "ModesPanel", {460, 380}, "More modes", "CloseModes");
  panel.root = dialog.root;
  panel.close = dialog.close;
  panel.firstMode = &addRaisedButton(*dialog.card, ElementDef::at("FirstModeButton", {0, 30}, {340, 84}),
                                     "Black & white", Color{0.22f, 0.23f, 0.28f, 1}, 30);
  panel.playground = &addRaisedButton(*dialog.card, ElementDef::at("PlaygroundButton", {0, -80}, {340, 84}),
                                      "Playground", kViolet, 30);
  addLabel(*dialog.card, ElementDef::at("Hint", {0, -155}, {400, 30}), "Try the other ways to fly", 20, kMuted);
  panel.root->setActive(false);
  return panel;
}

SettingsPanel addSettingsPanel(GameObject& canvas) {
  SettingsPanel panel;
  panel.root = &engine::ui::addElement(canvas, ElementDef::fill("SettingsPanel")).gameObject();
  // A canvas narrower than the card and its margins (a large text size on an upright phone) takes a narrower
  // card, its rows and links drawn closer together and its last two buttons one above the other (the card a row
  // taller), rather than a card shown smaller.
  const float canvasWidth = canvas.getComponent<engine::ui::Canvas>()->size().x;
  const float width = std::min(460.0f, canvasWidth - 24);
  const bool stacked = width < 2 * 190 + 3 * 12;
  const float lift = stacked ? 25.0f : 0.0f;  // every row, for the extra one at the foot
  // Room under the last row, as tall as a landscape canvas at the normal size still holds with its margins.
  const Vec2 cardSize(width, stacked ? 566.0f : 516.0f);
  const Dialog dialog = addDialog(*panel.root, "SettingsDim", cardSize, "Settings", "CloseSettings");
  panel.close = dialog.close;
  GameObject& card = *dialog.card;
  // A fresh install plays no click until the sound switch has written 1, so the
  // label starts at OFF.
  panel.sound = &addSwitchRow(card, "Sound", "Sound", 125 + lift, "OFF", game::SwitchLook::Setting::Sound,
                              panel.soundLabel, width);
  panel.music = &addSwitchRow(card, "Music", "Music", 45 + lift, "ON", game::SwitchLook::Setting::Music,
                              panel.musicLabel, width);
  const float across = std::min(380.0f, width - 32);
  engine::ui::addImage(card, ElementDef::at("Divider", {0, -5 + lift}, {across, 3}), Color{0.85f, 0.85f, 0.9f, 1})
      .raycastTarget = false;
  addLabel(card, ElementDef::at("FollowUs", {0, -45 + lift}, {across, 36}), "Follow Featherline", 24, kMuted, true);
  struct Link {
    const char* name;
    const char* icon;
    const char* caption;
    Color color;
    engine::ui::Button** into;
  };
  const Link links[] = {{"PhotosLink", "ring", "Photos", Color{0.91f, 0.36f, 0.6f, 1}, &panel.photos},
                        {"CommunityLink", "heart", "Community", kBlue, &panel.community},
                        {"SupportLink", "coin", "Support us", kOrange, &panel.support}};
  const float pitch = std::min(130.0f, (width - 24) / 3);
  float x = -pitch;
  for (const Link& link : links) {
    *link.into = &addIconButton(card, ElementDef::at(link.name, {x, -120 + lift}, {84, 84}), link.icon, link.color);
    addLabel(card, ElementDef::at(std::string(link.name) + "Caption", {x, -185 + lift}, {pitch, 28}), link.caption, 19,
             kInk);
    x += pitch;
  }
  const Vec2 controlsAt = stacked ? Vec2(0, -272 + lift) : Vec2(105, -226);
  const Vec2 accessibilityAt = stacked ? Vec2(0, -226 + lift) : Vec2(-105, -226);

  // On the right of the card's last row, beside the links' captions.
  panel.controls =
      &addRaisedButton(card, ElementDef::at("ControlsButton", controlsAt, {190, 40}), "Controls", kBlue, 20);
  panel.controlsPanel = addControlsPanel(*panel.root, cardSize);

  // Beside the links' captions, on the left of the card's last row.
  panel.accessibility = &addRaisedButton(card, ElementDef::at("AccessibilityButton", accessibilityAt, {190, 40}),
                                         "Accessibility", kViolet, 20);
  panel.accessibilityPanel = addAccessibilityPanel(*panel.root, canvasWidth);

  // Hidden: nothing shows. In: the screen dims and the card rises; out: it drops, then all goes.
  const std::string dim = "SettingsDim";
  const std::string cardPath = dim + "/Card";
  const Color dimColor{0.04f, 0.06f, 0.16f, 0.62f};
  auto hidden = engine::makeClip("Hidden", 0.1f);
  hidden->active(dim, {{0.0f, false}});
  auto shown = engine::makeClip("Shown", 0.3f);
  shown->active(dim, {{0.0f, true}});
  shown->tint(dim, {{0.0f, Color{dimColor.r, dimColor.g, dimColor.b, 0}}, {0.2f, dimColor}});
  shown->position(cardPath, {{0.0f, Vec3(0, -620, 0)}, {0.22f, Vec3(0, 12, 0)}, {0.3f, Vec3(0, 0, 0)}});
  auto leaving = engine::makeClip("Leaving", 0.25f);
  leaving->active(dim, {{0.0f, true}});
  leaving->tint(dim, {{0.0f, dimColor}, {0.25f, Color{dimColor.r, dimColor.g, dimColor.b, 0}}});
  leaving->position(cardPath, {{0.0f, Vec3(0, 0, 0)}, {0.25f, Vec3(0, -620, 0)}});
  auto& animator = panel.root->addComponent<engine::Animator>();
  animator.updateMode = engine::Animator::UpdateMode::UnscaledTime;  // a menu moves at any time
                                                                     // scale
  animator.addState("Hidden", hidden);
  animator.addState("Shown", shown);
  animator.addState("Leaving", leaving);
  animator.addTransition(engine::AnimatorTransition::onTrigger(engine::kAnyState, "Shown", animator_params::kExist));
  animator.addTransition(engine::AnimatorTransition::onTrigger("Shown", "Leaving", animator_params::kHidden));
  animator.addTransition(engine::AnimatorTransition::atEnd("Leaving", "Hidden"));
  panel.animator = &animator;
  dialog.root->setActive(false);
  return panel;
}

}  // namespace scenes
