#pragma once
// The track generator of the main run: moves the runner forward, builds the next road segment with its
// barriers, fan and trail particles at every road trigger, scatters pickups ahead, keeps the score, runs the
// golden mode (8 real seconds of coins without new road, then a faster run) and the turbo button, and eases
// the camera's field of view between the normal and the turbo view.

#include "engine/camera.hpp"
#include "engine/component.hpp"
#include "engine/particle_system.hpp"
#include "engine/ui/graphic.hpp"
#include "game/vocab/refs.hpp"

namespace game {

class sRoadScript : public engine::Component {
 public:
  float speed = 20;
  float onEnableSpeed = 20;
  ObjectRef whoRun;
  ObjectRef startPose;
  float nextStep = 0;
  TemplateList barrier;
  float nextStepRange = 40;
  ObjectList position;
  TemplateRef roadSetter;
  TemplateRef particle;
  ObjectList particlePoses;
  TemplateRef fan;
  Ref<engine::ui::Text> scoreText;
  TemplateRef regularCoin;
  TemplateList coins;
  ObjectRef coinSetter;
  TemplateRef money;
  TemplateRef cloud;
  TemplateList healthItem;
  TemplateRef oClock;
  ObjectRef turboButton;
  ObjectRef turboButtonShadow;
  ObjectRef turboPoseBack;
  Ref<engine::Camera> mainCamera;
  Ref<engine::ParticleSystem> ps;

  void onEnable() override;
  void start() override;
  void fixedUpdate() override;
  void update() override;
  void onTriggerEnter(engine::Collider& other) override;

  void turboDown();
  void turboUp();

  // Read-outs for tests and tools.
  int score() const { return currentScore; }
  bool goldenMode() const { return maxCurrent <= static_cast<float>(unOfficalCurrentScore); }
  bool spawnAllowed() const { return canInstaint; }

 private:
  // Draws the template (from an array: its index first), then X and Y in [-10, 10), and places the copy
  // at (X, Y, z of coinSetter + 100).
  void placePickup(const TemplateRef& pickup);
  void placePickup(const TemplateList& pickups);
  void placeBarrier(float z);
  float startZ() const;
  void resumeAfterContinue();

  int setFanPossible = 0;
  float timer = 50;
  bool canInstaint = true;
  // A road trigger met while the run was lost built nothing; a continue then has to build again (see update).
  bool buildingCutByLoss = false;
  int currentScore = 0;
  int unOfficalCurrentScore = 0;
  float goldeModeTimer = 8;
  float maxCurrent = 150;
  int regularCoinPossible = 0;
  int goodCoinsPossible = 0;
  int moneyPossible = 0;
  int cloudPossible = 0;
  int healthPossible = 0;
  int oColckPossible = 0;
  bool zoom = true;
  engine::Vec3 regularFiledView{90.0f, 0.0f, 0.0f};
  engine::Vec3 lowFiledView{90.0f, 0.0f, 0.0f};
  engine::Vec3 highFilledView{130.0f, 0.0f, 0.0f};
};

}  // namespace game
