// The animator: triggers that wait until a transition consumes them, bool transitions, clips that drive
// pose, colour and activity, and events at a clip time, in scaled and in unscaled time.

#include <gtest/gtest.h>

#include "engine/animator.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "support/expect_near.hpp"
#include "support/frames.hpp"
#include "support/headless_engine.hpp"

using engine::Animator;
using engine::AnimatorTransition;
using engine::Vec3;

namespace {

using testing_support::kFrame;

// An animator with the wings of the flight controller: "Folded" <-> "Shown" on the triggers "showWings" and
// "hideWings", and "Shaking" while the bool "shake" is true.
struct Wings {
  std::unique_ptr<engine::Engine> engine = testing_support::makeHeadlessEngine();
  engine::GameObject& object = engine->createObject("Wings");
  engine::GameObject& wing = engine->createObject("Wing", &object);
  Animator& animator = object.addComponent<Animator>();

  Wings() {
    auto folded = engine::makeClip("Folded", 0.5f);
    folded->scale("Wing", {{0.0f, Vec3(0.0f)}});
    auto shown = engine::makeClip("Shown", 0.5f);
    shown->scale("Wing", {{0.0f, Vec3(0.0f)}, {0.5f, Vec3(1.0f)}});
    auto shaking = engine::makeClip("Shaking", 0.2f, true);
    shaking->rotation("", {{0.0f, Vec3(0.0f)}, {0.1f, Vec3(0.0f, 0.0f, 10.0f)}, {0.2f, Vec3(0.0f)}});
    animator.addState("Folded", folded);
    animator.addState("Shown", shown);
    animator.addState("Shaking", shaking);
    animator.addTransition(AnimatorTransition::onTrigger("Folded", "Shown", "showWings"));
    animator.addTransition(AnimatorTransition::onTrigger("Shown", "Folded", "hideWings"));
    animator.addTransition(AnimatorTransition::onBool(engine::kAnyState, "Shaking", "shake", true));
    animator.addTransition(AnimatorTransition::onBool("Shaking", "Folded", "shake", false));
  }
  void frames(int count) { testing_support::runFrames(*engine, count); }
};

TEST(Animator, ASetTriggerWaitsUntilATransitionConsumesItOrItIsReset) {
  Wings w;
  w.frames(1);
  EXPECT_EQ(w.animator.currentState(), "Folded");
  // "hideWings" leads nowhere from "Folded": it stays set, and folds the wings the moment they are shown.
  w.animator.setTrigger("hideWings");
  w.frames(3);
  EXPECT_TRUE(w.animator.isTriggerSet("hideWings"));
  w.animator.setTrigger("showWings");
  w.frames(1);
  EXPECT_EQ(w.animator.currentState(), "Shown");
  EXPECT_FALSE(w.animator.isTriggerSet("showWings"));
  w.frames(1);
  EXPECT_EQ(w.animator.currentState(), "Folded");
  EXPECT_FALSE(w.animator.isTriggerSet("hideWings"));

  // Set and reset before the animator looks: nothing happens (the flight controller's every-step pattern).
  w.animator.setTrigger("showWings");
  w.animator.resetTrigger("showWings");
  w.frames(2);
  EXPECT_EQ(w.animator.currentState(), "Folded");
}

TEST(Animator, BoolTransitionsFollowTheValueAndClipsDriveThePose) {
  Wings w;
  w.animator.setTrigger("showWings");
  w.frames(1);
  w.engine->runFrame(0.25);
  // Entered one frame ago, then a quarter second: half the way from 0 to 1, and a frame's worth more.
  testing_support::expectNear(w.wing.transform().localScale(), Vec3((0.25f + static_cast<float>(kFrame)) / 0.5f));
  w.frames(60);
  testing_support::expectNear(w.wing.transform().localScale(), Vec3(1.0f));  // held at the last key

  w.animator.setBool("shake", true);
  w.frames(1);
  EXPECT_EQ(w.animator.currentState(), "Shaking");
  w.frames(5);
  EXPECT_GT(w.object.transform().localEulerAngles().z, 0.5f);
  w.animator.setBool("shake", true);  // still true: the any-state transition does not restart the state
  const float played = w.animator.stateTime();
  w.frames(1);
  EXPECT_GT(w.animator.stateTime(), played);
  w.animator.setBool("shake", false);
  w.frames(1);
  EXPECT_EQ(w.animator.currentState(), "Folded");
  testing_support::expectNear(w.wing.transform().localScale(), Vec3(0.0f));
}

// The ready countdown after a continue: three seconds on real time, then an event ends the freeze.
struct Countdown {
  std::unique_ptr<engine::Engine> engine = testing_support::makeHeadlessEngine();
  engine::GameObject& object = engine->createObject("ReadyCountdown");
  Animator& animator = object.addComponent<Animator>();
  int ended = 0;

  explicit Countdown(Animator::UpdateMode mode) {
    animator.updateMode = mode;
    auto clip = engine::makeClip("Count", 3.0f);
    clip->active("", {{0.0f, true}, {3.0f, false}});
    animator.addState("Count", clip);
    animator.addEvent("Count", 3.0f, [this] {
      ++ended;
      engine->time().setTimeScale(1.0);
    });
  }
};

TEST(Animator, AnEventAtAClipTimeRunsOnceOnUnscaledTimeEvenWhileTimeStandsStill) {
  struct Case {
    Animator::UpdateMode mode;
    int endedAfterFourSeconds;
  };
  for (const Case& c : {Case{Animator::UpdateMode::UnscaledTime, 1}, Case{Animator::UpdateMode::ScaledTime, 0}}) {
    SCOPED_TRACE(c.mode == Animator::UpdateMode::UnscaledTime ? "unscaled" : "scaled");
    Countdown countdown(c.mode);
    countdown.engine->time().setTimeScale(0.0);
    for (int i = 0; i < 179; ++i) countdown.engine->runFrame(kFrame);
    EXPECT_EQ(countdown.ended, 0);
    for (int i = 0; i < 61; ++i) {
      if (countdown.object.activeSelf()) countdown.engine->runFrame(kFrame);
    }
    EXPECT_EQ(countdown.ended, c.endedAfterFourSeconds);
    EXPECT_EQ(countdown.engine->time().timeScale(), c.endedAfterFourSeconds ? 1.0 : 0.0);
    EXPECT_EQ(countdown.object.activeSelf(), c.endedAfterFourSeconds == 0);
  }
}

TEST(Animator, ShownAgainACountdownThatRewindsOnEnablePlaysFromTheStart) {
  for (bool rewind : {true, false}) {
    SCOPED_TRACE(rewind ? "rewinds" : "keeps its state");
    Countdown countdown(Animator::UpdateMode::UnscaledTime);
    countdown.animator.rewindOnEnable = rewind;
    countdown.animator.addEvent("Count", 3.0f, [&countdown] { countdown.object.setActive(false); });
    for (int i = 0; i < 200; ++i) countdown.engine->runFrame(kFrame);
    ASSERT_EQ(countdown.ended, 1);
    countdown.object.setActive(true);
    for (int i = 0; i < 200; ++i) countdown.engine->runFrame(kFrame);
    EXPECT_EQ(countdown.ended, rewind ? 2 : 1);
  }
}

TEST(Animator, LoopingEventsRunEachLoopAndADisabledAnimatorStandsStill) {
  auto engine = testing_support::makeHeadlessEngine();
  Animator& animator = engine->createObject("Sun").addComponent<Animator>();
  int beats = 0;
  animator.addState("Glow", engine::makeClip("Glow", 0.5f, true));
  animator.addEvent("Glow", 0.0f, [&beats] { ++beats; });
  animator.advance(0.0f);
  EXPECT_EQ(beats, 1);  // time 0 on entering
  animator.advance(1.2f);
  EXPECT_EQ(beats, 3);  // 0.5 and 1.0
  animator.setEnabled(false);
  for (int i = 0; i < 60; ++i) engine->runFrame(kFrame);
  EXPECT_EQ(beats, 3);
  EXPECT_FLOAT_EQ(animator.stateTime(), 1.2f);
}

TEST(Animator, ColourAndAlphaTracksDriveTheUiGraphicOrItsGroup) {
  auto engine = testing_support::makeHeadlessEngine();
  engine::GameObject& overlay = engine->createObject("SpaceOverlay");
  auto& image = overlay.addComponent<engine::ui::Image>();
  engine::GameObject& panel = engine->createObject("Panel", &overlay);
  auto& group = panel.addComponent<engine::ui::CanvasGroup>();
  Animator& animator = overlay.addComponent<Animator>();
  auto on = engine::makeClip("On", 1.0f);
  on->tint("", {{0.0f, engine::Color{0, 0, 1, 0}}, {1.0f, engine::Color{0, 0, 1, 1}}});
  on->alpha("Panel", {{0.0f, 1.0f}, {1.0f, 0.0f}});
  animator.addState("On", on);
  animator.advance(0.0f);
  animator.advance(0.25f);
  EXPECT_EQ(image.color, (engine::Color{0, 0, 1, 0.25f}));
  EXPECT_FLOAT_EQ(group.alpha, 0.75f);
}

}  // namespace
