/*
 * Builds the tutorial screen and lets one looping 15 s clip run it: the clip switches the tip
 * cards, lights the dots and fills the bar. The animator sits on the canvas and finds its targets
 * by path, so the names given to the objects must match the paths in the clip. Leaving the screen
 * is separate: the tutorialTimer component is the gate, and the Skip button calls it directly.
 */
#include "game/scenes/tutorial_scene.hpp"

#include <string>
#include <vector>

#include "engine/action.hpp"
#include "engine/animation_clip.hpp"
#include "engine/animator.hpp"
#include "engine/audio.hpp"
#include "engine/engine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/ui_builder.hpp"
#include "game/assets/sound_bank.hpp"
#include "game/assets/sprite_library.hpp"
#include "game/kit/FitInCanvas.hpp"
#include "game/menus/audioScript.hpp"
#include "game/menus/tutorialTimer.hpp"
#include "game/scenes/menu_kit.hpp"
#include "game/scenes/ui_size.hpp"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using engine::ui::ElementDef;
using namespace menu;

// Nothing below passes this value to the gate, so a change to the length has to be made on both
// sides or the bar and the countdown drift apart.
constexpr float kLength = 15.0f;  // the tutorial gate's countdown
constexpr int kTips = 4;
// 15 / 4 gives each tip 3.75 s, so the tips start at 0, 3.75, 7.5 and 11.25.
constexpr float kTipSeconds = kLength / kTips;

// One card's content. Each icon is a sprite name, except "fly", which addTip draws as a labelled
// disc.
struct Tip {
  const char* heading;
  const char* body;
  std::vector<const char*> icons;
};

// Adds one tip as a group that fills the card. All the groups lie on top of each other, and the
// clip keeps one active at a time. The group's name counts from 1, so index 0 becomes "Tip1", the
// name the clip's paths use.
void addTip(GameObject& card, int index, const Tip& tip) {
  engine::Engine& engine = card.engine();
  GameObject& group = engine::ui::addElement(card, ElementDef::fill("Tip" + std::to_string(index + 1))).gameObject();
  const float gap = 96;
  // Centres the row of icons: two icons start at -96 * 0.5 * 1 = -48 and end at 48, while a single
  // icon stands at 0.
  float x = -gap * 0.5f * static_cast<float>(tip.icons.size() - 1);
  for (const char* icon : tip.icons) {
    // Made into a string so that the characters are compared, not the pointers.
    if (std::string(icon) == "fly") {
      auto& disc = engine::ui::addImage(group, ElementDef::at("FlyDisc", {x, 70}, {92, 92}), kBlue,
                                        assets::librarySprite(engine, "circle"));
      addLabel(disc.gameObject(), ElementDef::fill("Label"), "FLY", 28, kWhite, true);
    } else {
      // rfind with position 0 can match only at the start, so this tests for the prefix "arrow".
      // The arrows are tinted violet; other icons are drawn with white.
      engine::ui::addImage(group, ElementDef::at(std::string("Icon") + icon, {x, 70}, {84, 84}),
                           std::string(icon).rfind("arrow", 0) == 0 ? kViolet : kWhite,
                           assets::librarySprite(engine, icon));
    }
    x += gap;
  }
  addLabel(group, ElementDef::at("Heading", {0, -20}, {420, 50}), tip.heading, 34, kInk, true);
  auto& body = addLabel(group, ElementDef::at("Body", {0, -95}, {400, 100}), tip.body, 22, kMuted);
  // Upper alignment keeps the first line at the same height however many lines the body wraps to.
  body.alignment = engine::TextAlign::UpperCenter;
}

}  // namespace

// Builds the objects before the clip that names them, then adds the gate and the Skip button.
void buildTutorialScene(engine::Engine& engine) {
  addCamera(engine);
  GameObject& canvas = addSizedCanvas(engine, "Canvas");
  addSky(canvas);

  auto& title = addLabel(canvas, ElementDef::at("Title", {0, 215}, {500, 70}), "How to fly", 52, kWhite, true);
  auto& titleShadow = title.gameObject().addComponent<engine::ui::Shadow>();
  titleShadow.effectColor = Color{0.1f, 0.2f, 0.45f, 0.45f};
  title.gameObject().addComponent<game::FitInCanvas>().margin = 4;

  // The cards take turns, in game time like the countdown, so they stand still
  // with it.
  auto& card = engine::ui::addImage(canvas, ElementDef::at("TipCard", {0, 10}, {470, 330}), kCard,
                                    assets::librarySprite(engine, "panel"));
  card.gameObject().addComponent<engine::ui::Shadow>().effectDistance = Vec2(0, -8);
  card.gameObject().addComponent<game::FitInCanvas>();  // whole at any text size
  // The array size is kTips, which also sets the timing and the number of dots. Changing the count
  // means changing kTips and this list together.
  const Tip tips[kTips] = {
      {"Tilt to steer",
       "Tilt your phone left and right to fly past the barriers. On a "
       "keyboard: the arrow keys or A and D.",
       {"arrowLeft", "arrowRight"}},
      {"Hold FLY to climb",
       "Hold the FLY button (or Space) to rise; let go and you glide back "
       "down.",
       {"fly"}},
      {"Collect coins and gems", "Coins and gems buy new skins, wings and tails in the shop.", {"coin", "gem"}},
      {"Watch your hearts",
       "Barriers and the glass walls cost a heart. Pick up hearts to heal; a "
       "clock slows time.",
       {"heart", "star"}},
  };
  for (int i = 0; i < kTips; ++i) addTip(card.gameObject(), i, tips[i]);

  GameObject& dots = engine::ui::addElement(canvas, ElementDef::at("Dots", {0, -185}, {120, 20})).gameObject();
  for (int i = 0; i < kTips; ++i) {
    // (i - 1.5) * 28 puts the dots at -42, -14, 14 and 42, centred on the row. The 1.5 is half of
    // kTips - 1 and has to follow kTips.
    engine::ui::addImage(dots, ElementDef::at("Dot" + std::to_string(i + 1), {(i - 1.5f) * 28, 0}, {16, 16}),
                         Color{1, 1, 1, 0.45f}, assets::librarySprite(engine, "circle"));
  }
  // One clip for cards, dots and bar keeps them in step, since they all read the same time.
  auto tipsClip = engine::makeClip("Tips", kLength, true);
  for (int i = 0; i < kTips; ++i) {
    const float from = kTipSeconds * static_cast<float>(i);
    const std::string tip = "TipCard/Tip" + std::to_string(i + 1);
    // The key at 0 hides the later tips from the start. Tip 2, for example, is off at 0, on at
    // 3.75 and off at 7.5, the moment tip 3 comes on.
    tipsClip->active(tip, {{0.0f, i == 0}, {from, true}, {from + kTipSeconds, false}});
    // A short pop: the card grows from 0.92 to full size in its first quarter second.
    tipsClip->scale(tip, {{from, Vec3(0.92f)}, {from + 0.25f, Vec3(1.0f)}});
    const std::string dot = "Dots/Dot" + std::to_string(i + 1);
    // The keys 0.01 s inside each end make the colour change almost at once. With only the outer
    // keys, the dot would blend slowly over the whole tip.
    tipsClip->tint(dot, {{from, Color{1, 1, 1, 0.45f}},
                         {from + 0.01f, kGold},
                         {from + kTipSeconds - 0.01f, kGold},
                         {from + kTipSeconds, Color{1, 1, 1, 0.45f}}});
  }
  // The bar fills over the 15 s.
  auto& track = engine::ui::addImage(canvas, ElementDef::at("Progress", {0, -215}, {360, 12}), Color{1, 1, 1, 0.35f},
                                     assets::librarySprite(engine, "panel"));
  ElementDef fillDef = ElementDef::at("Fill", {-180, 0}, {360, 12});
  // The pivot at the left edge makes the fill grow to the right when its x scale rises. Its
  // position of -180 is the left end of the 360 wide track.
  fillDef.pivot = Vec2(0, 0.5f);
  engine::ui::addImage(track.gameObject(), fillDef, kGold, assets::librarySprite(engine, "panel"));
  // A linear fill matches the clip's time: at 7.5 s the scale is 0.5 and the bar is half full.
  tipsClip->scale("Progress/Fill", {{0.0f, Vec3(0.0f, 1, 1)}, {kLength, Vec3(1, 1, 1)}});
  // Placed on the canvas because the clip's paths, such as "TipCard/Tip1" and "Dots/Dot1", start
  // from the animator's object.
  auto& animator = canvas.addComponent<engine::Animator>();
  animator.addState("Tips", tipsClip);

  // The gate and its way out.
  GameObject& control = engine.createObject("TutorialControl");
  auto& gate = control.addComponent<game::tutorialTimer>();
  auto& click = control.addComponent<game::audioScript>();
  click.audioPlayer = control.addComponent<engine::AudioSource>();
  // Without a sound bank the click has no clip, but Skip is still wired to the gate.
  if (auto* bank = engine.findService<assets::SoundBank>()) click.fx = bank->click();
  // Anchored to the bottom-right corner, so the offset is negative in x and positive in y.
  engine::ui::Button& skip = addRaisedButton(canvas, ElementDef::at("SkipButton", {-130, 60}, {200, 72}, {1, 0}),
                                             "Skip", kOrange, 30, "arrowRight");
  skip.onPress.add(engine::bindAction(click, &game::audioScript::playEffect));
  skip.onClick.add(engine::bindAction(gate, &game::tutorialTimer::Skip));
}

}  // namespace scenes
