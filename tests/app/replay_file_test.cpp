// The recording format: what is written reads back to the very bits, and files of another version, cut off,
// malformed or not recordings at all are refused with one line.

#include "app/replay_file.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>

#include "support/replay_fixture.hpp"

namespace {

using testing_support::asMap;
using testing_support::Saved;
using testing_support::smallRecording;

// The values are chosen to be lost by careless printing or parsing: extremes, negative zero,
// neighbouring floats and characters that need escaping.
TEST(ReplayFile, WhatIsWrittenReadsBackToTheSameBits) {
  using Kind = engine::InputFeed::Kind;
  app::ReplayStart start;
  // The largest seed does not fit a signed 64-bit integer, and a double cannot hold it exactly.
  start.seed = std::numeric_limits<uint64_t>::max();
  start.scene = "thirdMode";
  start.fps = 30;
  start.ads = "*:fill=0.7;featherline/rewarded/continue:fail=No fill";
  start.windowed = true;
  start.screen = {1280, 720};
  // The lowest int32_t is written as a subtraction because 2147483648 is no int literal. The
  // quote, backslash, tab and newline would break a format made of lines if they were written as
  // they are.
  start.saved = {{"A", int32_t{-2147483647 - 1}}, {"quote\" back\\slash", std::string("\t\x7f\xc3\xa9\n")}};
  start.turns = {{540, 960}};
  app::ReplayFrame frame;
  // nextafter(1, 2) is the float directly above 1, about 1.00000012, so printing it with six
  // digits would give back plain 1.
  frame.inputs = {
      {Kind::Key, static_cast<int>(engine::Key::F12), false, {}},
      {Kind::PointerDown, engine::Input::kFirstFinger + 3, false, {0.1f, 1e-30f, 0}},
      {Kind::PointerMove, 1, false, {-0.0f, 539.99994f, 0}},
      {Kind::PointerUp, 0, false, {3, 4, 0}},
      {Kind::MouseMove, 0, false, {std::nextafter(1.0f, 2.0f), 2, 0}},
      {Kind::Touches, 15, false, {}},
      {Kind::PointerTo, 0, false, {480, 270, 0}},
      {Kind::Acceleration, 0, false, {-0.123456789f, 0.5f, -1.0f}},
      {Kind::Stick, 0, false, {1e-7f, -1, 0}},
      {Kind::Axis, 1, false, {-0.25f, 0, 0}},
      {Kind::ReleaseAll, 0, false, {}},
      {Kind::Tuning, 0, true, {1.5f, -0.05f, 0.1f}},
  };
  frame.screen = app::ScreenSize{800, 600};
  frame.turns = {{600, 800}};
  // Differs from 0.3 only in the last bits, so the text needs 17 significant digits to keep it.
  frame.seconds = 0.1 + 0.2;  // 0.30000000000000004
  app::ReplayEnd end;
  end.frames = 1;
  // denorm_min is the smallest positive float, which turns into 0 if it is rounded away on either
  // side.
  end.player = engine::Vec3(std::numeric_limits<float>::denorm_min(), -11.1000023f, 156.399902f);
  end.saved = start.saved;

  const std::string text = app::replayStartText(start) + app::replayFrameText(frame) + app::replayEndText(end);
  std::string error;
  const std::optional<app::Replay> replay = app::parseReplay(text, "r", error);
  ASSERT_TRUE(replay) << error << "\n" << text;
  EXPECT_EQ(replay->start.seed, start.seed);
  EXPECT_EQ(replay->start.scene, start.scene);
  EXPECT_EQ(replay->start.fps, 30);
  EXPECT_EQ(replay->start.ads, start.ads);
  EXPECT_TRUE(replay->start.windowed);
  EXPECT_EQ(replay->start.screen, start.screen);
  // Compared as maps, so the order of the saved entries does not matter.
  EXPECT_EQ(asMap(replay->start.saved), asMap(start.saved));
  EXPECT_EQ(replay->start.turns, start.turns);
  ASSERT_EQ(replay->frames.size(), 1u);
  const app::ReplayFrame& got = replay->frames[0];
  ASSERT_EQ(got.inputs.size(), frame.inputs.size());
  for (size_t i = 0; i < got.inputs.size(); ++i) {
    EXPECT_TRUE(got.inputs[i] == frame.inputs[i]) << "input " << i;
    // Negative zero equals zero under ==, so the sign needs its own check; the PointerMove input
    // with x = -0.0f depends on it.
    EXPECT_EQ(std::signbit(got.inputs[i].value.x), std::signbit(frame.inputs[i].value.x)) << "input " << i;
  }
  EXPECT_EQ(got.screen, frame.screen);
  EXPECT_EQ(got.turns, frame.turns);
  EXPECT_EQ(got.seconds, frame.seconds);
  ASSERT_TRUE(replay->end.player);
  EXPECT_EQ(replay->end.player->x, end.player->x);
  EXPECT_EQ(replay->end.player->y, end.player->y);
  EXPECT_EQ(asMap(replay->end.saved), asMap(end.saved));
}

// The unchanged recording must parse first, so each refusal below comes from the one change its
// case makes.
TEST(ReplayFile, AnotherVersionACutOffTailOrAnotherFileIsRefusedWithOneLine) {
  const std::string good = smallRecording();
  std::string error;
  ASSERT_TRUE(app::parseReplay(good, "r", error)) << error;
  std::string crlf;
  for (const char c : good) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  EXPECT_TRUE(app::parseReplay(crlf, "r", error)) << "lines ended by CR LF read too: " << error;
  const size_t begin = good.find("begin\n");
  struct Case {
    const char* what;
    std::string text;
    const char* message;
  };
  // The cut among the frames ends right after the first word "frame", before its length, so no
  // frame counts as read and the message says frame 0. The last case swaps the end's count of 2
  // for 3 while the file still holds two frames.
  const Case cases[] = {
      {"a later version", "featherline-replay 2\n" + good.substr(good.find('\n') + 1),
       "the replay \"r\" is of format version 2; this game plays version 1"},
      {"cut in the middle of a line", good.substr(0, good.size() - 20), "the replay \"r\" is cut off after frame 2"},
      {"cut among the frames", good.substr(0, good.find("frame ", begin) + 5), "is cut off after frame 0"},
      {"no end line", good.substr(0, good.size() - 4), "is cut off after frame 2"},
      {"empty", "", "\"r\" is not a recording of a run"},
      {"a script", "scene secondMode\nframes 10\n", "\"r\" is not a recording of a run"},
      {"a frame of a negative length", good.substr(0, begin) + "begin\nframe -1\n",
       "r:9: a frame's length is never negative"},
      {"an unknown key", good.substr(0, begin) + "begin\nkey Meta down\n", "r:9: unknown key \"Meta\""},
      {"a tilt tuned to nothing", good.substr(0, begin) + "begin\ntuning 0 0 0 upright\n",
       "r:9: the tilt's sensitivity is above 0"},
      {"a line after the end", good + "frame 1\n", "a line after the end line"},
      {"a count of frames that is not the file's", good.substr(0, good.find("after 2")) + "after 3\n",
       "the end counts 3 frames, the file holds 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Cleared so that a message left by the case before cannot satisfy this one.
    error.clear();
    EXPECT_FALSE(app::parseReplay(c.text, "r", error));
    // The expected message is only a part of the error, so a case may leave out the words around
    // it.
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  }
}

}  // namespace
