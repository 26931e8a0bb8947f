#include "game/scenes/first_mode.hpp"

#include <memory>

#include "engine/action.hpp"
#include "engine/animation_clip.hpp"
#include "engine/animator.hpp"
#include "engine/camera.hpp"
#include "engine/collider.hpp"
#include "engine/engine.hpp"
#include "engine/light.hpp"
#include "engine/mesh_renderer.hpp"
#include "engine/render.hpp"
#include "engine/rigidbody.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/ui_builder.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/kit/FitFieldOfView.hpp"
#include "game/kit/FitInCanvas.hpp"
#include "game/kit/LineEnd.hpp"
#include "game/kit/RunnerSteering.hpp"
#include "game/menus/sceneChanger.hpp"
#include "game/presentation/folowPlayer.hpp"
#include "game/presentation/folowTheCube.hpp"
#include "game/presentation/transSmooth.hpp"
#include "game/progress/saved_progress.hpp"
#include "game/run/change.hpp"
#include "game/run/destroy.hpp"
#include "game/run/losingButtons.hpp"
#include "game/run/roadScript.hpp"
#include "game/run/run.hpp"
#include "game/run/score.hpp"
#include "game/scenes/first_mode_looks.hpp"
#include "game/scenes/run_looks.hpp"
#include "game/scenes/ui_size.hpp"
#include "game/vocab/animator_params.hpp"
#include "game/vocab/tags.hpp"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using engine::ui::ElementDef;

constexpr Color kSky{0.6f, 0.6f, 0.62f, 1};
constexpr Color kInk{0.06f, 0.06f, 0.07f, 1};
constexpr Color kPaper{0.97f, 0.97f, 0.97f, 1};
constexpr Color kCard{0.06f, 0.06f, 0.07f, 0.72f};
constexpr Color kCaption{0.72f, 0.72f, 0.74f, 1};
// Planes 0 to 6 start and end white. Passing plane 0, white, adds a black one as number 7, which
// is where the alternation wants black.
constexpr int kPlanesAtStart = 7;  // odd, so that the planes added go on alternating with those laid first
constexpr float kRunnerSpeed = 9;
constexpr float kLineY = 0;  // the planes' top; the start pose sits one unit above it

// Face and label take opposite tones, so the text stays readable whichever way the flag is set.
engine::ui::ButtonLook monochrome(bool light, float fontSize) {
  engine::ui::ButtonLook look;
  look.color = light ? kPaper : Color{0.18f, 0.18f, 0.2f, 0.95f};
  look.labelColor = light ? kInk : kPaper;
  look.fontSize = fontSize;
  return look;
}

// Gives a null sprite when no UI system is registered; callers pass the result straight on to the
// images.
engine::SpriteRef panelSprite(engine::Engine& engine) {
  auto* ui = engine.findService<engine::ui::UiSystem>();
  return ui ? ui->panelSprite() : nullptr;
}

void setUpWorld(engine::Engine& engine) {
  engine::PhysicsWorld& physics = engine.physics();
  // The sweep behind the runner removes planes and what stands on them, nothing
  // else.
  physics.setLayersTouch(kSweepLayer, kRunnerLayer, false);
  // What remains for the sweep is kLineLayer with its planes, orbs and gates. An object put on the
  // runner's layer would be passed over and stay in the scene.
  physics.setLayersTouch(kSweepLayer, kSweepLayer, false);
  if (auto* renderer = engine.findService<engine::Renderer>()) {
    engine::RenderSettings& settings = renderer->settings();
    settings.fog = true;
    // The same colour as the camera's background, so distant planes dissolve into the sky instead
    // of ending at a visible edge.
    settings.fogColor = kSky;
    settings.fogStartDistance = 45;
    settings.fogEndDistance = 190;
    settings.ambientLight = Color{0.5f, 0.5f, 0.52f, 1};
  }
  GameObject& light = engine.createObject("Light");
  light.transform().setEulerAngles({55, -25, 0});
  light.addComponent<engine::Light>().color = Color{1, 1, 1, 1};
}

// The sun glows softly and flares at every plane: "on" starts a flare, "off"
// ends it once it has played.
GameObject& buildSun(engine::Engine& engine, const FirstModeLooks& looks, GameObject& runner) {
  GameObject& sun = engine.createObject("Sun");
  sun.transform().setPosition({0, 20, 95});
  sun.transform().setLocalScale(Vec3(14));
  sun.addComponent<engine::MeshRenderer>(looks.sphere, looks.whiteMode);
  auto& follow = sun.addComponent<game::folowPlayer>();
  follow.player = runner;
  follow.offset = {0, 20, 95};
  follow.smoothSpeed = 0.2f;
  auto& anim = sun.addComponent<engine::Animator>();
  auto glow = engine::makeClip("Glow", 3.0f, true);
  glow->scale("", {{0.0f, Vec3(14)}, {1.5f, Vec3(14.8f)}, {3.0f, Vec3(14)}});
  auto flare = engine::makeClip("Flare", 0.5f);
  // With reduced motion the flare keeps the sun's size: the state still plays,
  // so the run reads the same.
  const float peak = progress::SavedProgress(engine.prefs()).reduceMotion() ? 14.0f : 18.5f;
  flare->scale("", {{0.0f, Vec3(14)}, {0.12f, Vec3(peak)}, {0.5f, Vec3(14)}});
  anim.addState("Glow", glow);
  anim.addState("Flare", flare);
  anim.addTransition(engine::AnimatorTransition::onTrigger("Glow", "Flare", animator_params::kOn));
  engine::AnimatorTransition back = engine::AnimatorTransition::onTrigger("Flare", "Glow", animator_params::kOff);
  back.afterEnd = true;
  anim.addTransition(back);
  return sun;
}

// The ball, with a grey band round it that shows on either colour of plane.
GameObject& buildRunner(engine::Engine& engine, const FirstModeLooks& looks) {
  GameObject& runner = engine.createObject("Runner");
  runner.setTag(tags::kPlayer);
  runner.setLayer(kRunnerLayer);
  runner.transform().setPosition({0, kLineY + 0.5f, -3});
  auto& body = runner.addComponent<engine::Rigidbody>();
  body.setConstraints(engine::RigidbodyConstraints::FreezeRotation);
  runner.addComponent<engine::SphereCollider>().setRadius(0.5f);
  addPart(runner, "Ball", looks.sphere, looks.whiteMode, {0, 0, 0}, Vec3(1));
  addPart(runner, "Band", looks.cylinder, looks.grey, {0, 0, 0}, {1.05f, 0.08f, 1.05f});
  // A halo above the ball turns black or white with it; a grey shadow shows the
  // ball on either plane.
  addPart(runner, "Halo", looks.cylinder, looks.whiteMode, {0, 0.85f, 0}, {0.8f, 0.015f, 0.8f});
  addPart(runner, "Shadow", looks.cylinder, looks.grey, {0, -0.49f, 0}, {1.15f, 0.005f, 1.15f});
  return runner;
}

// Borrowed pointers into the canvas objects, used only while the scene is being wired. They own
// nothing and should not be kept after the build.
struct Hud {
  engine::ui::Text* planes = nullptr;
  engine::ui::Text* gates = nullptr;
  GameObject* hint = nullptr;
  GameObject* endPanel = nullptr;
  engine::ui::Text* endResult = nullptr;
  engine::ui::Button* restart = nullptr;
  engine::ui::Button* home = nullptr;
  engine::ui::Button* back = nullptr;
};

Hud buildHud(engine::Engine& engine) {
  Hud hud;
  const engine::SpriteRef panel = panelSprite(engine);
  GameObject& canvas = addSizedCanvas(engine, "Canvas");

  // The counts, top centre: planes passed, and the gates among them.
  GameObject& card =
      engine::ui::addImage(canvas, ElementDef::at("ScoreCard", {-106, -66}, {180, 108}, {1, 1}), kCard, panel)
          .gameObject();
  engine::ui::addText(card, ElementDef::at("PlanesCaption", {0, 34}, {170, 24}), "PLANES", 17, kCaption);
  auto& planes = engine::ui::addText(card, ElementDef::at("Planes", {0, -2}, {170, 52}), "0", 46, kPaper);
  planes.bold = true;
  hud.planes = &planes;
  engine::ui::addText(card, ElementDef::at("GatesCaption", {-22, -38}, {90, 22}), "GATES", 15, kCaption,
                      engine::TextAlign::MiddleRight);
  hud.gates = &engine::ui::addText(card, ElementDef::at("Gates", {56, -38}, {60, 22}), "0", 18, kPaper,
                                   engine::TextAlign::MiddleLeft);

  hud.back = &engine::ui::addButton(canvas, ElementDef::at("BackButton", {78, -46}, {124, 52}, {0, 1}), "Menu",
                                    monochrome(false, 22));

  // How to play, fading out once the run is under way; narrower and taller at a
  // large text size, where its lines wrap.
  const Vec2 hintSize = savedUiZoom(engine) > 1.0f ? Vec2(340, 190) : Vec2(480, 92);
  GameObject& hint =
      engine::ui::addImage(canvas, ElementDef::at("Hint", {0, 24 + hintSize.y / 2}, hintSize, {0.5f, 0}), kCard, panel)
          .gameObject();
  hint.getComponent<engine::ui::Image>()->raycastTarget = false;
  engine::ui::addText(hint, ElementDef::fill("Text", 14),
                      "Steer with \u2190 \u2192 or A D, or hold the mouse on a side.\n"
                      "Roll through an orb to turn the world black or white.\nStay on the "
                      "line!",
                      17, kPaper);
  hint.addComponent<engine::ui::CanvasGroup>().blocksRaycasts = false;
  auto& fade = hint.addComponent<engine::Animator>();
  auto clip = engine::makeClip("Fade", 9.0f);
  clip->alpha("", {{0.0f, 1.0f}, {7.5f, 1.0f}, {9.0f, 0.0f}});
  clip->active("", {{0.0f, true}, {9.0f, false}});
  fade.addState("Fade", clip);
  hud.hint = &hint;

  // The end of the run: how far it went, and two ways on.
  GameObject& end = engine::ui::addImage(canvas, ElementDef::fill("EndPanel"), Color{0, 0, 0, 0.55f}).gameObject();
  GameObject& endCard =
      engine::ui::addImage(end, ElementDef::at("Card", {0, 0}, {380, 300}), Color{0.97f, 0.97f, 0.97f, 0.97f}, panel)
          .gameObject();
  endCard.addComponent<game::FitInCanvas>();
  auto& title = engine::ui::addText(endCard, ElementDef::at("Title", {0, 96}, {340, 56}), "Off the line", 38, kInk);
  title.bold = true;
  hud.endResult = &engine::ui::addText(endCard, ElementDef::at("Result", {0, 30}, {340, 48}), "0 planes", 30,
                                       Color{0.3f, 0.3f, 0.32f, 1});
  hud.restart = &engine::ui::addButton(endCard, ElementDef::at("Restart", {-84, -84}, {150, 62}), "Restart",
                                       monochrome(false, 24));
  hud.home =
      &engine::ui::addButton(endCard, ElementDef::at("Home", {84, -84}, {150, 62}), "Menu", monochrome(false, 24));
  end.setActive(false);
  hud.endPanel = &end;
  return hud;
}

// Puts the scene changer on the button's own object, so each button carries its own target and the
// handler's component belongs to the same object as the button.
void goTo(engine::ui::Button& button, const char* scene) {
  auto& changer = button.gameObject().addComponent<game::sceneChanger>();
  changer.sceneToName = scene;
  button.onClick.add(engine::bindAction(changer, &game::sceneChanger::Go));
}

}  // namespace

void buildFirstMode(engine::Engine& engine) {
  auto looks = std::make_shared<const FirstModeLooks>();
  const FirstModeTemplates templates = makeFirstModeTemplates(looks);
  setUpWorld(engine);

  GameObject& startPose = engine.createObject("StartPose");
  startPose.transform().setPosition({0, kLineY + 1, 0});
  for (int i = 0; i < kPlanesAtStart; ++i) {
    const engine::TemplateRef& plane = i % 2 == 0 ? templates.whitePlane : templates.blackPlane;
    engine.spawn(plane, {0, kLineY, kPlaneLength * static_cast<float>(i)}, engine::kIdentity);
  }

  GameObject& runner = buildRunner(engine, *looks);
  GameObject& sun = buildSun(engine, *looks, runner);

  Hud hud = buildHud(engine);

  auto& forward = runner.addComponent<game::run>();
  forward.speed = kRunnerSpeed;
  forward.scoreText = *hud.gates;
  auto& spawner = runner.addComponent<game::roadScript>();
  spawner.startPose = startPose;
  spawner.nextStep = kPlaneLength * (kPlanesAtStart - 1);
  spawner.whitePlane = templates.whitePlane;
  spawner.blackPlane = templates.blackPlane;
  spawner.nextSteoRange = kPlaneLength;
  spawner.sun = sun;
  auto& counter = runner.addComponent<game::score>();
  counter.aScore = *hud.planes;
  auto& colours = runner.addComponent<game::change>();
  colours.blackMode = looks->blackMode;
  colours.whiteMode = looks->whiteMode;
  colours.rend = *runner.transform().child(0)->gameObject().getComponent<engine::MeshRenderer>();
  colours.secondRend = *sun.getComponent<engine::MeshRenderer>();
  colours.thirdRend = *runner.transform().child(2)->gameObject().getComponent<engine::MeshRenderer>();
  auto& steering = runner.addComponent<game::RunnerSteering>();
  steering.body = *runner.getComponent<engine::Rigidbody>();
  steering.sideSpeed = 6;

  // The chase camera looks at a point ahead of the ball, so the line runs up to
  // the horizon; on a narrow screen it opens its view to keep the line's full
  // width. It keeps to the line's middle and height, so a ball that steers or
  // falls off leaves the picture.
  GameObject& track = engine.createObject("CameraTrack");
  track.addComponent<game::folowTheCube>().player = runner;
  GameObject& lookAhead = engine.createObject("LookAhead", &track);
  lookAhead.transform().setLocalPosition({0, kLineY + 0.5f, 9});
  GameObject& cameraObject = engine.createObject("Main Camera");
  cameraObject.setTag(tags::kMainCamera);
  cameraObject.transform().setPosition({0, kLineY + 4.3f, -11.5f});
  auto& camera = cameraObject.addComponent<engine::Camera>();
  camera.backgroundColor = kSky;
  camera.farClipPlane = 400;
  auto& fit = cameraObject.addComponent<game::FitFieldOfView>();
  fit.fieldOfView = 58;
  fit.minHorizontalFieldOfView = 64;
  auto& chase = cameraObject.addComponent<game::transSmooth>();
  chase.player = lookAhead;
  chase.offset = {0, 3.8f, -17.5f};
  chase.smoothSpeed = 0.1f;

  // The sweep behind the runner takes away the planes it has passed.
  GameObject& sweepRig = engine.createObject("SweepRig");
  sweepRig.addComponent<game::folowTheCube>().player = runner;
  GameObject& sweep = engine.createObject("Sweep", &sweepRig);
  sweep.setLayer(kSweepLayer);
  sweep.transform().setLocalPosition({0, 0, -kPlaneLength * 2.5f});
  sweep.addComponent<engine::Rigidbody>().setKinematic(true);
  auto& box = sweep.addComponent<engine::BoxCollider>();
  box.setSize({kPlaneWidth * 6, 80, 2});
  box.setTrigger(true);
  sweep.addComponent<game::destroy>();

  // Off the line: the end panel, and the camera stays where it was while the
  // ball falls away.
  GameObject& control = engine.createObject("RunControl");
  auto& end = control.addComponent<game::LineEnd>();
  end.runner = runner;
  end.fallenBelowY = kLineY - 6;
  end.panel = *hud.endPanel;
  end.result = *hud.endResult;
  end.planes = counter;
  end.stopAtEnd = {game::Ref<engine::Component>(chase), game::Ref<engine::Component>(steering)};
  end.hideAtEnd = {*hud.hint};
  auto& restart = control.addComponent<game::losingButtons>();
  restart.sceneToReload = "firstMode";
  hud.restart->onClick.add(engine::bindAction(restart, &game::losingButtons::RestartButton));
  goTo(*hud.home, "startMenu");
  goTo(*hud.back, "startMenu");
}

}  // namespace scenes
