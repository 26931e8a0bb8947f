#include "game/scenes/run_scene.hpp"

#include <memory>

#include "engine/action.hpp"
#include "engine/animation_clip.hpp"
#include "engine/audio.hpp"
#include "engine/camera.hpp"
#include "engine/collider.hpp"
#include "engine/engine.hpp"
#include "engine/light.hpp"
#include "engine/particle_system.hpp"
#include "engine/render.hpp"
#include "engine/rigidbody.hpp"
#include "game/ads/ShowAdToDoubleYourReward.hpp"
#include "game/ads/keepPlayingScript.hpp"
#include "game/assets/cosmetic_models.hpp"
#include "game/assets/sound_bank.hpp"
#include "game/kit/BestScore.hpp"
#include "game/kit/CameraShake.hpp"
#include "game/kit/CorridorBounds.hpp"
#include "game/menus/SomeButtonsEffects.hpp"
#include "game/menus/sceneChanger.hpp"
#include "game/presentation/camShake.hpp"
#include "game/presentation/folowTheCube.hpp"
#include "game/presentation/transSmooth.hpp"
#include "game/run/VOIDSTART.hpp"
#include "game/run/destroy.hpp"
#include "game/run/healthScript.hpp"
#include "game/run/homeButtonScript.hpp"
#include "game/run/losing.hpp"
#include "game/run/losingButtons.hpp"
#include "game/run/movee.hpp"
#include "game/run/pauseScript.hpp"
#include "game/run/sRoadScript.hpp"
#include "game/run/shake.hpp"
#include "game/run/uReadyScript.hpp"
#include "game/scenes/run_canvas.hpp"
#include "game/scenes/run_feedback.hpp"
#include "game/scenes/run_layers.hpp"
#include "game/scenes/run_looks.hpp"
#include "game/scenes/run_templates.hpp"
#include "game/scenes/run_theme.hpp"
#include "game/shop/skinSetter.hpp"
#include "game/shop/tailSetter.hpp"
#include "game/shop/wingSetter.hpp"
#include "game/vocab/animator_params.hpp"
#include "game/vocab/item_kinds.hpp"
#include "game/vocab/tags.hpp"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec3;

// The corridor: the player flies between two border walls, over the ground and under the sky floor.
constexpr float kHalfWidth = 13.0f;
constexpr float kGroundY = -12.0f;
constexpr float kSkyFloorY = 13.0f;
constexpr float kCloudHeight = 24.0f;  // where a high flight draws the player
constexpr float kRigLength = 420.0f;   // floor and walls reach far ahead and a little behind
constexpr float kFirstGate = 30.0f;
constexpr float kGateSpacing = 20.0f;  // nextStepRange at the start; each golden mode adds 2
constexpr int kGatesAhead = 4;
// The track's sensor rides this far ahead of the player, and each gate's frame stands as far before its
// trigger, so a gate scores as the player flies through its frame. What a trigger builds is placed from the
// sensor, so it appears this much further ahead: the barrier that ends a golden mode stands one second of
// flight and this lead ahead, and a fan 30 units and this lead ahead, instead of right in front of the player.
constexpr float kSensorLead = 30.0f;

void setUpWorld(engine::Engine& engine) {
  engine::PhysicsWorld& physics = engine.physics();
  // The cleanup trigger removes what lies on the track only; the travelling rig touches only the player.
  for (int layer : {kPlayerLayer, kRigLayer, kCleanupLayer}) physics.setLayersTouch(kCleanupLayer, layer, false);
  physics.setLayersTouch(kRigLayer, kTrackLayer, false);
  physics.setLayersTouch(kRigLayer, kRigLayer, false);
  if (auto* renderer = engine.findService<engine::Renderer>()) {
    engine::RenderSettings& settings = renderer->settings();
    settings.fog = true;
    settings.fogColor = Color{0.56f, 0.74f, 0.95f, 1};
    settings.fogStartDistance = 90;
    settings.fogEndDistance = 300;
    settings.ambientLight = Color{0.5f, 0.53f, 0.62f, 1};
  }
  GameObject& sun = engine.createObject("Sun");
  sun.transform().setEulerAngles({50, -30, 0});
  sun.addComponent<engine::Light>();
}

// The character: the skin, wing and tail chosen in the shop are put on at their places, and big wings open
// for a high flight.
GameObject& buildPlayer(engine::Engine& engine, const RunLooks& looks, assets::CosmeticModels& cosmetics) {
  GameObject& player = engine.createObject("Player");
  player.setTag(tags::kPlayer);
  player.setLayer(kPlayerLayer);
  auto& body = player.addComponent<engine::Rigidbody>();
  body.setConstraints(engine::RigidbodyConstraints::FreezeRotation);
  body.setDrag(0.6f);
  auto& capsule = player.addComponent<engine::CapsuleCollider>();
  capsule.setRadius(0.9f);
  capsule.setHeight(2.6f);
  capsule.setDirection(engine::CapsuleCollider::Axis::Z);

  GameObject& model = engine.createObject("Model", &player);
  // Big wings, shown by the wing animator during a high flight.
  GameObject& bigWings = engine.createObject("BigWings", &model);
  addPart(bigWings, "Left", looks.cube, looks.wing, {-2.4f, 0.4f, 0}, {3.4f, 0.14f, 1.5f}, {0, 0, 18});
  addPart(bigWings, "Right", looks.cube, looks.wing, {2.4f, 0.4f, 0}, {3.4f, 0.14f, 1.5f}, {0, 0, -18});
  // Under the model, so that the dressed character wobbles when it is hit.
  engine.createObject("SkinPlace", &model).addComponent<game::skinSetter>().skins =
      cosmetics.templates(progress::ItemKind::Skin);
  engine.createObject("WingPlace", &model).addComponent<game::wingSetter>().wings =
      cosmetics.templates(progress::ItemKind::Wing);
  engine.createObject("TailPlace", &model).addComponent<game::tailSetter>().tails =
      cosmetics.templates(progress::ItemKind::Tail);

  auto& wings = player.addComponent<engine::Animator>();
  auto folded = std::make_shared<engine::AnimationClip>("Folded", 0.25f);
  folded->active("Model/BigWings", {{0.0f, false}});
  auto open = std::make_shared<engine::AnimationClip>("Open", 0.6f, true);
  open->active("Model/BigWings", {{0.0f, true}});
  open->rotation("Model/BigWings", {{0.0f, Vec3(0, 0, 8)}, {0.3f, Vec3(0, 0, -8)}, {0.6f, Vec3(0, 0, 8)}});
  wings.addState("Folded", folded);
  wings.addState("Open", open);
  wings.addTransition(engine::AnimatorTransition::onTrigger("Folded", "Open", animator_params::kShowWings));
  wings.addTransition(engine::AnimatorTransition::onTrigger("Open", "Folded", animator_params::kHideWings));

  // A hit makes the body wobble while the shake lasts.
  auto& wobble = model.addComponent<engine::Animator>();
  auto still = std::make_shared<engine::AnimationClip>("Still", 0.1f);
  still->position("", {{0.0f, Vec3(0.0f)}});
  auto shaking = std::make_shared<engine::AnimationClip>("Shaking", 0.12f, true);
  shaking->position("",
                    {{0.0f, Vec3(-0.25f, 0.1f, 0)}, {0.06f, Vec3(0.25f, -0.1f, 0)}, {0.12f, Vec3(-0.25f, 0.1f, 0)}});
  wobble.addState("Still", still);
  wobble.addState("Shaking", shaking);
  wobble.addTransition(engine::AnimatorTransition::onBool("Still", "Shaking", animator_params::kShake, true));
  wobble.addTransition(engine::AnimatorTransition::onBool("Shaking", "Still", animator_params::kShake, false));
  auto& reaction = player.addComponent<game::shake>();
  reaction.anim = wobble;
  reaction.restTimer = 0.45f;
  reaction.tagName = tags::kObstacle;
  reaction.destroy = true;  // a barrier that was hit breaks away; walls stay
  return player;
}

// Floor, border walls and the sky floor travel with the player; so do the marks of a high flight.
struct Rig {
  GameObject* skyFloor = nullptr;
  GameObject* closingMark = nullptr;
  GameObject* cloudHeight = nullptr;
};

Rig buildRig(engine::Engine& engine, const RunLooks& looks, GameObject& player) {
  Rig rig;
  GameObject& corridor = engine.createObject("Corridor");
  corridor.setLayer(kRigLayer);
  corridor.addComponent<game::folowTheCube>().player = player;
  const float centre = kRigLength / 2 - 60;
  auto solid = [&](const char* name, Vec3 position, Vec3 size, const engine::MaterialRef& material) -> GameObject& {
    GameObject& part = addPart(corridor, name, looks.cube, material, position + Vec3(0, 0, centre), size);
    part.addComponent<engine::BoxCollider>();
    return part;
  };
  // Floors carry the wall tag that the player's shake reaction spares (it breaks away anything else it hits)
  // and that does no damage.
  solid("Ground", {0, kGroundY - 0.5f, 0}, {kHalfWidth * 2 + 40, 1, kRigLength}, looks.ground)
      .setTag(tags::kTutorialWalls);
  addPart(corridor, "Stripe", looks.cube, looks.roadStripe, {0, kGroundY + 0.02f, centre}, {1.2f, 0.05f, kRigLength});
  solid("LeftWall", {-kHalfWidth - 0.5f, 0, 0}, {1, 40, kRigLength}, looks.wall).setTag(tags::kHudood);
  solid("RightWall", {kHalfWidth + 0.5f, 0, 0}, {1, 40, kRigLength}, looks.wall).setTag(tags::kHudood);
  rig.skyFloor = &solid("SkyFloor", {0, kSkyFloorY + 0.5f, 0}, {kHalfWidth * 2, 1, kRigLength}, looks.skyFloor);
  rig.skyFloor->setTag(tags::kTutorialWalls);
  // Rails along the walls' edges make the border readable through the glass.
  for (float side : {-1.0f, 1.0f}) {
    for (float y : {kGroundY + 0.3f, kSkyFloorY}) {
      addPart(corridor, "Rail", looks.cube, looks.gateGlow, {side * kHalfWidth, y, centre}, {0.35f, 0.35f, kRigLength});
    }
  }
  rig.closingMark = &engine.createObject("ClosingMark", &corridor);
  rig.closingMark->transform().setLocalPosition({0, kSkyFloorY - 2, 0});
  rig.cloudHeight = &engine.createObject("CloudHeight", &corridor);
  rig.cloudHeight->transform().setLocalPosition({0, kCloudHeight, 0});
  // Hills beyond the walls, for a sense of speed.
  for (int i = 0; i < 14; ++i) {
    const float z = -40.0f + 30.0f * static_cast<float>(i);
    const float side = i % 2 ? 1.0f : -1.0f;
    addPart(corridor, "Hill", looks.sphere, looks.hill, {side * (kHalfWidth + 14 + (i % 3) * 5), kGroundY, z},
            {16, 9 + (i % 4) * 3, 18});
  }

  // The cleanup trigger behind the player removes whatever the run has left behind.
  GameObject& sweeper = engine.createObject("CleanupRig");
  sweeper.addComponent<game::folowTheCube>().player = player;
  GameObject& cleanup = engine.createObject("Cleanup", &sweeper);
  cleanup.setLayer(kCleanupLayer);
  cleanup.transform().setLocalPosition({0, 0, -30});
  cleanup.addComponent<engine::Rigidbody>().setKinematic(true);
  auto& box = cleanup.addComponent<engine::BoxCollider>();
  box.setSize({kHalfWidth * 6, 80, 6});
  box.setTrigger(true);
  cleanup.addComponent<game::destroy>();
  return rig;
}

}  // namespace

void buildRunScene(engine::Engine& engine, bool portrait, const std::string& sceneName) {
  auto looks = std::make_shared<const RunLooks>();
  const RunTemplates templates = makeRunTemplates(looks, kHalfWidth, kSensorLead);
  setUpWorld(engine);

  engine.createObject("RunStart").addComponent<game::VOIDSTART>().isPortait = portrait;
  GameObject& startPose = engine.createObject("StartPose");
  GameObject& player = buildPlayer(engine, *looks, *assets::CosmeticModels::create());
  const Rig rig = buildRig(engine, *looks, player);
  RunCanvas ui = buildRunCanvas(engine, portrait);

  // Camera rig: trails the player every physics step and looks at it.
  GameObject& cameraRig = engine.createObject("CameraRig");
  cameraRig.setTag(tags::kMainCamera);
  // A hit shakes it (camShake marks the rig that shakes); the shake comes before the follower, so that it takes
  // its offset back before every follow step.
  cameraRig.addComponent<game::camShake>();
  auto& cameraShake = cameraRig.addComponent<game::CameraShake>();
  cameraRig.transform().setPosition({0, 5.5f, -13});
  auto& camera = cameraRig.addComponent<engine::Camera>();
  camera.fieldOfView = 90;
  camera.backgroundColor = Color{0.56f, 0.74f, 0.95f, 1};
  camera.farClipPlane = 400;
  auto& follow = cameraRig.addComponent<game::transSmooth>();
  follow.player = player;
  follow.offset = {0, 5.5f, -13};
  follow.smoothSpeed = 0.12f;
  // The colour theme: the gates' lamps, the sky, and the bands at the screen's edges.
  addRunTheme(engine, looks->gateLamp, camera);

  // Barrier spots: x comes from one, y from another. They reach from wall to wall and from the ground to the
  // sky floor, so no place is safe; the ground's middle, where a character that stops flying comes to rest,
  // comes up twice as often as any other.
  GameObject& spots = engine.createObject("BarrierSpots");
  game::ObjectList barrierSpots;
  const Vec3 spotPlaces[] = {{-9, -10.5f, 0},  {-4.5f, -5.25f, 0}, {0, 0, 0},
                             {4.5f, 5.25f, 0}, {9, 10.5f, 0},      {0, -10.5f, 0}};
  for (Vec3 at : spotPlaces) {
    GameObject& spot = engine.createObject("Spot", &spots);
    spot.transform().setLocalPosition(at);
    barrierSpots.push_back(spot);
  }

  // Trail points around the player and the turbo trail.
  game::ObjectList trailPoints;
  for (Vec3 at : {Vec3(-1.6f, 0.2f, -1.2f), Vec3(1.6f, 0.2f, -1.2f), Vec3(0, -0.6f, -1.6f)}) {
    GameObject& point = engine.createObject("TrailPoint", &player);
    point.transform().setLocalPosition(at);
    trailPoints.push_back(point);
  }
  GameObject& turboTrail = engine.createObject("TurboTrail", &player);
  turboTrail.transform().setLocalPosition({0, 0, -1.6f});
  turboTrail.transform().setLocalEulerAngles({0, 180, 0});
  auto& trail = turboTrail.addComponent<engine::ParticleSystem>();
  trail.startColor = Color{1.0f, 0.7f, 0.25f, 0.9f};
  trail.startLifetime = 0.0001f;
  trail.startSpeed = 3;
  trail.startSize = 0.6f;
  trail.emissionRate = 60;
  trail.coneAngle = 12;
  trail.endSizeFactor = 0.1f;

  // The track generator rides on a sensor of the player that meets the road gates.
  GameObject& track = engine.createObject("Track", &player);
  track.transform().setLocalPosition({0, 0, kSensorLead});
  auto& sensor = track.addComponent<engine::SphereCollider>();
  sensor.setRadius(0.5f);
  sensor.setTrigger(true);
  auto& road = track.addComponent<game::sRoadScript>();
  road.onEnableSpeed = 20;
  road.speed = 20;
  road.whoRun = player;
  road.startPose = startPose;
  road.barrier = templates.barriers;
  road.nextStepRange = kGateSpacing;
  road.position = barrierSpots;
  road.roadSetter = templates.road;
  road.particle = templates.trail;
  road.particlePoses = trailPoints;
  road.fan = templates.fan;
  road.scoreText = *ui.score;
  road.regularCoin = templates.regularCoin;
  road.coins = templates.coins;
  road.coinSetter = player;
  road.money = templates.money;
  road.cloud = templates.cloud;
  road.healthItem = templates.healthItems;
  road.oClock = templates.clock;
  road.turboButton = ui.turbo->gameObject();
  road.turboButtonShadow = *ui.turboPressed;
  road.turboPoseBack = *ui.turboRest;
  road.mainCamera = camera;
  road.ps = trail;
  // The first gates are there from the start; each one passed builds the next.
  for (int i = 0; i < kGatesAhead; ++i) {
    engine.spawn(templates.road, {0, 0, kSensorLead + kFirstGate + kGateSpacing * static_cast<float>(i)},
                 engine::kIdentity);
  }
  road.nextStep = kSensorLead + kFirstGate + kGateSpacing * (kGatesAhead - 1);

  // Flight.
  auto& flight = player.addComponent<game::movee>();
  flight.rb = *player.getComponent<engine::Rigidbody>();
  flight.speed = 5;
  flight.whoMove = player;
  flight.smoothSpeed = 0.04f;
  flight.cloud = *rig.cloudHeight;
  flight.wingsAnim = *player.getComponent<engine::Animator>();
  flight.floor = *rig.skyFloor;
  flight.theClosingY = *rig.closingMark;
  flight.theStupidWhoFlying = player;
  auto& bounds = player.addComponent<game::CorridorBounds>();
  bounds.halfWidth = kHalfWidth;
  bounds.radius = 0.9f;
  bounds.mover = flight;
  ui.fly->onPress.add(engine::bindAction(flight, &game::movee::canfly));
  ui.fly->onRelease.add(engine::bindAction(flight, &game::movee::cantFly));
  ui.turbo->onPress.add(engine::bindAction(road, &game::sRoadScript::turboDown));
  ui.turbo->onRelease.add(engine::bindAction(road, &game::sRoadScript::turboUp));

  // Health, pickups and the time stop.
  auto& health = player.addComponent<game::healthScript>();
  auto& sound = player.addComponent<engine::AudioSource>();
  if (auto* bank = engine.findService<assets::SoundBank>()) {
    health.coinsAudioClip = bank->coin();
    health.moneyAudioClip = bank->money();
    health.itemAudioClip = bank->item();
  }
  health.coinsAudioPlayer = sound;
  health.moneyAudioPlayer = sound;
  health.itemAudioPlayer = sound;
  health.health = 5;
  health.canvas = *ui.healthBar;
  health.healthBar = templates.healthBars;
  health.tagIt = tags::kObstacle;
  health.healthParticles = templates.healRing;
  health.healthParticlesParent = player;
  health.spaceAnim = *ui.spaceAnim;
  health.coinParticle = templates.coinBurst;
  health.moneyParticle = templates.moneyBurst;
  health.hpParticle = templates.hpBurst;

  // End of the run, pause and the buttons of both panels. A loss shows the continue offer first; it gives way
  // to the losing panel when declined or run out. A continue hides it again, so a second loss shows it anew.
  GameObject& runUi = engine.createObject("RunControl");
  auto& lose = runUi.addComponent<game::losing>();
  lose.losingPanel = *ui.continueOffer;
  lose.unAcitveMe = {track, *ui.controls};
  lose.ps = trail;
  lose.rb = *player.getComponent<engine::Rigidbody>();
  lose.endMenuScore = *ui.endScore;
  lose.coinsText = *ui.endCoins;
  lose.moneyText = *ui.endMoney;
  auto& best = runUi.addComponent<game::BestScore>();
  best.road = road;
  best.newBest = *ui.newBest;
  auto& pause = runUi.addComponent<game::pauseScript>();
  pause.pauseMenu = *ui.pauseMenu;
  pause.pauseButton = ui.pause->gameObject();
  pause.readyCountdown = *ui.readyAnimator;
  ui.pause->onClick.add(engine::bindAction(pause, &game::pauseScript::Pause));
  ui.resume->onClick.add(engine::bindAction(pause, &game::pauseScript::Resume));
  auto& home = runUi.addComponent<game::homeButtonScript>();
  ui.pauseHome->onClick.add(engine::bindAction(home, &game::homeButtonScript::backToHome));
  auto& restart = runUi.addComponent<game::losingButtons>();
  restart.sceneToReload = sceneName;
  ui.restart->onClick.add(engine::bindAction(restart, &game::losingButtons::RestartButton));
  // The loss has credited the run already, so the losing panel's home only changes the scene.
  auto& toMenu = ui.losingHome->gameObject().addComponent<game::sceneChanger>();
  toMenu.sceneToName = "startMenu";
  ui.losingHome->onClick.add(engine::bindAction(toMenu, &game::sceneChanger::Go));
  // The losing panel's two buttons dip while pressed.
  auto& dip = runUi.addComponent<game::SomeButtonsEffects>();
  dip.homeButton = ui.losingHome->gameObject();
  dip.restartButton = ui.restart->gameObject();
  dip.endMenuScore = *ui.endScore;
  ui.losingHome->onPress.add(engine::bindAction(dip, &game::SomeButtonsEffects::homeButtonDownEffect));
  ui.losingHome->onRelease.add(engine::bindAction(dip, &game::SomeButtonsEffects::homeButtonUpEffect));
  ui.restart->onPress.add(engine::bindAction(dip, &game::SomeButtonsEffects::restartButtonDownEffect));
  ui.restart->onRelease.add(engine::bindAction(dip, &game::SomeButtonsEffects::restartButtonUpEffect));

  // The ready countdown's end lets game time run again after a continue; every continue shows it from "3".
  ui.readyAnimator->rewindOnEnable = true;
  auto& ready = ui.readyCountdown->addComponent<game::uReadyScript>();
  ready.me = *ui.readyCountdown;
  ui.readyAnimator->addEvent("Countdown", 3.0f, engine::bindAction(ready, &game::uReadyScript::theWorld));

  // The continue offer: a watched ad undoes what the loss switched off and puts the player back in the middle.
  auto& offer = ui.continueOffer->addComponent<game::keepPlayingScript>();
  offer.timerText = *ui.continueTimer;
  offer.destroyMe = *ui.continueOffer;
  offer.ActiveMe = *ui.losingPanel;
  offer.areYourReady = *ui.readyCountdown;
  offer.gimmeAPose = player;
  offer.activeUs = lose.unAcitveMe;
  offer.unFreezeMyPose = *player.getComponent<engine::Rigidbody>();
  offer.activeMeOnAdFaild = *ui.continueFailed;
  ui.watchToContinue->onClick.add(engine::bindAction(offer, &game::keepPlayingScript::ShowAd));
  ui.noThanks->onClick.add(engine::bindAction(offer, &game::keepPlayingScript::NoThanks));

  // The double-reward offer goes, with its notice, once its ad has paid.
  auto& doubling = ui.doubleReward->gameObject().addComponent<game::ShowAdToDoubleYourReward>();
  doubling.destroyMeWhenGetCoins = ui.doubleReward->gameObject();
  doubling.activeOnFaild = *ui.doubleRewardFailed;
  ui.doubleReward->onClick.add(engine::bindAction(doubling, &game::ShowAdToDoubleYourReward::ShowAd));

  addRunFeedback(engine, ui, {&player, &health, &road, &cameraRig, &cameraShake, follow.offset});
}

}  // namespace scenes
