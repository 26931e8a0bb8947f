// SDL events as the window host hands them over, turned into input readings (no SDL initialisation needed).

#include <gtest/gtest.h>

#include <SDL.h>

#include "backends/sdl/sdl_input.hpp"
#include "engine/input.hpp"

using engine::Input;
using engine::Key;

namespace {

// Feeds hand-made SDL events straight to SdlInput and reads the outcome from the Input it writes
// to. The helpers fill in just the fields a test needs and leave the rest zero. Input is declared
// before sdl because sdl is constructed with it. The size callback stands for a screen of 540 by
// 960, which turns SDL's finger positions, given as fractions from 0 to 1, into pixels.
class SdlInputEvents : public ::testing::Test {
 protected:
  Input input;
  engine::SdlInput sdl{input, [] { return engine::Vec2(540.0f, 960.0f); }};  // portrait

  void mouseButton(bool down, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    sdl.handleSdlEvent(e);
  }
  void finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    sdl.handleSdlEvent(e);
  }
  void key(bool down, SDL_Keycode code, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = code;
    e.key.repeat = repeat ? 1 : 0;
    sdl.handleSdlEvent(e);
  }
};

TEST_F(SdlInputEvents, TheLeftButtonIsOneFingerAndTheRightButtonAddsASecond) {
  mouseButton(true, SDL_BUTTON_LEFT, 100, 200);
  EXPECT_EQ(input.touchCount(), 1);
  EXPECT_TRUE(input.pointerHeld());
  mouseButton(true, SDL_BUTTON_RIGHT, 100, 200);
  EXPECT_EQ(input.touchCount(), 2);
  // The middle button adds no touch, so the count stays at two.
  mouseButton(true, SDL_BUTTON_MIDDLE, 100, 200);
  EXPECT_EQ(input.touchCount(), 2);

  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = 150;
  motion.motion.y = 210;
  sdl.handleSdlEvent(motion);
  EXPECT_EQ(input.pointerPosition(), engine::Vec2(150.0f, 210.0f));
  // Both buttons have to be let go before the count is back at zero.
  mouseButton(false, SDL_BUTTON_LEFT, 150, 210);
  mouseButton(false, SDL_BUTTON_RIGHT, 150, 210);
  EXPECT_EQ(input.touchCount(), 0);
  EXPECT_EQ(input.pointerEvents().back().kind, engine::PointerEvent::Kind::Up);
}

TEST_F(SdlInputEvents, FingersArePlacedOnTheScreenAndMouseEventsMadeFromThemAreIgnored) {
  finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f);
  // Were this event counted as well, one touch would read as two.
  mouseButton(true, SDL_BUTTON_LEFT, 270, 240, SDL_TOUCH_MOUSEID);  // SDL's copy of the same touch
  EXPECT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.pointerPosition(), engine::Vec2(270.0f, 240.0f));  // portrait 540 x 960
  finger(SDL_FINGERDOWN, 78, 0.1f, 0.9f);
  EXPECT_EQ(input.touchCount(), 2);
  finger(SDL_FINGERMOTION, 78, 0.2f, 0.9f);
  // The second finger down takes the second slot, whatever its SDL id: 0.2 * 540 = 108 and 0.9 *
  // 960 = 864.
  EXPECT_EQ(input.pointers().at(Input::kFirstFinger + 1), engine::Vec2(108.0f, 864.0f));
  finger(SDL_FINGERUP, 77, 0.5f, 0.25f);
  finger(SDL_FINGERUP, 78, 0.2f, 0.9f);
  EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(SdlInputEvents, KeysAreReadByKeyCodeWithoutRepeatsAndFocusLossLetsGoOfEverything) {
  key(true, SDLK_SPACE);
  key(true, SDLK_SPACE, true);
  key(true, SDLK_t);
  key(true, SDLK_LSHIFT);
  // Four key events went in, but the repeat of Space is dropped.
  EXPECT_EQ(input.keyEvents().size(), 3u);
  EXPECT_TRUE(input.key(Key::Space) && input.key(Key::T) && input.key(Key::LeftShift));
  EXPECT_EQ(engine::SdlInput::keyFromSdl(SDLK_d), Key::D);
  EXPECT_EQ(engine::SdlInput::keyFromSdl(SDLK_F12), Key::F12);
  EXPECT_EQ(engine::SdlInput::keyFromSdl(SDLK_CAPSLOCK), Key::Unknown);

  // A press still held when focus goes, so that there is a pointer to cancel as well as keys to
  // release.
  mouseButton(true, SDL_BUTTON_LEFT, 10, 10);
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  sdl.handleSdlEvent(focus);
  EXPECT_FALSE(input.key(Key::Space));
  EXPECT_EQ(input.touchCount(), 0);
  // The press ends as Cancel, not Up, so listeners can tell it from a real release.
  EXPECT_EQ(input.pointerEvents().back().kind, engine::PointerEvent::Kind::Cancel);
}

TEST_F(SdlInputEvents, AControllerStickTiltsPastItsDeadZoneAndItsButtonsAreTheGameKeys) {
  struct Case {
    Sint16 value;
    float tilt;
  };
  // 6000 is about 0.18 of full travel and reads as rest. 19660 is 0.6 of it and reads as 0.5,
  // which fits a dead zone of 0.2 with the remainder stretched to the full range: (0.6 - 0.2) / (1
  // - 0.2) = 0.5.
  for (const Case& c : {Case{0, 0.0f}, Case{6000, 0.0f}, Case{32767, 1.0f}, Case{-32768, -1.0f}, Case{19660, 0.5f}}) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
    e.caxis.value = c.value;
    sdl.handleSdlEvent(e);
    EXPECT_NEAR(input.acceleration().x, c.tilt, 1e-3f) << c.value;
  }
  SDL_Event up{};
  up.type = SDL_CONTROLLERAXISMOTION;
  up.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
  up.caxis.value = -32768;  // pushed away from the player
  sdl.handleSdlEvent(up);
  // SDL counts a stick's y downwards, so the sign is turned: full negative travel reads as +1.
  EXPECT_NEAR(input.axis(Input::kVertical), 1.0f, 1e-3f);

  SDL_Event button{};
  button.type = SDL_CONTROLLERBUTTONDOWN;
  button.cbutton.button = SDL_CONTROLLER_BUTTON_A;
  sdl.handleSdlEvent(button);
  EXPECT_TRUE(input.key(Key::Space));
}

}  // namespace
