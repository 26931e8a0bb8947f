/*
 * Builds the interface of a run in one pass and hands back pointers to the parts that other code
 * has to fill, wire up or switch. The helpers at the top make the repeated pieces: a dimmed panel
 * with a titled card, an icon with a number, an ad button and a failure notice. buildRunCanvas
 * then adds the layers to one canvas, from the score and controls through the veil and menus to
 * the ready countdown. The panels and the countdown are filled first and switched off afterwards,
 * so a run starts with just the score, health bar and controls in view.
 */
#include "scenes/run_canvas.hpp"

#include "assets/sprite_library.hpp"
#include "platform/animation_clip.hpp"
#include "platform/engine.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui_builder.hpp"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::ui::ElementDef;

// An alpha of 0.62 leaves the run faintly visible behind an open panel.
constexpr Color kDim{0.04f, 0.06f, 0.12f, 0.62f};
constexpr Color kCard{0.1f, 0.14f, 0.26f, 0.94f};
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kGold{1.0f, 0.85f, 0.3f, 1};

// Sets just the colour and font size; the other fields keep the ButtonLook defaults.
engine::ui::ButtonLook look(Color color, float fontSize = 24) {
  engine::ui::ButtonLook l;
  l.color = color;
  l.fontSize = fontSize;
  return l;
}

// Returns the full-screen dim layer, not the card, so that switching the result off hides both.
// Callers reach the card as child(0), so it must stay the first child added here. The title sits
// 44 units below the card's top edge: a card 300 high puts it at y = 300 / 2 - 44 = 106.
GameObject& darkPanel(GameObject& parent, const char* name, Vec2 cardSize, const char* title,
                      engine::SpriteRef panelSprite) {
  GameObject& panel = engine::ui::addImage(parent, ElementDef::fill(name), kDim).gameObject();
  GameObject& card =
      engine::ui::addImage(panel, ElementDef::at("Card", {0, 0}, cardSize), kCard, panelSprite).gameObject();
  auto& heading = engine::ui::addText(card, ElementDef::at("Title", {0, cardSize.y / 2 - 44}, {cardSize.x, 56}),
                                      title, 40, kWhite);
  heading.bold = true;
  return panel;
}

// Label with an icon on its left, in the card of a panel.
engine::ui::Text& tally(GameObject& card, const char* name, const char* iconName, float y, Color color) {
  engine::Engine& engine = card.engine();
  // With positions read as centres, the 40-wide icon ends at x = -50, exactly where the 160-wide
  // text box begins (30 - 80), so a longer number grows to the right, away from the icon.
  engine::ui::addImage(card, ElementDef::at(std::string(name) + "Icon", {-70, y}, {40, 40}), kWhite,
                       assets::librarySprite(engine, iconName));
  auto& text = engine::ui::addText(card, ElementDef::at(name, {30, y}, {160, 44}), "0", 34, color,
                                   engine::TextAlign::MiddleLeft);
  text.bold = true;
  return text;
}

// A button that plays an ad: a play mark on its left.
engine::ui::Button& adButton(GameObject& parent, const ElementDef& def, const std::string& label,
                             const engine::ui::ButtonLook& buttonLook) {
  engine::ui::Button& button = engine::ui::addButton(parent, def, label, buttonLook);
  // The anchor {0, 0.5} ties the mark to the button's left edge, 28 units in, whatever width the
  // caller gives the button.
  auto& mark = engine::ui::addImage(button.gameObject(), ElementDef::at("AdMark", {28, 0}, {30, 30}, {0, 0.5f}),
                                    kWhite, assets::librarySprite(parent.engine(), "play"));
  // The mark lies on top of the button, so it must not take the presses meant for it.
  mark.raycastTarget = false;
  return button;
}

// A line that says an ad could not be had; hidden until an ad fails.
GameObject& notice(GameObject& card, const char* name, float y) {
  auto& text = engine::ui::addText(card, ElementDef::at(name, {0, y}, {340, 28}), "No ad is ready right now", 19,
                                   Color{1.0f, 0.55f, 0.5f, 1});
  // The text is already set, so showing the notice later takes no more than activating the
  // returned object.
  text.gameObject().setActive(false);
  return text.gameObject();
}

}  // namespace

// The returned struct holds plain pointers to objects that belong to the scene, so it must not be
// used after they are destroyed. The portrait flag changes nothing but the size of the fly and
// turbo buttons and the offsets derived from it.
RunCanvas buildRunCanvas(engine::Engine& engine, bool portrait) {
  RunCanvas ui;
  GameObject& canvas = engine::ui::addCanvas(engine, "Canvas");
  ui.canvas = &canvas;
  const engine::SpriteRef panelSprite = assets::librarySprite(engine, "panel");

  // Score and health across the top.
  auto& score = engine::ui::addText(canvas, ElementDef::at("Score", {0, -40}, {320, 64}, {0.5f, 1}), "0", 48, kWhite);
  score.bold = true;
  score.gameObject().addComponent<engine::ui::Shadow>();
  ui.score = &score;
  ui.healthBar = &engine::ui::addElement(canvas, ElementDef::at("HealthBar", {130, -40}, {220, 44}, {0, 1})).gameObject();

  // The controls a player touches during the run.
  ui.controls = &engine::ui::addElement(canvas, ElementDef::fill("Controls")).gameObject();
  // The offsets scale with this size, so the buttons keep their proportions to the corners. In
  // portrait the fly button sits 150 * 0.7 = 105 units in from the right and bottom edges, in
  // landscape 170 * 0.7 = 119.
  const float buttonSize = portrait ? 150.0f : 170.0f;
  ui.fly = &engine::ui::addButton(*ui.controls,
                                  ElementDef::at("FlyButton", {-buttonSize * 0.7f, buttonSize * 0.7f},
                                                 {buttonSize, buttonSize}, {1, 0}),
                                  "FLY", look({0.2f, 0.6f, 1.0f, 0.9f}, 32));
  ui.fly->shortcut = engine::Key::Space;
  // Shared by the turbo button and its two markers, so that the rest marker coincides with the
  // button. In portrait it is 150 * 0.65 = 97.5 units from the left and bottom edges.
  const Vec2 turboAt{buttonSize * 0.65f, buttonSize * 0.65f};
  ui.turboRest = &engine::ui::addElement(*ui.controls, ElementDef::at("TurboRest", turboAt, {10, 10}, {0, 0})).gameObject();
  // Like the rest marker, this is a bare element with no graphic that just records a position,
  // here 10 units lower.
  ui.turboPressed =
      &engine::ui::addElement(*ui.controls, ElementDef::at("TurboPressed", turboAt + Vec2(0, -10), {10, 10}, {0, 0}))
           .gameObject();
  ui.turbo = &engine::ui::addButton(*ui.controls,
                                    ElementDef::at("TurboButton", turboAt, {buttonSize * 0.85f, buttonSize * 0.85f},
                                                   {0, 0}),
                                    "TURBO", look({1.0f, 0.55f, 0.15f, 0.9f}, 24));
  ui.turbo->shortcut = engine::Key::T;
  ui.pause = &engine::ui::addButton(*ui.controls, ElementDef::at("PauseButton", {-48, -48}, {68, 68}, {1, 1}), "",
                                    look({0.15f, 0.2f, 0.35f, 0.85f}));
  ui.pause->shortcut = engine::Key::Escape;
  // The button has no label, so this icon is its face; it ignores raycasts to let presses through
  // to the button.
  engine::ui::addImage(ui.pause->gameObject(), ElementDef::at("Icon", {0, 0}, {36, 36}), kWhite,
                       assets::librarySprite(engine, "pause"))
      .raycastTarget = false;

  // The time-stop overlay: a violet veil that fades in and out in real time.
  auto& veil = engine::ui::addImage(canvas, ElementDef::fill("TimeStopOverlay"), Color{0.45f, 0.25f, 0.95f, 0.0f});
  // The veil fills the whole canvas and is added after the controls, so as a raycast target it
  // would block them even while fully transparent.
  veil.raycastTarget = false;
  auto& space = veil.gameObject().addComponent<engine::Animator>();
  // Unscaled time keeps the veil moving when the game's time scale is lowered or zero.
  space.updateMode = engine::Animator::UpdateMode::UnscaledTime;
  auto off = std::make_shared<engine::AnimationClip>("Off", 0.3f);
  // The one key repeats the colour the veil was created with, so a veil that is off looks the same
  // as one not yet triggered.
  off->tint("", {{0.0f, Color{0.45f, 0.25f, 0.95f, 0.0f}}});
  space.addState("Off", off);
  auto on = std::make_shared<engine::AnimationClip>("On", 1.2f, true);
  // The first and last keys are equal, so the pulse from alpha 0.22 up to 0.34 and back can repeat
  // without a jump.
  on->tint("", {{0.0f, Color{0.45f, 0.25f, 0.95f, 0.22f}},
                {0.6f, Color{0.45f, 0.25f, 0.95f, 0.34f}},
                {1.2f, Color{0.45f, 0.25f, 0.95f, 0.22f}}});
  space.addState("On", on);
  // Both transitions start from any state, so either trigger works whatever is playing. The
  // trigger names must match those fired by the code that drives spaceAnim.
  space.addTransition(engine::AnimatorTransition::onTrigger(engine::kAnyState, "On", "spaceAnimOn"));
  space.addTransition(engine::AnimatorTransition::onTrigger(engine::kAnyState, "Off", "spaceAnimOff"));
  ui.spaceAnim = &space;

  // Pause menu.
  ui.pauseMenu = &darkPanel(canvas, "PauseMenu", {340, 300}, "Paused", panelSprite);
  // The card is child 0 because darkPanel adds it before anything else; the other two panels rely
  // on the same order.
  GameObject& pauseCard = ui.pauseMenu->transform().child(0)->gameObject();
  ui.resume = &engine::ui::addButton(pauseCard, ElementDef::at("Resume", {0, 10}, {240, 64}), "Resume",
                                     look({0.2f, 0.7f, 0.4f, 1}, 28));
  ui.pauseHome = &engine::ui::addButton(pauseCard, ElementDef::at("Home", {0, -80}, {240, 64}), "Home",
                                        look({0.3f, 0.38f, 0.6f, 1}, 28));
  ui.pauseMenu->setActive(false);

  // Losing panel: what the run brought in, the offer to double it, restart and home. The continue offer
  // (below) stands in front of it first and gives way to it when declined or run out.
  ui.losingPanel = &darkPanel(canvas, "LosingPanel", {380, 480}, "Run over", panelSprite);
  GameObject& card = ui.losingPanel->transform().child(0)->gameObject();
  engine::ui::addText(card, ElementDef::at("ScoreTitle", {0, 150}, {300, 30}), "SCORE", 22,
                      Color{0.7f, 0.78f, 0.95f, 1});
  auto& endScore = engine::ui::addText(card, ElementDef::at("EndScore", {0, 112}, {300, 56}), "0", 48, kWhite);
  endScore.bold = true;
  ui.endScore = &endScore;
  ui.endCoins = &tally(card, "EndCoins", "coin", 56, kGold);
  ui.endMoney = &tally(card, "EndMoney", "gem", 6, Color{0.45f, 1.0f, 0.6f, 1});
  ui.doubleReward = &adButton(card, ElementDef::at("DoubleReward", {0, -62}, {300, 60}), "Double your reward",
                              look({0.95f, 0.62f, 0.12f, 1}, 24));
  // The notice sits on the offer, so that both go once the ad has paid.
  ui.doubleRewardFailed = &notice(ui.doubleReward->gameObject(), "DoubleRewardFailed", -44);
  ui.restart = &engine::ui::addButton(card, ElementDef::at("Restart", {-82, -170}, {150, 64}), "Restart",
                                      look({0.2f, 0.7f, 0.4f, 1}, 26));
  ui.losingHome = &engine::ui::addButton(card, ElementDef::at("Home", {82, -170}, {150, 64}), "Home",
                                         look({0.3f, 0.38f, 0.6f, 1}, 26));
  ui.losingPanel->setActive(false);

  // The continue offer, shown when the run is lost: a countdown, an ad to keep flying, or no thanks.
  ui.continueOffer = &darkPanel(canvas, "ContinueOffer", {380, 400}, "Keep flying?", panelSprite);
  GameObject& offer = ui.continueOffer->transform().child(0)->gameObject();
  engine::ui::addImage(offer, ElementDef::at("Dial", {0, 62}, {112, 112}), kGold, assets::librarySprite(engine, "ring"))
      .raycastTarget = false;
  // Shares the centre {0, 62} with the ring, so the number stands inside the dial.
  auto& countdown = engine::ui::addText(offer, ElementDef::at("Countdown", {0, 62}, {112, 90}), "5", 60, kGold);
  countdown.bold = true;
  ui.continueTimer = &countdown;
  engine::ui::addText(offer, ElementDef::at("Caption", {0, -14}, {340, 30}), "Watch an ad to continue this run", 20,
                      Color{0.78f, 0.84f, 0.98f, 1});
  // Placed on the card rather than on the ad button, in the gap between the caption and that
  // button.
  ui.continueFailed = &notice(offer, "ContinueFailed", -44);
  ui.watchToContinue = &adButton(offer, ElementDef::at("WatchToContinue", {0, -98}, {300, 64}), "Watch ad",
                                 look({0.2f, 0.7f, 0.4f, 1}, 28));
  ui.noThanks = &engine::ui::addButton(offer, ElementDef::at("NoThanks", {0, -160}, {200, 44}), "No thanks",
                                       look({0.3f, 0.34f, 0.48f, 1}, 20));
  ui.continueOffer->setActive(false);

  // The ready countdown after a continue: 3, 2, 1, then game time runs again (the scene adds the event).
  GameObject& ready = engine::ui::addElement(canvas, ElementDef::fill("ReadyCountdown")).gameObject();
  auto clip = std::make_shared<engine::AnimationClip>("Countdown", 3.0f);
  // Each string serves as the element's name, its text and the path the clip uses to find it, so
  // all three must change together.
  const char* counts[] = {"3", "2", "1"};
  for (int i = 0; i < 3; ++i) {
    auto& number = engine::ui::addText(ready, ElementDef::at(counts[i], {0, 20}, {240, 160}), counts[i], 140, kWhite);
    number.bold = true;
    number.gameObject().addComponent<engine::ui::Shadow>();
    // Each number owns one second of the clip. For "2" (i = 1) the keys read off at 0, on at 1 and
    // off at 2. For "3" the first two keys both fall at 0 and both say on.
    clip->active(counts[i], {{0.0f, i == 0}, {1.0f * static_cast<float>(i), true}, {1.0f * static_cast<float>(i + 1), false}});
    // Each number shrinks from 1.6 times its size to normal in the first 0.35 seconds of its turn;
    // "1" does so from 2.0 to 2.35.
    clip->scale(counts[i], {{1.0f * static_cast<float>(i), engine::Vec3(1.6f)}, {1.0f * static_cast<float>(i) + 0.35f, engine::Vec3(1.0f)}});
  }
  auto& readyAnimator = ready.addComponent<engine::Animator>();
  // Game time stands still until this countdown ends, so on scaled time the clip would not
  // advance.
  readyAnimator.updateMode = engine::Animator::UpdateMode::UnscaledTime;
  readyAnimator.addState("Countdown", clip);
  ui.readyCountdown = &ready;
  ui.readyAnimator = &readyAnimator;
  ready.setActive(false);
  return ui;
}

}  // namespace scenes
