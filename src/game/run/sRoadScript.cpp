/*
 * Builds the run as a chain: a road trigger adds to the score, draws pickups and, while
 * canInstaint holds, places the next road piece, whose trigger continues the chain. Golden mode
 * breaks the chain once unOfficalCurrentScore reaches maxCurrent, and update starts it again when
 * the timer runs out. A lost run breaks it as well, and update repairs that after the loss is
 * lifted.
 */
#include "game/run/sRoadScript.hpp"

#include "engine/collider.hpp"
#include "engine/engine.hpp"
#include "game/progress/saved_progress.hpp"
#include "game/vocab/tags.hpp"

namespace game {

namespace {
template <class T>
const T* pick(engine::Random& random, const std::vector<T>& list) {
  if (list.empty()) return nullptr;
  // The upper bound is exclusive, so a list of 3 gives indexes 0 to 2.
  return &list[static_cast<size_t>(random.range(0, static_cast<int>(list.size())))];
}
}  // namespace

void sRoadScript::onEnable() { speed = onEnableSpeed; }

void sRoadScript::start() {
  currentScore = 0;
  canInstaint = true;
  timer = 50;
  unOfficalCurrentScore = 0;
  goldeModeTimer = 8;
  maxCurrent = 150;
  if (scoreText) scoreText->text = std::to_string(currentScore);
  onEnableSpeed = speed;
}

void sRoadScript::fixedUpdate() {
  if (whoRun) whoRun->transform().translate({0.0f, 0.0f, speed * static_cast<float>(time().deltaTime())});
}

float sRoadScript::startZ() const { return startPose ? startPose->transform().position().z : 0.0f; }

void sRoadScript::placePickup(const TemplateRef& pickup) {
  const float x = static_cast<float>(random().range(-10, 10));
  const float y = static_cast<float>(random().range(-10, 10));
  const float z = (coinSetter ? coinSetter->transform().position().z : 0.0f) + 100.0f;
  if (pickup) engine().spawn(pickup, {x, y, z}, engine::kIdentity);
}

void sRoadScript::placePickup(const TemplateList& pickups) {
  const TemplateRef* chosen = pick(random(), pickups);
  // An empty list passes on an empty template: x and y are still drawn, but nothing is spawned.
  placePickup(chosen ? *chosen : TemplateRef());
}

void sRoadScript::placeBarrier(float z) {
  const TemplateRef* chosen = pick(random(), barrier);
  // X and Y come from separately drawn markers, so 3 markers give up to 9 spots.
  const ObjectRef* forX = pick(random(), position);
  const ObjectRef* forY = pick(random(), position);
  const float angle = static_cast<float>(random().range(-40, 40));
  if (!chosen || !*forX || !*forY) return;
  const engine::Vec3 at{(*forX)->transform().position().x, (*forY)->transform().position().y, z};
  engine().spawn(*chosen, at, engine::fromEulerDegrees({0.0f, 0.0f, angle}));
}

// The trigger met in the lost run placed no road, so no later trigger would come and only a golden mode (which needs
// triggers) would build again: a continued run resumes ahead of the runner, as the end of a golden mode does, but
// without a barrier right in front of a character that has only just been put back.
void sRoadScript::resumeAfterContinue() {
  buildingCutByLoss = false;
  if (goldenMode()) return;  // its end builds again
  nextStep = transform().position().z + speed;
  canInstaint = true;
  if (roadSetter) engine().spawn(roadSetter, {0.0f, 0.0f, nextStep}, engine::kIdentity);
}

void sRoadScript::update() {
  if (buildingCutByLoss && !progress::SavedProgress(prefs()).runLost()) resumeAfterContinue();
  if (scoreText) scoreText->text = std::to_string(currentScore);
  if (timer >= 0) timer -= static_cast<float>(time().deltaTime());

  // Triggers add 5 each, so the first golden mode begins after 30 of them (150) and the next, with
  // maxCurrent at 175, after 35.
  if (maxCurrent <= static_cast<float>(unOfficalCurrentScore)) {
    // Drawn every frame, hence the long odds of 1 in 200 or 150.
    regularCoinPossible = random().range(0, 200);
    if (regularCoinPossible == 2) placePickup(regularCoin);
    goodCoinsPossible = random().range(0, 150);
    if (goodCoinsPossible == 5) placePickup(coins);
    moneyPossible = random().range(0, 200);
    if (moneyPossible == 2) placePickup(money);
    debugLog("Timer is reading:" + engine::formatNumber(goldeModeTimer));
    canInstaint = false;
    goldeModeTimer -= static_cast<float>(time().unscaledDeltaTime());
    if (goldeModeTimer < 0) {
      // Checked before the increase, so 30 still becomes 32 and stays there; from 20 that takes
      // six golden modes.
      if (speed <= 30) {
        nextStepRange += 2;
        speed += 2;
        onEnableSpeed += 2;
      }
      nextStep = transform().position().z + speed;
      canInstaint = true;
      maxCurrent += 25;
      placeBarrier(nextStep);
      if (roadSetter) engine().spawn(roadSetter, {0.0f, 0.0f, nextStep}, engine::kIdentity);
      // Dropping below maxCurrent is what ends golden mode; without it the block would run again
      // next frame.
      unOfficalCurrentScore = 0;
    }
  }
  if (goldeModeTimer <= 0) goldeModeTimer = 8;

  const engine::Vec3& target = zoom ? lowFiledView : highFilledView;
  // Closes an eighth of the remaining gap per frame: from 90 towards 130 it gives 95, then 99.375.
  regularFiledView = regularFiledView + (target - regularFiledView) * 0.125f;
  if (mainCamera) mainCamera->fieldOfView = regularFiledView.x;
}

void sRoadScript::onTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().compareTag(tags::kSetARoad)) return;
  progress::SavedProgress saved(prefs());
  // A loss stops only the building; score and pickups below still go on.
  if (saved.runLost()) {
    canInstaint = false;
    buildingCutByLoss = true;
  }
  currentScore += 5;
  unOfficalCurrentScore += 5;
  saved.setScore(currentScore);

  // With the upper bound exclusive, 1 to 4 means one chance in three; the draws below work alike,
  // down to 1 in 15 for oClock.
  regularCoinPossible = random().range(1, 4);
  if (regularCoinPossible == 2) placePickup(regularCoin);
  goodCoinsPossible = random().range(1, 6);
  if (goodCoinsPossible == 2) placePickup(coins);
  moneyPossible = random().range(1, 3);
  if (moneyPossible == 2) placePickup(money);
  cloudPossible = random().range(1, 14);
  if (cloudPossible == 4) placePickup(cloud);
  healthPossible = random().range(1, 8);
  if (healthPossible == 4) placePickup(healthItem);
  oColckPossible = random().range(1, 16);
  if (oColckPossible == 4) placePickup(oClock);

  if (!canInstaint) return;

  setFanPossible = random().range(1, 10);
  if (setFanPossible == 5) {
    const float angle = static_cast<float>(random().range(-40, 40));
    // Uses nextStep before it advances, so with a range of 40 the fan stands 10 short of the new
    // road piece.
    if (fan) engine().spawn(fan, {0.0f, 0.0f, startZ() + nextStep + 30.0f}, engine::fromEulerDegrees({0, 0, angle}));
  }
  for (int i = 0; i < 3; ++i) {
    const ObjectRef* at = pick(random(), particlePoses);
    if (particle && at && *at) engine().spawn(particle, (*at)->transform().position(), particle->rotation);
  }
  nextStep += nextStepRange;
  placeBarrier(startZ() + nextStep);
  // After 50 seconds of game time each step gets a second barrier at the same z, with its own spot
  // and angle.
  if (timer <= 0) placeBarrier(startZ() + nextStep);
  if (roadSetter) engine().spawn(roadSetter, {0.0f, 0.0f, startZ() + nextStep}, engine::kIdentity);
}

void sRoadScript::turboDown() {
  if (ps) ps->startLifetime = 2.0f;
  if (turboButton && turboButtonShadow) turboButton->transform().setPosition(turboButtonShadow->transform().position());
  zoom = false;
  // turboUp divides by the same factor, so the calls must come in pairs: 20 becomes 30, then 20
  // again.
  speed = speed * 1.5f;
}

void sRoadScript::turboUp() {
  if (ps) ps->startLifetime = 0.0001f;
  if (turboButton && turboPoseBack) turboButton->transform().setPosition(turboPoseBack->transform().position());
  zoom = true;
  speed = speed / 1.5f;
}

}  // namespace game
