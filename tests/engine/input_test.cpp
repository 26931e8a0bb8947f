// Input readings: the keyboard tilt ramp and the player's tilt tuning, fingers from the mouse and the script,
// keys of this frame, axes.

#include "engine/input.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/log.hpp"

using engine::Input;
using engine::Key;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

TEST(Input, TheKeyboardTiltRampsTowardsFullTiltAndBack) {
  struct Step {
    const char* what;
    Key key;
    bool down;
    int frames;
    float tilt;  // after those frames
  };
  // 3 per second: 0.05 per frame at 60 frames a second.
  const Step steps[] = {
      {"right held for 10 frames", Key::Right, true, 10, 0.5f},
      {"and on to full tilt", Key::Right, true, 15, 1.0f},
      {"let go: back towards the middle", Key::Right, false, 4, 0.8f},
      {"A turns the other way, from the middle at once", Key::A, true, 2, -0.1f},
      {"let go of A", Key::A, false, 40, 0.0f},
      {"D is right too", Key::D, true, 1, 0.05f},
  };
  // One input goes through all the rows, so each tilt builds on the row before it.
  Input input;
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    input.setKey(s.key, s.down);
    // The rows trace the ramp: 25 frames at 0.05 would be 1.25 but stop at 1; A pressed at 0.8
    // drops that tilt to 0 before its two frames give -0.1; and 40 frames after A is let go end at
    // 0, not beyond it.
    for (int i = 0; i < s.frames; ++i) input.advance(kFrame);
    EXPECT_NEAR(input.acceleration().x, s.tilt, 1e-5f);
  }
  EXPECT_NEAR(input.axis(Input::kHorizontal), 0.05f, 1e-5f);  // the same keys drive the axis

  // The stick and a real accelerometer add to it, within -1..1.
  input.setStick({0.5f, 0.0f});
  input.setDeviceAcceleration({0.7f, 0.0f, -1.0f});
  // The keys' 0.05, the stick's 0.5 and the sensor's 0.7 add up to 1.25, held to 1. No advance is
  // needed for the stick and the sensor to count.
  EXPECT_FLOAT_EQ(input.acceleration().x, 1.0f);
  EXPECT_FLOAT_EQ(input.acceleration().z, -1.0f);
}

TEST(Input, TheTiltTuningLevelsAndInvertsTheSensorAndTheStickAndScalesEverySource) {
  struct Case {
    const char* what;
    // In order: sensitivity, the sensor's level, the stick's level, inverted.
    engine::TiltTuning tuning;
    float sensor, stick;
    bool rightKey;  // held long enough for full keyboard tilt
    float tilt;
  };
  // Each level is taken off its own source, the sum of the two is inverted if asked, the keys are
  // added, and the sensitivity scales the whole. Half as sensitive: 0.5 * (0.3 + 0.2) = 0.25. In
  // the last row the sensor and the stick both level to 0, and the full key tilt of 1 gives 0.5,
  // not inverted.
  const Case cases[] = {
      {"untuned", {}, 0.3f, 0.0f, false, 0.3f},
      {"half as sensitive", {0.5f, 0, 0, false}, 0.3f, 0.2f, false, 0.25f},
      {"twice as sensitive, clamped", {2.0f, 0, 0, false}, 0.6f, 0.0f, false, 1.0f},
      {"the phone held tilted reads level", {1.0f, 0.4f, 0, false}, 0.4f, 0.0f, false, 0.0f},
      {"and tilting further from there", {1.0f, 0.4f, 0, false}, 0.5f, 0.0f, false, 0.1f},
      {"a stick held off-centre reads level", {1.0f, 0, -0.2f, false}, 0.0f, -0.2f, false, 0.0f},
      {"inverted", {1.0f, 0, 0, true}, 0.3f, 0.1f, false, -0.4f},
      {"inverted after levelling", {1.0f, 0.4f, 0, true}, 0.5f, 0.0f, false, -0.1f},
      {"the keys only feel the sensitivity", {0.5f, 0.4f, 0.3f, true}, 0.4f, 0.3f, true, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Input input;
    input.setTiltTuning(c.tuning);
    input.setDeviceAcceleration({c.sensor, -0.5f, -0.8f});
    // The stick's 0.7 must show up neither in the sideways tilt nor in the y reading.
    input.setStick({c.stick, 0.7f});
    input.setKey(Key::Right, c.rightKey);
    // A whole second at 3 per second is more than enough to bring a held key to full tilt.
    input.advance(1.0f);
    EXPECT_NEAR(input.acceleration().x, c.tilt, 1e-5f);
    EXPECT_FLOAT_EQ(input.acceleration().y, -0.5f);  // only the sideways tilt is tuned
    EXPECT_FLOAT_EQ(input.rawSensorTilt(), c.sensor);
    EXPECT_FLOAT_EQ(input.rawStickTilt(), c.stick);
    // The axes are no tilt: the stick and the keys drive them as they are.
    EXPECT_NEAR(input.axis(Input::kHorizontal), std::clamp(c.stick + (c.rightKey ? 1.0f : 0.0f), -1.0f, 1.0f), 1e-5f);
  }
}

TEST(Input, MouseButtonsAndScriptFingersCountAsTouches) {
  Input input;
  input.pointerDown(Input::kSecondMousePointer, {10.0f, 20.0f});
  EXPECT_EQ(input.touchCount(), 1);
  EXPECT_FALSE(input.pointerHeld());  // the right button alone is not the primary pointer
  input.pointerDown(Input::kMousePointer, {10.0f, 20.0f});
  EXPECT_EQ(input.touchCount(), 2);
  EXPECT_TRUE(input.pointerHeld());
  input.pointerUp(Input::kMousePointer, {10.0f, 20.0f});
  input.pointerUp(Input::kSecondMousePointer, {10.0f, 20.0f});
  EXPECT_EQ(input.touchCount(), 0);

  input.movePointerTo({300.0f, 200.0f});
  input.setTouches(2);
  EXPECT_EQ(input.touchCount(), 2);
  input.movePointerTo({350.0f, 200.0f});  // both fingers move: a drag
  EXPECT_EQ(input.pointerPosition(), engine::Vec2(350.0f, 200.0f));
  // One finger fewer lifts pointer 1 and leaves the other down; the lift is the last event of the
  // frame.
  input.setTouches(1);
  EXPECT_EQ(input.touchCount(), 1);
  // A reference to the input's own list, so it is read before the advance below empties it.
  const auto& events = input.pointerEvents();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back().kind, engine::PointerEvent::Kind::Up);
  EXPECT_EQ(events.back().pointer, 1);
  input.advance(kFrame);
  EXPECT_TRUE(input.pointerEvents().empty());
}

TEST(Input, KeysPressedAndReleasedAreSeenForOneFrame) {
  Input input;
  input.setKey(Key::LeftShift, true);
  input.setKey(Key::LeftShift, true);  // auto-repeat adds nothing
  EXPECT_TRUE(input.keyDown(Key::LeftShift));
  EXPECT_EQ(input.keyEvents().size(), 1u);
  // The advance ends the frame: the press is over, yet the key still counts as held.
  input.advance(kFrame);
  EXPECT_TRUE(input.key(Key::LeftShift));
  EXPECT_FALSE(input.keyDown(Key::LeftShift));
  input.setKey(Key::LeftShift, false);
  EXPECT_TRUE(input.keyUp(Key::LeftShift));
  input.advance(kFrame);
  EXPECT_FALSE(input.keyUp(Key::LeftShift));
  // Names match whatever their case, but must name a key in full: "Shift" alone gives none.
  EXPECT_EQ(engine::keyFromName("leftshift"), Key::LeftShift);
  EXPECT_EQ(engine::keyFromName("Space"), Key::Space);
  EXPECT_EQ(engine::keyFromName("Shift"), std::nullopt);
}

TEST(Input, AxesReadTheirOverrideAndAnUnknownAxisIsReportedOnce) {
  engine::Log log;
  Input input(&log);
  EXPECT_TRUE(input.setAxisOverride("Vertical", 0.5f));
  EXPECT_TRUE(input.setAxisOverride("Horizontal", -3.0f));
  EXPECT_FALSE(input.setAxisOverride("Jump", 1.0f));
  EXPECT_FLOAT_EQ(input.axis("Vertical"), 0.5f);
  EXPECT_FLOAT_EQ(input.axis("Horizontal"), -1.0f);
  EXPECT_FLOAT_EQ(input.axis("Jump"), 0.0f);
  // The second read is what shows that the report is not repeated: the refused override and both
  // reads leave one line in all.
  EXPECT_FLOAT_EQ(input.axis("Jump"), 0.0f);
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines().front(), "Input axis \"Jump\" does not exist (axes: Horizontal, Vertical); it reads 0");
}

}  // namespace

// A recording keeps the calls a listener hears and feeds them to another input between the same frames: both
// must read alike at every frame, events included, and a call made of other calls is heard once.
TEST(Input, CallsHeardByTheListenerFedAgainGiveTheSameReadings) {
  Input live;
  std::vector<engine::InputFeed> heard;
  live.setFeedListener([&heard](const engine::InputFeed& call) { heard.push_back(call); });
  Input again;
  const auto same = [&](const char* what) {
    SCOPED_TRACE(what);
    EXPECT_EQ(live.acceleration(), again.acceleration());
    EXPECT_EQ(live.touchCount(), again.touchCount());
    EXPECT_EQ(live.pointerPosition(), again.pointerPosition());
    EXPECT_EQ(live.pointers(), again.pointers());
    EXPECT_EQ(live.axis(Input::kHorizontal), again.axis(Input::kHorizontal));
    EXPECT_EQ(live.axis(Input::kVertical), again.axis(Input::kVertical));
    EXPECT_EQ(live.key(Key::Space), again.key(Key::Space));
    EXPECT_EQ(live.keyDown(Key::Space), again.keyDown(Key::Space));
    // The checks on list sizes are fatal and leave this lambda, so the loop never indexes past the
    // shorter list.
    ASSERT_EQ(live.pointerEvents().size(), again.pointerEvents().size());
    for (size_t i = 0; i < live.pointerEvents().size(); ++i) {
      EXPECT_EQ(live.pointerEvents()[i].kind, again.pointerEvents()[i].kind);
      EXPECT_EQ(live.pointerEvents()[i].pointer, again.pointerEvents()[i].pointer);
      EXPECT_EQ(live.pointerEvents()[i].position, again.pointerEvents()[i].position);
    }
    ASSERT_EQ(live.keyEvents().size(), again.keyEvents().size());
  };
  // The order matters: neither input is reset between frames, so what one row presses or sets
  // carries on into the next ones.
  const std::vector<std::pair<const char*, std::function<void()>>> frames = {
      {"keys and the tilt",
       [&] {
         // Held over the following frames, so the tilt ramp must also run alike in both inputs.
         live.setKey(Key::Right, true);
         live.setKey(Key::Space, true);
         live.setDeviceAcceleration({0.25f, -0.5f, 0.1f});
       }},
      {"the mouse and a finger",
       [&] {
         live.mouseMove({10, 20});
         live.pointerDown(Input::kMousePointer, {12, 22});
         live.pointerDown(Input::kFirstFinger, {300, 200});
       }},
      {"moves",
       [&] {
         live.mouseMove({40, 50});
         live.pointerMove(Input::kFirstFinger, {310, 205});
       }},
      {"the script's fingers",
       [&] {
         live.movePointerTo({100, 100});
         live.setTouches(3);
       }},
      {"the stick and an axis",
       [&] {
         live.setStick({-0.5f, 0.75f});
         live.setAxisOverride(Input::kVertical, 0.3f);
       }},
      {"the tilt tuning", [&] { live.setTiltTuning({1.5f, 0.1f, -0.2f, true}); }},
      {"focus lost", [&] { live.releaseAll(); }},
      {"a quiet frame", [] {}},
  };
  // Counts the calls already handed over, across all frames, so each heard call reaches the second
  // input once.
  size_t fed = 0;
  for (const auto& [what, feed] : frames) {
    const size_t before = heard.size();
    feed();
    for (; fed < heard.size(); ++fed) again.feed(heard[fed]);
    // Through a string_view the text is compared; two plain char pointers would compare as
    // addresses.
    if (std::string_view(what) == "the script's fingers") {
      EXPECT_EQ(heard.size() - before, 2u);  // not once per finger
    }
    // Checked twice: before the advance, while this frame's events can still be read, and after
    // it, when the ramp has moved and the events are cleared.
    same(what);
    // Both inputs advance by the same length; their ramps would part otherwise.
    live.advance(kFrame);
    again.advance(kFrame);
    same(what);
  }
}
