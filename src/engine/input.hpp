#pragma once
// Input as components read it, and as backends and the automation script feed it.
//
// Readings: device acceleration in g (x is the sideways tilt, -1..1), the number of fingers held, the pointer
// (held, position), keys held, pressed this frame and released this frame, and the named axes "Horizontal"
// and "Vertical" (-1..1). Pointer positions are logical pixels of the Screen with the origin at the top-left
// corner and y growing downwards (SDL window coordinates, the same units as Draw2D).
//
// Feeding: the SDL backend (backends/sdl/sdl_input) turns window events into the calls below before a frame;
// headless runs get them from the automation script. Events of one frame are kept in order until endFrame,
// so the UI (frame step 4) sees presses and releases exactly as they came. Every feeding call is also an
// InputFeed value, which a listener sees before it takes effect and feed() plays again: a recording of the
// calls, fed back between the same frames, gives the same readings.
//
// On a desktop: <- / -> or A / D tilt with a smooth ramp (kRampPerSecond), a gamepad's left stick and a real
// accelerometer add to it; the same keys and W / S or the up and down arrows drive the axes. The left mouse
// button is one finger; the right button adds a second. The player's tilt tuning (TiltTuning) shapes the tilt
// only, never the axes.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.hpp"
#include "engine/service.hpp"

namespace engine {

class Log;

enum class Key : uint8_t {
  Unknown,
  Space, Escape, Return, Tab, Backspace,
  Left, Right, Up, Down,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Count
};

// "Space", "Escape", "Left", "LeftShift", "A", "0", "F1", ...
std::string_view keyName(Key key);
// The key of a name, ignoring case; nothing for an unknown name.
std::optional<Key> keyFromName(std::string_view name);

struct PointerEvent {
  enum class Kind : uint8_t { Down, Move, Up, Cancel };
  Kind kind = Kind::Down;
  int pointer = 0;  // kMousePointer, kSecondMousePointer, or a finger's number
  Vec2 position{0.0f};
};

// How the player likes the tilt: a sensitivity for every source of it, and for the accelerometer and the stick
// the pose that reads as level and whether the direction is turned round. The keys are never levelled or
// inverted: a key has no pose, and right must stay right on a keyboard.
struct TiltTuning {
  float sensitivity = 1.0f;  // multiplies the tilt before it is clamped to -1..1
  float sensorLevel = 0.0f;  // accelerometer x (g) that reads as level
  float stickLevel = 0.0f;   // stick x that reads as level
  bool inverted = false;

  bool operator==(const TiltTuning& o) const {
    return sensitivity == o.sensitivity && sensorLevel == o.sensorLevel && stickLevel == o.stickLevel &&
           inverted == o.inverted;
  }
};

struct KeyEvent {
  Key key = Key::Unknown;
  bool down = false;
};

// One feeding call of Input as a value.
struct InputFeed {
  enum class Kind : uint8_t {
    Key,           // setKey(key, down)
    PointerDown,   // pointerDown(pointer, position)
    PointerMove,   // pointerMove(pointer, position)
    PointerUp,     // pointerUp(pointer, position)
    MouseMove,     // mouseMove(position)
    Touches,       // setTouches(count)
    PointerTo,     // movePointerTo(position)
    Acceleration,  // setDeviceAcceleration(value)
    Stick,         // setStick(value)
    Axis,          // setAxisOverride(number 0: Horizontal, 1: Vertical; value.x)
    ReleaseAll,    // releaseAll()
    Tuning,        // setTiltTuning(value: sensitivity, sensor level, stick level; down: inverted)
    Count
  };
  Kind kind = Kind::ReleaseAll;
  int number = 0;     // the key, the pointer, the count of fingers or the axis
  bool down = false;  // Key: held; Tuning: inverted
  Vec3 value{0.0f};   // the position (x, y), the acceleration, the stick (x, y), the axis value (x) or the tuning

  bool operator==(const InputFeed& other) const {
    return kind == other.kind && number == other.number && down == other.down && value == other.value;
  }
};

class Input : public Service {
 public:
  static constexpr int kMousePointer = 0;        // left button, and the first finger of a script
  static constexpr int kSecondMousePointer = 1;  // right button, and the second finger of a script
  static constexpr int kFirstFinger = 16;        // touch-screen fingers count up from here
  static constexpr float kRampPerSecond = 3.0f;  // keyboard tilt and axes: full deflection in 1/3 s
  static constexpr const char* kHorizontal = "Horizontal";
  static constexpr const char* kVertical = "Vertical";

  explicit Input(Log* log = nullptr) : m_log(log) {}

  // --- Readings --------------------------------------------------------------------------------------------
  // x: keyboard ramp + gamepad stick + accelerometer as the tilt tuning shapes them, clamped to [-1, 1]; y and
  // z from the accelerometer as it reads.
  Vec3 acceleration() const;
  // The accelerometer's and the stick's sideways readings before any tuning (what a calibration takes as level).
  float rawSensorTilt() const { return m_sensor.x; }
  float rawStickTilt() const { return m_stick.x; }
  const TiltTuning& tiltTuning() const { return m_tuning; }
  // Fingers on the screen (mouse buttons count as fingers).
  int touchCount() const { return static_cast<int>(m_pointers.size()); }
  // The primary pointer is held: the left mouse button, or any finger.
  bool pointerHeld() const;
  // Where the primary pointer is (or the mouse hovers).
  Vec2 pointerPosition() const;
  bool key(Key key) const { return m_held[index(key)]; }
  bool keyDown(Key key) const { return m_pressed[index(key)]; }
  bool keyUp(Key key) const { return m_released[index(key)]; }
  // "Horizontal" or "Vertical"; any other name reads 0 and is reported once on the log.
  float axis(std::string_view name) const;
  static bool isAxisName(std::string_view name) { return name == kHorizontal || name == kVertical; }

  // This frame's events in the order they came; cleared by endFrame.
  const std::vector<PointerEvent>& pointerEvents() const { return m_pointerEvents; }
  const std::vector<KeyEvent>& keyEvents() const { return m_keyEvents; }
  // Each pointer held and where it is.
  const std::map<int, Vec2>& pointers() const { return m_pointers; }
  // Where the mouse is, held or not (for hover looks); nothing until it has moved over the window.
  std::optional<Vec2> hoverPosition() const { return m_hover; }

  // --- Feeding ---------------------------------------------------------------------------------------------
  void setKey(Key key, bool down);
  void pointerDown(int pointer, Vec2 position);
  void pointerMove(int pointer, Vec2 position);
  void pointerUp(int pointer, Vec2 position);
  // The mouse moved without a button (or with one: held pointers 0 and 1 move along).
  void mouseMove(Vec2 position);
  // The script's fingers: `count` fingers held at the pointer position (pointers 0, 1, ...).
  void setTouches(int count);
  // The script's pointer: moves the mouse and every finger it holds.
  void movePointerTo(Vec2 position);
  // Accelerometer reading in g; headless runs get the tilt of the script here.
  void setDeviceAcceleration(Vec3 acceleration);
  // Kept until changed: the tuning outlives scene loads like the devices it tunes.
  void setTiltTuning(const TiltTuning& tuning);
  // Gamepad left stick, -1..1 per axis after the dead zone; y is up.
  void setStick(Vec2 stick);
  // A fixed value for a named axis, replacing keys and stick (the script's "axis"); false for an unknown name.
  bool setAxisOverride(std::string_view name, float value);
  // Focus lost: every key and pointer is let go (pointers as Cancel), so nothing stays stuck.
  void releaseAll();

  // Feeds one call given as a value, exactly as the call itself does (the listener sees it too).
  void feed(const InputFeed& call);
  // Sees every feeding call before it takes effect (a recording of the run); an empty function: nobody.
  void setFeedListener(std::function<void(const InputFeed&)> listener) { m_feedListener = std::move(listener); }

  // Advances the keyboard ramps by the frame's real time and forgets the frame's events.
  void endFrame(Engine& engine) override;
  // The same without an engine, for tests: `seconds` of real time.
  void advance(float seconds);

 private:
  static size_t index(Key key) { return static_cast<size_t>(key); }
  // The calls themselves; they call one another, and only the outer call is fed (and recorded).
  void applyKey(Key key, bool down);
  void applyPointerDown(int pointer, Vec2 position);
  void applyPointerMove(int pointer, Vec2 position);
  void applyPointerUp(int pointer, Vec2 position);
  void applyMouseMove(Vec2 position);
  void applyTouches(int count);
  void applyPointerTo(Vec2 position);
  void applyReleaseAll();
  float keyDirection(Key negative, Key negativeAlt, Key positive, Key positiveAlt) const;
  static float ramp(float current, float target, float step);

  Log* m_log;
  std::array<bool, static_cast<size_t>(Key::Count)> m_held{};
  std::array<bool, static_cast<size_t>(Key::Count)> m_pressed{};
  std::array<bool, static_cast<size_t>(Key::Count)> m_released{};
  std::map<int, Vec2> m_pointers;
  std::optional<Vec2> m_hover;
  Vec2 m_scriptPointer{0.0f};
  std::vector<PointerEvent> m_pointerEvents;
  std::vector<KeyEvent> m_keyEvents;
  Vec3 m_sensor{0.0f};
  Vec2 m_stick{0.0f};
  TiltTuning m_tuning;
  float m_horizontalRamp = 0.0f;
  float m_verticalRamp = 0.0f;
  std::optional<float> m_horizontalOverride;
  std::optional<float> m_verticalOverride;
  mutable bool m_warnedAxis = false;
  std::function<void(const InputFeed&)> m_feedListener;
};

}  // namespace engine
