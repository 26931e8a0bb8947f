/*
 * Builds the start menu from code: first the music source and canvas, then the main buttons,
 * wallet and hidden panels, then a MenuControl object carrying the scripts that react to them. The
 * helpers only create objects and return pointers to them. buildStartMenuScene hands those
 * pointers to the scripts and binds button events to script methods. Building comes before wiring
 * because the scripts' fields and the bindings refer to finished objects. The one music source is
 * shared by the scripts that switch it.
 */
#include "game/scenes/start_menu_scene.hpp"

#include <memory>
#include <string>

#include "engine/action.hpp"
#include "engine/animation_clip.hpp"
#include "engine/animator.hpp"
#include "engine/audio.hpp"
#include "engine/engine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/ui_builder.hpp"
#include "game/ads/startingForAds.hpp"
#include "game/assets/sound_bank.hpp"
#include "game/assets/sprite_library.hpp"
#include "game/kit/AccessibilitySettings.hpp"
#include "game/kit/FitInCanvas.hpp"
#include "game/kit/LiveLabel.hpp"
#include "game/kit/TiltSettings.hpp"
#include "game/menus/audioScript.hpp"
#include "game/menus/buttonsManager.hpp"
#include "game/menus/buttonseffect.hpp"
#include "game/menus/chooseMode.hpp"
#include "game/menus/hideOneShowOne.hpp"
#include "game/menus/movememingTraingle.hpp"
#include "game/menus/phoneAnimScript.hpp"
#include "game/menus/sceneChanger.hpp"
#include "game/menus/songonOff.hpp"
#include "game/menus/startingThings.hpp"
#include "game/progress/saved_progress.hpp"
#include "game/scenes/menu_kit.hpp"
#include "game/scenes/start_menu_panels.hpp"
#include "game/scenes/ui_size.hpp"
#include "game/scenes/watch_ad_buttons.hpp"
#include "game/shop/CoinsCount.hpp"
#include "game/shop/moneyCount.hpp"

namespace scenes {

namespace {

using engine::bindAction;
using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using engine::ui::Button;
using engine::ui::ElementDef;
using namespace menu;

// What addMainButtons hands back for wiring. The pointers do not own anything, and all of them are
// set before the struct is returned, so buildStartMenuScene dereferences them without a check.
struct Main {
  // Parent of the buttons below, so that the modes switch can treat the whole main menu as one
  // object.
  GameObject* group = nullptr;
  Button* play = nullptr;
  Button* modes = nullptr;
  Button* shop = nullptr;
  Button* settings = nullptr;
};

// Title, Play, Modes, Shop and the reward spots at the centre; Settings in the
// top-right corner.
Main addMainButtons(GameObject& canvas) {
  engine::Engine& engine = canvas.engine();
  Main main;
  // Fills the canvas, so positions inside the group read like positions on the canvas itself. The
  // wallet is not under this group.
  main.group = &engine::ui::addElement(canvas, ElementDef::fill("MainButtons")).gameObject();
  GameObject& group = *main.group;
  auto& title = addLabel(group, ElementDef::at("Title", {0, 200}, {520, 84}), "FEATHERLINE", 64, kWhite, true);
  auto& titleShadow = title.gameObject().addComponent<engine::ui::Shadow>();
  titleShadow.effectColor = Color{0.12f, 0.22f, 0.5f, 0.5f};
  titleShadow.effectDistance = Vec2(0, -5);
  addLabel(group, ElementDef::at("Tagline", {0, 145}, {340, 36}), "Fly. Collect. Dodge.", 26, Color{1, 1, 1, 0.92f},
           true);

  // Play and the triangle that points at it, in one row that a large text size
  // may show smaller but whole; the logo above shrinks to the screen's width
  // too.
  title.gameObject().addComponent<game::FitInCanvas>().margin = 4;
  // The row is wide enough for the triangle's whole path: at x -190 a 44 wide triangle reaches
  // -212, inside the row's left edge at -215. Widen the row if either the button or the path
  // grows.
  GameObject& playRow = engine::ui::addElement(group, ElementDef::at("PlayRow", {0, 40}, {430, 100})).gameObject();
  playRow.addComponent<game::FitInCanvas>().margin = 0;
  // 280 wide and centred, so its left edge is at -140. The triangle's nearest point is -172 + 22 =
  // -150, which leaves 10 units between them.
  main.play = &addRaisedButton(playRow, ElementDef::at("PlayButton", {0, 0}, {280, 100}), "PLAY", kGreen, 44, "play");
  // A triangle that points at Play and, one visit in six, bobs towards it.
  auto& pointer = engine::ui::addImage(playRow, ElementDef::at("Triangle", {-185, 0}, {44, 44}), kGold,
                                       assets::librarySprite(engine, "play"));
  // The triangle is decoration, so it must not catch presses.
  pointer.raycastTarget = false;
  auto bob = engine::makeClip("Bob", 0.9f, true);
  // The keys are absolute positions, not offsets, so they replace the -185 the triangle was built
  // with. The first and last keys are equal, which keeps the 0.9 s loop free of a jump. Moving the
  // row's contents means changing these numbers too.
  bob->position("", {{0.0f, Vec3(-190, 0, 0)}, {0.45f, Vec3(-172, 0, 0)}, {0.9f, Vec3(-190, 0, 0)}});
  auto& bobbing = pointer.gameObject().addComponent<engine::Animator>();
  // Unscaled time keeps the bob independent of the game's time scale.
  bobbing.updateMode = engine::Animator::UpdateMode::UnscaledTime;
  bobbing.addState("Bob", bob);
  pointer.gameObject().addComponent<game::movememingTraingle>();

  // Modes and Shop are 164 wide and centred at -88 and 88, so they span -170 to -6 and 6 to 170,
  // with a gap of 12 between them.
  main.modes = &addRaisedButton(group, ElementDef::at("ModesButton", {-88, -72}, {164, 70}), "Modes", kBlue, 30);
  main.shop = &addRaisedButton(group, ElementDef::at("ShopButton", {88, -72}, {164, 70}), "Shop", kOrange, 30);
  // Watch an ad for 100 coins or 10 money.
  addWatchAdButtons(group, false, {0, -180});

  // Anchored to the top-right corner, so its offsets are negative: 58 in from each edge, which
  // leaves 16 beyond half of its 84 size. It still belongs to the group and goes wherever the
  // group goes.
  main.settings =
      &addIconButton(group, ElementDef::at("SettingsButton", {-58, -58}, {84, 84}, {1, 1}), "gear", kViolet);
  return main;
}

// The best score and the two balances, a column in the top-left corner: clear of the title and of the settings
// button whichever way the screen is turned.
void addWallet(GameObject& canvas) {
  // Adds the wallet straight to the canvas, outside the main group. Each row is a plain pill with
  // an icon and a text; a component added to the text is what supplies the number, so nothing has
  // to be returned to the scene.
  engine::Engine& engine = canvas.engine();
  // Three pills of 44 with gaps of 10 make the height of 152. A fourth row needs a taller box and
  // a new centre.
  GameObject& wallet =
      engine::ui::addElement(canvas, ElementDef::at("Wallet", {114, -90}, {196, 152}, {0, 1})).gameObject();
  // Builds one row and returns its text, so the caller can attach the component that keeps it up
  // to date. The lambda captures locals by reference and must not outlive this function.
  auto row = [&](const char* name, float y, const char* icon, Color ink) -> engine::ui::Text& {
    auto& pill = engine::ui::addImage(wallet, ElementDef::at(name, {0, y}, {196, 44}), Color{0.05f, 0.08f, 0.2f, 0.35f},
                                      assets::librarySprite(engine, "panel"));
    // The pill and its icon only show a balance, so neither takes part in pointer hits.
    pill.raycastTarget = false;
    engine::ui::addImage(pill.gameObject(), ElementDef::at("Icon", {-76, 0}, {30, 30}), kWhite,
                         assets::librarySprite(engine, icon))
        .raycastTarget = false;
    // The "0" is a placeholder until the row's component writes its own text.
    return addLabel(pill.gameObject(), ElementDef::at("Value", {22, 0}, {144, 40}), "0", 24, ink, true,
                    engine::TextAlign::MiddleLeft);
  };
  auto& best = row("BestScore", 54, "star", kGold);
  // The capture refers to the engine's preferences themselves, so the function stays usable after
  // addWallet returns, as long as the engine lives. It makes a SavedProgress at each call, so the
  // text follows the best score as currently saved.
  best.gameObject().addComponent<game::LiveLabel>().text = [&prefs = engine.prefs()] {
    return "Best " + std::to_string(progress::SavedProgress(prefs).bestScore());
  };
  engine::ui::Text& coins = row("CoinsBalance", 0, "coin", kWhite);
  // The component sits on the same object as the text it is given, so the two share one lifetime.
  // The money row does likewise.
  coins.gameObject().addComponent<game::CoinsCount>().coinsText = coins;
  engine::ui::Text& money = row("MoneyBalance", -54, "gem", kWhite);
  money.gameObject().addComponent<game::moneyCount>().moneyText = money;
}

}  // namespace

// Entry point of the scene. The pointers in the panel structs are dereferenced unchecked from here
// on, so the panel builders must fill every member that is used below.
void buildStartMenuScene(engine::Engine& engine) {
  addCamera(engine);
  // May be null. The menu is then built in full, but the music and the click get no clip.
  auto* bank = engine.findService<assets::SoundBank>();

  // The menu's music starts switched off; the settings switch it on from the
  // saved setting.
  GameObject& musicObject = engine.createObject("MenuMusic");
  auto& music = musicObject.addComponent<engine::AudioSource>();
  if (bank) music.clip = bank->music();
  music.loop = true;
  // With playOnEnable set, enabling the component is what starts the music. The scripts that
  // receive this source can therefore use its enabled flag as the switch.
  music.playOnEnable = true;
  music.volume = 0.6f;
  // Set after the clip, loop and volume, so the source is fully prepared for whoever enables it.
  music.setEnabled(false);

  GameObject& canvas = addSizedCanvas(engine, "Canvas");
  addSky(canvas);
  // The main group is created before the panels, and the panels come after the wallet as well.
  // Keep this order, since siblings on the canvas are added in the order of these calls.
  const Main main = addMainButtons(canvas);
  addWallet(canvas);
  const PhonesPanel phones = addPhonesPanel(canvas);
  const ModesPanel modes = addModesPanel(canvas);
  const SettingsPanel settings = addSettingsPanel(canvas);

  GameObject& control = engine.createObject("MenuControl");
  // One click script and one audio source serve all the buttons wired below, so a new button needs
  // a binding and no source of its own.
  auto& click = control.addComponent<game::audioScript>();
  click.audioPlayer = control.addComponent<engine::AudioSource>();
  if (bank) click.fx = bank->click();
  // This script and the buttonsManager below get the same music source. Giving one of them another
  // source would split the saved setting from the switch in the settings panel.
  control.addComponent<game::songonOff>().ad = music;
  control.addComponent<game::startingThings>();
  // The start-up interstitial: on every visit of the menu, shown as soon as one
  // loads.
  control.addComponent<game::startingForAds>();

  // Holds the settings panel's labels and animator, and also handles the Shop button, so its
  // methods are bound to buttons from two places: the main group and the settings panel.
  auto& manager = control.addComponent<game::buttonsManager>();
  manager.onOff = *settings.soundLabel;
  manager.musicOnOff = *settings.musicLabel;
  manager.panelAnimator = *settings.animator;
  manager.ad = music;
  // The two looks for the switches come from the menu's palette: green for filled, muted for
  // unfilled.
  manager.filled = kGreen;
  manager.unFilled = kMuted;
  // The accessibility panel comes nested in the settings panel's struct, because it is built with
  // it. The reference only shortens the names and is used only within this function.
  const AccessibilityPanel& access = settings.accessibilityPanel;
  auto& accessibility = control.addComponent<game::AccessibilitySettings>();
  accessibility.panel = *access.root;
  // Dereferenced without a check: addSizedCanvas has to return an object that carries a Canvas
  // component.
  accessibility.canvas = *canvas.getComponent<engine::ui::Canvas>();
  accessibility.sizeLabel = *access.sizeLabel;
  accessibility.motionLabel = *access.motionLabel;
  accessibility.handLabel = *access.handLabel;
  auto& effects = control.addComponent<game::buttonseffect>();
  // The effects script moves these objects on press and release, so it gets the objects and not
  // the Button components.
  effects.settingButtonTransform = main.settings->gameObject();
  effects.storeButtonTransform = main.shop->gameObject();

  // Takes the panel root together with both buttons and their marks. It handles the press, release
  // and click of the two view buttons, as well as the opening and closing of the panel.
  auto& phonesScript = control.addComponent<game::phoneAnimScript>();
  phonesScript.thePhonesPanel = *phones.root;
  phonesScript.isPlayButton = true;
  phonesScript.portaitButton = phones.portrait->gameObject();
  phonesScript.downPortaitButton = *phones.portraitDown;
  phonesScript.upPortaitButton = *phones.portraitUp;
  phonesScript.landscapeButton = phones.landscape->gameObject();
  phonesScript.downlandscapeButton = *phones.landscapeDown;
  phonesScript.uplandscapeButton = *phones.landscapeUp;

  // Opening and closing the modes panel go through two scripts: chooseMode shows it, and
  // hideOneShowOne brings back the regular case. Both must refer to the same modes root.
  auto& modesScript = control.addComponent<game::chooseMode>();
  modesScript.modesPanel = *modes.root;
  auto& modesSwitch = control.addComponent<game::hideOneShowOne>();
  modesSwitch.regularObject = *main.group;
  modesSwitch.unRegularObject = *modes.root;

  // Every button clicks when pressed (with sound on).
  for (Button* button : {main.play,
                         main.modes,
                         main.shop,
                         main.settings,
                         phones.portrait,
                         phones.landscape,
                         phones.close,
                         modes.firstMode,
                         modes.playground,
                         modes.close,
                         settings.sound,
                         settings.music,
                         settings.photos,
                         settings.community,
                         settings.support,
                         settings.close,
                         settings.controls,
                         settings.controlsPanel.invert,
                         settings.controlsPanel.calibrate,
                         settings.controlsPanel.close,
                         settings.accessibility,
                         access.textSize,
                         access.reduceMotion,
                         access.leftHanded,
                         access.close}) {
    // Bound to the press, not the click, so the sound comes as the finger goes down, even if the
    // press never becomes a click. A button added to the menu has to be added to this list to be
    // heard.
    button->onPress.add(bindAction(click, &game::audioScript::playEffect));
  }
  // Play does not change the scene itself. It opens the phones panel, and the view chosen there
  // decides what follows.
  main.play->onClick.add(bindAction(phonesScript, &game::phoneAnimScript::showPanel));
  phones.close->onClick.add(bindAction(phonesScript, &game::phoneAnimScript::hidePanel));
  // Press and release drive the look of the button, and only the click chooses the mode. A press
  // that does not end in a click thus changes the look without leaving the menu.
  phones.portrait->onPress.add(bindAction(phonesScript, &game::phoneAnimScript::portaitButtonDownEffect));
  phones.portrait->onRelease.add(bindAction(phonesScript, &game::phoneAnimScript::portaitButtonUpEffect));
  phones.portrait->onClick.add(bindAction(phonesScript, &game::phoneAnimScript::portaitMode));
  phones.landscape->onPress.add(bindAction(phonesScript, &game::phoneAnimScript::landscapeButtonDownEffect));
  phones.landscape->onRelease.add(bindAction(phonesScript, &game::phoneAnimScript::landscapeButtonUpEffect));
  phones.landscape->onClick.add(bindAction(phonesScript, &game::phoneAnimScript::landscapeMode));

  main.modes->onClick.add(bindAction(modesScript, &game::chooseMode::ShowModePanel));
  modes.close->onClick.add(bindAction(modesSwitch, &game::hideOneShowOne::showRegularCase));
  for (const auto& [button, scene] :
       {std::pair{modes.firstMode, "firstMode"}, std::pair{modes.playground, "playground"}}) {
    // Each button gets its own changer on its own object, since a changer holds a single scene
    // name. The binding refers to that component, not to a loop variable, so it remains valid
    // after the loop.
    auto& changer = button->gameObject().addComponent<game::sceneChanger>();
    // These names must match the names the scenes are registered under.
    changer.sceneToName = scene;
    button->onClick.add(bindAction(changer, &game::sceneChanger::Go));
  }

  // The shop button is shared by two scripts: effects animates the press and release, while
  // manager acts on the click. The settings button is split the same way.
  main.shop->onPress.add(bindAction(effects, &game::buttonseffect::StoreButtonDown));
  main.shop->onRelease.add(bindAction(effects, &game::buttonseffect::StoreButtonUp));
  main.shop->onClick.add(bindAction(manager, &game::buttonsManager::GoToShop));
  main.settings->onPress.add(bindAction(effects, &game::buttonseffect::SettingButtonDown));
  main.settings->onRelease.add(bindAction(effects, &game::buttonseffect::SettingButtonUp));
  main.settings->onClick.add(bindAction(manager, &game::buttonsManager::openSettings));
  settings.close->onClick.add(bindAction(manager, &game::buttonsManager::closeSettings));
  settings.sound->onClick.add(bindAction(manager, &game::buttonsManager::Sound));
  settings.music->onClick.add(bindAction(manager, &game::buttonsManager::Music));
  // Accessibility and Controls are opened from inside the settings, but each has its own script to
  // open and close it, so the manager knows nothing of either.
  settings.accessibility->onClick.add(bindAction(accessibility, &game::AccessibilitySettings::open));
  access.close->onClick.add(bindAction(accessibility, &game::AccessibilitySettings::close));
  access.textSize->onClick.add(bindAction(accessibility, &game::AccessibilitySettings::nextTextSize));
  access.reduceMotion->onClick.add(bindAction(accessibility, &game::AccessibilitySettings::switchReduceMotion));
  access.leftHanded->onClick.add(bindAction(accessibility, &game::AccessibilitySettings::switchLeftHanded));
  settings.photos->onClick.add(bindAction(manager, &game::buttonsManager::GoToInstagram));
  settings.community->onClick.add(bindAction(manager, &game::buttonsManager::GoToFaceBook));
  settings.support->onClick.add(bindAction(manager, &game::buttonsManager::GoToPateron));

  // The Controls panel, over the settings.
  const ControlsPanel& controls = settings.controlsPanel;
  // The fields are filled before the bindings, so the script has its panel, texts and sliders
  // before a handler can run.
  auto& tilt = control.addComponent<game::TiltSettings>();
  tilt.panel = *controls.root;
  tilt.sensitivity = *controls.sensitivity;
  tilt.sensitivityText = *controls.sensitivityValue;
  tilt.invertText = *controls.invertLabel;
  tilt.calibrationText = *controls.calibrationNote;
  // The meter is only handed to the script. No listener is bound to it, because it shows the tilt
  // and is not a setting.
  tilt.tiltMeter = *controls.tiltMeter;
  settings.controls->onClick.add(bindAction(tilt, &game::TiltSettings::Open));
  controls.close->onClick.add(bindAction(tilt, &game::TiltSettings::Close));
  controls.invert->onClick.add(bindAction(tilt, &game::TiltSettings::Invert));
  controls.calibrate->onClick.add(bindAction(tilt, &game::TiltSettings::Calibrate));
  // The one control here bound to a value change instead of a click, so the script hears of
  // changes to the slider's value without a separate confirm button.
  controls.sensitivity->onValueChanged.add(bindAction(tilt, &game::TiltSettings::SensitivityChanged));
}

}  // namespace scenes
