#include "game/scenes/run_canvas.hpp"

#include <memory>
#include <string>
#include <utility>

#include "engine/animation_clip.hpp"
#include "engine/engine.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_builder.hpp"
#include "game/assets/sprite_library.hpp"
#include "game/kit/FloatingPop.hpp"
#include "game/progress/saved_progress.hpp"
#include "game/scenes/menu_kit.hpp"
#include "game/scenes/ui_size.hpp"
#include "game/vocab/animator_params.hpp"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using engine::ui::ElementDef;
using namespace menu;

constexpr Color kRed{0.9f, 0.27f, 0.3f, 1};
constexpr Color kCoinInk{0.82f, 0.52f, 0.04f, 1};  // the gold of coins, dark enough to read on a card

// Where things sit, in canvas units. The banner strip (320 x 50) takes the
// bottom middle of the screen, so in portrait the thumb buttons stand above it;
// the score gets a row of its own under the hearts there, since the hearts and
// the pause button fill the top row of a narrow screen (and of a wide one at
// the largest text size).
struct Layout {
  Layout(bool portrait, const progress::SavedProgress& saved)
      : leftHanded(saved.leftHanded()),
        calm(saved.reduceMotion()),
        scoreY(portrait || saved.textSize() > 125 ? -116.0f : -44.0f),
        fly(portrait ? 128.0f : 136.0f),
        turbo(portrait ? 106.0f : 112.0f),
        bottom(portrait ? 66.0f : 36.0f),
        bannerY(portrait ? -250.0f : -150.0f),
        readyY(portrait ? 170.0f : 112.0f) {}
  bool leftHanded;     // fly under the left thumb, turbo under the right
  bool calm;           // reduced motion: nothing swells, beats or pulses
  float topRow = -44;  // centre of the top row, from the top edge
  float scoreY;
  float fly, turbo;  // diameters
  float bottom;      // clear space under the thumb buttons
  float side = 24;   // and beside them
  float bannerY;     // the golden-mode banners, from the top edge
  float readyY;      // the 3-2-1 above the character, which the camera shows at the
                     // screen's centre
};

engine::ui::Image& veil(GameObject& parent, const char* name, Color color, const char* sprite) {
  auto& image =
      engine::ui::addImage(parent, ElementDef::fill(name), color, assets::librarySprite(parent.engine(), sprite));
  image.raycastTarget = false;
  return image;
}

engine::Animator& unscaledAnimator(GameObject& object) {
  auto& animator = object.addComponent<engine::Animator>();
  animator.updateMode = engine::Animator::UpdateMode::UnscaledTime;
  return animator;
}

// A round, see-through thumb button in the menu's style: its icon large in the
// middle, a short caption under it and a light rim that keeps it readable over
// any part of the track.
engine::ui::Button& thumbButton(GameObject& parent, const ElementDef& def, const char* icon, const char* caption,
                                Color color) {
  engine::Engine& engine = parent.engine();
  engine::ui::ButtonLook look;
  look.color = Color{color.r, color.g, color.b, 0.78f};
  engine::ui::Button& button = engine::ui::addButton(parent, def, "", look);
  button.getComponent<engine::ui::Image>()->sprite = assets::librarySprite(engine, "circle");
  const float d = def.sizeDelta.x;
  engine::ui::addImage(button.gameObject(), ElementDef::at("Rim", {0, 0}, {d, d}), Color{1, 1, 1, 0.4f},
                       assets::librarySprite(engine, "ring"))
      .raycastTarget = false;
  const float iconY = caption ? d * 0.08f : 0.0f;
  engine::ui::addImage(button.gameObject(), ElementDef::at("Icon", {0, iconY}, Vec2(d * (caption ? 0.46f : 0.55f))),
                       kWhite, assets::librarySprite(engine, icon))
      .raycastTarget = false;
  if (caption)
    addLabel(button.gameObject(), ElementDef::at("Caption", {0, -d * 0.28f}, {d, 24}), caption, d * 0.15f, kWhite,
             true);
  return button;
}

// Score and hearts across the top; the last-life mark takes the hearts' place
// when there are none.
void addHud(GameObject& canvas, const Layout& l, RunCanvas& ui) {
  engine::Engine& engine = canvas.engine();
  auto& score = addLabel(canvas, ElementDef::at("Score", {0, l.scoreY}, {320, 64}, {0.5f, 1}), "0", 48, kWhite, true);
  auto& shadow = score.gameObject().addComponent<engine::ui::Shadow>();
  shadow.effectColor = Color{0.05f, 0.08f, 0.2f, 0.45f};
  shadow.effectDistance = Vec2(0, -3);
  ui.score = &score;
  // A gate passed: the score swells and glows gold for a moment.
  auto& pulse = score.gameObject().addComponent<game::Flourish>();
  pulse.seconds = 0.28f;
  pulse.scale = {{0.0f, 1.0f}, {0.08f, 1.3f}, {0.28f, 1.0f}};
  pulse.glow = {{0.0f, 0.0f}, {0.08f, 1.0f}, {0.28f, 0.0f}};
  pulse.tint = kGold;
  ui.scorePulse = &pulse;

  const ElementDef heartsAt = ElementDef::at("HealthBar", {130, l.topRow}, {220, 44}, {0, 1});
  ui.healthBar = &engine::ui::addElement(canvas, heartsAt).gameObject();
  ElementDef markAt = heartsAt;
  markAt.name = "LastLife";
  markAt.sizeDelta = {196, 44};
  markAt.position.x = 118;
  GameObject& mark = engine::ui::addImage(canvas, markAt, kRed, assets::librarySprite(engine, "panel")).gameObject();
  mark.getComponent<engine::ui::Image>()->raycastTarget = false;
  engine::ui::addImage(mark, ElementDef::at("Heart", {-70, 0}, {32, 32}), kWhite,
                       assets::librarySprite(engine, "heart"))
      .raycastTarget = false;
  addLabel(mark, ElementDef::at("Label", {18, 0}, {140, 36}), "LAST LIFE", 22, kWhite, true);
  auto beat = engine::makeClip("Beat", 0.8f, true);
  beat->scale("", {{0.0f, Vec3(1.0f)}, {0.12f, Vec3(1.08f)}, {0.3f, Vec3(1.0f)}, {0.8f, Vec3(1.0f)}});
  if (!l.calm) unscaledAnimator(mark).addState("Beat", beat);
  mark.setActive(false);
  ui.lastLife = &mark;
}

// Fly and turbo under the thumbs (fly on the right, or on the left for the
// left-handed), pause in the top-right corner.
void addControls(GameObject& canvas, const Layout& l, RunCanvas& ui) {
  ui.controls = &engine::ui::addElement(canvas, ElementDef::fill("Controls")).gameObject();
  GameObject& controls = *ui.controls;
  // A thumb button's centre and its anchor: the bottom corner on the given
  // side.
  auto corner = [&l](float diameter, bool left) {
    const float x = l.side + diameter / 2;
    return std::pair{Vec2(left ? x : -x, l.bottom + diameter / 2), Vec2(left ? 0.0f : 1.0f, 0.0f)};
  };
  const auto [flyAt, flyAnchor] = corner(l.fly, l.leftHanded);
  ui.fly = &thumbButton(controls, ElementDef::at("FlyButton", flyAt, Vec2(l.fly), flyAnchor), "wing", "FLY", kBlue);
  ui.fly->shortcut = engine::Key::Space;
  const auto [turboAt, turboAnchor] = corner(l.turbo, !l.leftHanded);
  ui.turboRest =
      &engine::ui::addElement(controls, ElementDef::at("TurboRest", turboAt, {10, 10}, turboAnchor)).gameObject();
  ui.turboPressed =
      &engine::ui::addElement(controls, ElementDef::at("TurboPressed", turboAt + Vec2(0, -8), {10, 10}, turboAnchor))
           .gameObject();
  ui.turbo = &thumbButton(controls, ElementDef::at("TurboButton", turboAt, Vec2(l.turbo), turboAnchor), "bolt", "TURBO",
                          kOrange);
  ui.turbo->shortcut = engine::Key::T;
  ui.pause =
      &thumbButton(controls, ElementDef::at("PauseButton", {-50, l.topRow}, {64, 64}, {1, 1}), "pause", nullptr, kInk);
  ui.pause->shortcut = engine::Key::Escape;
}

// Looks beneath the HUD: the golden sky and the red edges of a hit, each hidden
// until it shows.
void addVeils(GameObject& canvas, RunCanvas& ui) {
  // Golden mode tints the sky: a golden veil from the top edge, faded in while
  // it lasts and out after it.
  ui.skyTint = &veil(canvas, "SkyTint", Color{1.0f, 0.7f, 0.12f, 0.0f}, "fade");
  ui.skyTint->gameObject().setActive(false);

  // The flourishes sit on the canvas, which is always there, so that what they
  // show is hidden in between.
  GameObject& edges = veil(canvas, "HitFlash", Color{0.95f, 0.1f, 0.12f, 0.0f}, "vignette").gameObject();
  edges.setActive(false);
  auto& flashing = canvas.addComponent<game::Flourish>();
  flashing.target = edges;
  flashing.seconds = 0.45f;
  flashing.alpha = {{0.0f, 0.9f}, {0.1f, 0.8f}, {0.45f, 0.0f}};
  ui.hitFlash = &flashing;
}

// A label that says what a pickup was worth, made where it was taken; it rises,
// fades and goes.
engine::TemplateRef popTemplate(const char* name, const char* text, Color color) {
  return engine::makeTemplate(name, [text, color](GameObject& root) {
    auto& rect = root.addComponent<engine::ui::RectTransform>();
    rect.setSizeDelta({120, 48});
    auto& label = root.addComponent<engine::ui::Text>();
    label.text = text;
    label.fontSize = 36;
    label.bold = true;
    label.color = color;
    auto& shadow = root.addComponent<engine::ui::Shadow>();
    shadow.effectColor = Color{0.05f, 0.08f, 0.2f, 0.55f};
    shadow.effectDistance = Vec2(0, -3);
    root.addComponent<game::FloatingPop>();
  });
}

// A pill that pops in, holds and fades: the golden-mode banners, shown only
// while they play.
game::Flourish& banner(GameObject& canvas, const Layout& l, const char* name, const char* text, Color color,
                       const char* icon, engine::ui::Text** label) {
  const float y = l.bannerY;
  engine::Engine& engine = canvas.engine();
  GameObject& pill = engine::ui::addImage(canvas, ElementDef::at(name, {0, y}, {440, 78}, {0.5f, 1}), color,
                                          assets::librarySprite(engine, "button"))
                         .gameObject();
  pill.getComponent<engine::ui::Image>()->raycastTarget = false;
  auto& shadow = pill.addComponent<engine::ui::Shadow>();
  shadow.effectColor = Color{0.05f, 0.08f, 0.2f, 0.35f};
  shadow.effectDistance = Vec2(0, -6);
  auto& group = pill.addComponent<engine::ui::CanvasGroup>();
  group.alpha = 0;
  group.blocksRaycasts = false;
  for (float side : {-1.0f, 1.0f}) {
    engine::ui::addImage(pill, ElementDef::at(side < 0 ? "IconLeft" : "IconRight", {side * 180, 0}, {44, 44}), kWhite,
                         assets::librarySprite(engine, icon))
        .raycastTarget = false;
  }
  auto& words = addLabel(pill, ElementDef::at("Label", {0, 0}, {310, 56}), text, 36, kWhite, true);
  auto& wordsShadow = words.gameObject().addComponent<engine::ui::Shadow>();
  wordsShadow.effectColor = Color{0.05f, 0.08f, 0.2f, 0.4f};
  wordsShadow.effectDistance = Vec2(0, -2);
  if (label) *label = &words;
  pill.setActive(false);

  auto& show = canvas.addComponent<game::Flourish>();
  show.target = pill;
  show.seconds = 2.2f;
  show.alpha = {{0.0f, 0.0f}, {0.12f, 1.0f}, {1.8f, 1.0f}, {2.2f, 0.0f}};
  if (!l.calm) show.scale = {{0.0f, 0.5f}, {0.18f, 1.12f}, {0.3f, 1.0f}, {1.8f, 1.0f}, {2.2f, 0.9f}};
  return show;
}

// A line that says an ad could not be had; hidden until an ad fails.
GameObject& notice(GameObject& card, const char* name, float y) {
  auto& text = addLabel(card, ElementDef::at(name, {0, y}, {340, 28}), "No ad is ready right now", 19, kRed, true);
  text.gameObject().setActive(false);
  return text.gameObject();
}

// One of the losing panel's tallies: a pill with the currency's icon and the
// run's count beside it.
engine::ui::Text& tally(GameObject& card, const char* name, float x, float y, const char* icon, Color color) {
  engine::Engine& engine = card.engine();
  GameObject& pill = engine::ui::addImage(card, ElementDef::at(std::string(name) + "Pill", {x, y}, {150, 50}),
                                          Color{kInk.r, kInk.g, kInk.b, 0.07f}, assets::librarySprite(engine, "panel"))
                         .gameObject();
  pill.getComponent<engine::ui::Image>()->raycastTarget = false;
  engine::ui::addImage(pill, ElementDef::at("Icon", {-48, 0}, {36, 36}), kWhite, assets::librarySprite(engine, icon))
      .raycastTarget = false;
  return addLabel(pill, ElementDef::at(name, {20, 0}, {100, 44}), "0", 32, color, true);
}

void addPauseMenu(GameObject& canvas, RunCanvas& ui) {
  const Dialog pause = addCard(canvas, "PauseMenu", {340, 300}, "Paused");
  ui.pauseMenu = pause.root;
  ui.resume = &addRaisedButton(*pause.card, ElementDef::at("Resume", {0, 6}, {250, 70}), "Resume", kGreen, 30, "play");
  ui.pauseHome = &addRaisedButton(*pause.card, ElementDef::at("Home", {0, -86}, {250, 70}), "Home", kBlue, 30);
  ui.pauseMenu->setActive(false);
}

// What the run brought in, the offer to double it, restart and home; every row
// centred on the card. The card stays clear of the score row above it in both
// orientations.
void addLosingPanel(GameObject& canvas, RunCanvas& ui) {
  const Dialog losing = addCard(canvas, "LosingPanel", {400, 390}, "Run over");
  ui.losingPanel = losing.root;
  GameObject& card = *losing.card;
  addLabel(card, ElementDef::at("ScoreTitle", {0, 102}, {300, 26}), "SCORE", 20, kMuted, true);
  ui.endScore = &addLabel(card, ElementDef::at("EndScore", {0, 64}, {300, 58}), "0", 52, kInk, true);
  ui.endCoins = &tally(card, "EndCoins", -82, 8, "coin", kCoinInk);
  ui.endMoney = &tally(card, "EndMoney", 82, 8, "gem", kGreen);
  ui.doubleReward = &addRaisedButton(card, ElementDef::at("DoubleReward", {0, -56}, {320, 62}), "Double your reward",
                                     kOrange, 24, "play");
  // The notice sits on the offer, so that both go once the ad has paid.
  ui.doubleRewardFailed = &notice(ui.doubleReward->gameObject(), "DoubleRewardFailed", -45);
  ui.restart = &addRaisedButton(card, ElementDef::at("Restart", {-82, -150}, {150, 62}), "Restart", kGreen, 26);
  ui.losingHome = &addRaisedButton(card, ElementDef::at("Home", {82, -150}, {150, 62}), "Home", kBlue, 26);
  // A sticker on the card's top-right corner, clear of the title's words.
  GameObject& best = engine::ui::addImage(card, ElementDef::at("NewBest", {150, 162}, {150, 44}), kGold,
                                          assets::librarySprite(card.engine(), "panel"))
                         .gameObject();
  best.getComponent<engine::ui::Image>()->raycastTarget = false;
  best.transform().setLocalEulerAngles({0, 0, -12});
  addLabel(best, ElementDef::fill("Label"), "New best!", 22, kInk, true);
  ui.newBest = &best;
  ui.losingPanel->setActive(false);
}

// Shown when the run is lost: a countdown, an ad to keep flying, or no thanks.
void addContinueOffer(GameObject& canvas, RunCanvas& ui) {
  engine::Engine& engine = canvas.engine();
  const Dialog offer = addCard(canvas, "ContinueOffer", {400, 390}, "Keep flying?");
  ui.continueOffer = offer.root;
  GameObject& card = *offer.card;
  engine::ui::addImage(card, ElementDef::at("Dial", {0, 52}, {116, 116}), kGold, assets::librarySprite(engine, "ring"))
      .raycastTarget = false;
  ui.continueTimer = &addLabel(card, ElementDef::at("Countdown", {0, 52}, {112, 90}), "5", 60, kOrange, true);
  addLabel(card, ElementDef::at("Caption", {0, -24}, {360, 30}), "Watch an ad to continue this run", 21, kMuted, true);
  ui.continueFailed = &notice(card, "ContinueFailed", -52);
  ui.watchToContinue =
      &addRaisedButton(card, ElementDef::at("WatchToContinue", {0, -102}, {300, 64}), "Watch ad", kGreen, 30, "play");
  engine::ui::ButtonLook quiet;
  quiet.color = Color{kInk.r, kInk.g, kInk.b, 0.08f};
  quiet.labelColor = kMuted;
  quiet.fontSize = 21;
  ui.noThanks = &engine::ui::addButton(card, ElementDef::at("NoThanks", {0, -167}, {200, 40}), "No thanks", quiet);
  ui.continueOffer->setActive(false);
}

// After a continue: 3, 2, 1 above the character, then game time runs again (the
// scene adds the event).
void addReadyCountdown(GameObject& canvas, const Layout& l, RunCanvas& ui) {
  GameObject& ready = engine::ui::addElement(canvas, ElementDef::fill("ReadyCountdown")).gameObject();
  auto clip = engine::makeClip("Countdown", 3.0f);
  const char* counts[] = {"3", "2", "1"};
  for (int i = 0; i < 3; ++i) {
    auto& number = addLabel(ready, ElementDef::at(counts[i], {0, l.readyY}, {220, 150}), counts[i], 130, kWhite, true);
    auto& shadow = number.gameObject().addComponent<engine::ui::Shadow>();
    shadow.effectColor = Color{0.05f, 0.08f, 0.2f, 0.5f};
    shadow.effectDistance = Vec2(0, -6);
    const float from = static_cast<float>(i);
    clip->active(counts[i], {{0.0f, i == 0}, {from, true}, {from + 1, false}});
    clip->scale(counts[i], {{from, Vec3(1.6f)}, {from + 0.35f, Vec3(1.0f)}});
  }
  auto& readyAnimator = unscaledAnimator(ready);
  readyAnimator.addState("Countdown", clip);
  ui.readyCountdown = &ready;
  ui.readyAnimator = &readyAnimator;
  ready.setActive(false);
}

// The time-stop overlay: a violet veil that fades in and out in real time.
void addTimeStopOverlay(GameObject& canvas, const Layout& l, RunCanvas& ui) {
  auto& veilImage = engine::ui::addImage(canvas, ElementDef::fill("TimeStopOverlay"), Color{0.45f, 0.25f, 0.95f, 0.0f});
  veilImage.raycastTarget = false;
  auto& space = unscaledAnimator(veilImage.gameObject());
  auto off = engine::makeClip("Off", 0.3f);
  off->tint("", {{0.0f, Color{0.45f, 0.25f, 0.95f, 0.0f}}});
  space.addState("Off", off);
  auto on = engine::makeClip("On", 1.2f, true);
  on->tint("", {{0.0f, Color{0.45f, 0.25f, 0.95f, 0.22f}},
                {0.6f, Color{0.45f, 0.25f, 0.95f, l.calm ? 0.22f : 0.34f}},  // a pulse, unless calm
                {1.2f, Color{0.45f, 0.25f, 0.95f, 0.22f}}});
  space.addState("On", on);
  space.addTransition(engine::AnimatorTransition::onTrigger(engine::kAnyState, "On", animator_params::kSpaceAnimOn));
  space.addTransition(engine::AnimatorTransition::onTrigger(engine::kAnyState, "Off", animator_params::kSpaceAnimOff));
  ui.spaceAnim = &space;
}

}  // namespace

RunCanvas buildRunCanvas(engine::Engine& engine, bool portrait) {
  RunCanvas ui;
  const Layout layout(portrait, progress::SavedProgress(engine.prefs()));
  GameObject& canvas = addSizedCanvas(engine, "Canvas");
  ui.canvas = &canvas;
  // Drawn in this order: the looks beneath the HUD, the HUD, the controls, the
  // banners, the time-stop veil, the panels over everything, and the pops of
  // pickups (made during the run, so after all of these).
  addVeils(canvas, ui);
  addHud(canvas, layout, ui);
  ui.pops = &canvas;
  ui.coinPop = popTemplate("CoinPop", "+10", kGold);
  ui.moneyPop = popTemplate("MoneyPop", "+1", Color{0.45f, 1.0f, 0.6f, 1});
  addControls(canvas, layout, ui);
  ui.goldenBanner = &banner(canvas, layout, "GoldenBanner", "GOLDEN MODE", kGold, "star", nullptr);
  ui.endBanner = &banner(canvas, layout, "EndBanner", "Faster!", kOrange, "bolt", &ui.endBannerText);
  addTimeStopOverlay(canvas, layout, ui);
  addPauseMenu(canvas, ui);
  addLosingPanel(canvas, ui);
  addContinueOffer(canvas, ui);
  addReadyCountdown(canvas, layout, ui);
  return ui;
}

}  // namespace scenes
