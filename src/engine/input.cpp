/*
 * Keeps the state of keys, pointers, stick and tilt sensor, and answers questions about it. Each
 * setter packs its arguments into an InputFeed and passes it to feed, the one way in: feed tells
 * the listener, then hands the call to an apply function or stores the value. Apply functions
 * update the held state and append events for what really changed. advance moves the key-driven
 * axis ramps and then drops the pressed and released flags and the event lists, so these must be
 * read before endFrame runs.
 */
#include "engine/input.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/assert.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"

namespace engine {

namespace {

// Indexed by the numeric value of Key, so the names must stand in the order of the enum. A missing
// name still compiles and leaves an empty entry at the end.
constexpr std::array<std::string_view, static_cast<size_t>(Key::Count)> kKeyNames = {
    "Unknown",
    "Space", "Escape", "Return", "Tab", "Backspace",
    "Left", "Right", "Up", "Down",
    "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
};

bool sameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // The cast matters: tolower is undefined for negative char values other than EOF.
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

}  // namespace

std::string_view keyName(Key key) {
  const auto i = static_cast<size_t>(key);
  // A value outside the table reads as "Unknown".
  return i < kKeyNames.size() ? kKeyNames[i] : kKeyNames[0];
}

std::optional<Key> keyFromName(std::string_view name) {
  // Starts at 1, so the text "Unknown" gives no key instead of Key::Unknown.
  for (size_t i = 1; i < kKeyNames.size(); ++i) {
    if (sameIgnoringCase(kKeyNames[i], name)) return static_cast<Key>(i);
  }
  return std::nullopt;
}

Vec3 Input::acceleration() const {
  // Both sources count as deviations from their rest levels. Inversion flips only this sum, not
  // the key ramp. With stick 0.5, sensor 0.2, levels 0 and 0.1, inversion on, sensitivity 2 and no
  // keys: posed is 0.6, tilt -0.6, and x is -1.2 clamped to -1.
  const float posed = (m_stick.x - m_tuning.stickLevel) + (m_sensor.x - m_tuning.sensorLevel);
  const float tilt = m_horizontalRamp + (m_tuning.inverted ? -posed : posed);
  const float x = std::clamp(tilt * m_tuning.sensitivity, -1.0f, 1.0f);
  return {x, m_sensor.y, m_sensor.z};
}

void Input::setTiltTuning(const TiltTuning& tuning) {
  // The order of the three values, with the inverted flag in `down`, must match how the Tuning
  // case in feed unpacks them.
  feed({InputFeed::Kind::Tuning, 0, tuning.inverted, Vec3(tuning.sensitivity, tuning.sensorLevel, tuning.stickLevel)});
}

bool Input::pointerHeld() const {
  if (m_pointers.count(kMousePointer)) return true;
  // The map is ordered by pointer id, so this finds any finger. Ids below kFirstFinger other than
  // kMousePointer do not count as held.
  return m_pointers.lower_bound(kFirstFinger) != m_pointers.end();
}

Vec2 Input::pointerPosition() const {
  // The mouse pointer wins over fingers, then the finger with the lowest id, then the last hover
  // position.
  if (auto it = m_pointers.find(kMousePointer); it != m_pointers.end()) return it->second;
  if (auto it = m_pointers.lower_bound(kFirstFinger); it != m_pointers.end()) return it->second;
  if (m_hover) return *m_hover;
  if (!m_pointers.empty()) return m_pointers.begin()->second;
  return m_scriptPointer;
}

float Input::axis(std::string_view name) const {
  if (name == kHorizontal) {
    // An override replaces ramp and stick entirely. Without one they add up, so 0.6 and 0.7 read
    // as 1.
    if (m_horizontalOverride) return *m_horizontalOverride;
    return std::clamp(m_horizontalRamp + m_stick.x, -1.0f, 1.0f);
  }
  if (name == kVertical) {
    if (m_verticalOverride) return *m_verticalOverride;
    return std::clamp(m_verticalRamp + m_stick.y, -1.0f, 1.0f);
  }
  // One flag serves all unknown names: only the first one asked for is logged.
  if (!m_warnedAxis && m_log) {
    m_warnedAxis = true;
    m_log->write("Input axis \"" + std::string(name) + "\" does not exist (axes: Horizontal, Vertical); it reads 0");
  }
  return 0.0f;
}

void Input::setKey(Key key, bool down) {
  if (key == Key::Unknown || key == Key::Count) return;
  feed({InputFeed::Kind::Key, static_cast<int>(key), down, Vec3(0.0f)});
}

void Input::pointerDown(int pointer, Vec2 position) {
  feed({InputFeed::Kind::PointerDown, pointer, false, Vec3(position, 0.0f)});
}

void Input::pointerMove(int pointer, Vec2 position) {
  feed({InputFeed::Kind::PointerMove, pointer, false, Vec3(position, 0.0f)});
}

void Input::pointerUp(int pointer, Vec2 position) {
  feed({InputFeed::Kind::PointerUp, pointer, false, Vec3(position, 0.0f)});
}

void Input::mouseMove(Vec2 position) { feed({InputFeed::Kind::MouseMove, 0, false, Vec3(position, 0.0f)}); }

void Input::setTouches(int count) { feed({InputFeed::Kind::Touches, count, false, Vec3(0.0f)}); }

void Input::movePointerTo(Vec2 position) { feed({InputFeed::Kind::PointerTo, 0, false, Vec3(position, 0.0f)}); }

void Input::setDeviceAcceleration(Vec3 acceleration) { feed({InputFeed::Kind::Acceleration, 0, false, acceleration}); }

void Input::setStick(Vec2 stick) { feed({InputFeed::Kind::Stick, 0, false, Vec3(stick, 0.0f)}); }

bool Input::setAxisOverride(std::string_view name, float value) {
  if (!isAxisName(name)) return false;
  // Clamping is left to feed, so the listener receives the value as given.
  feed({InputFeed::Kind::Axis, name == kHorizontal ? 0 : 1, false, Vec3(value, 0.0f, 0.0f)});
  return true;
}

void Input::releaseAll() { feed({InputFeed::Kind::ReleaseAll, 0, false, Vec3(0.0f)}); }

void Input::feed(const InputFeed& call) {
  // The listener hears every call before it is applied, including repeats that the apply functions
  // then ignore.
  if (m_feedListener) m_feedListener(call);
  const Vec2 position(call.value.x, call.value.y);
  switch (call.kind) {
    case InputFeed::Kind::Key:
      // Recordings are read from files: a key out of range is no key.
      if (call.number > 0 && call.number < static_cast<int>(Key::Count)) {
        applyKey(static_cast<Key>(call.number), call.down);
      }
      return;
    case InputFeed::Kind::PointerDown:
      applyPointerDown(call.number, position);
      return;
    case InputFeed::Kind::PointerMove:
      applyPointerMove(call.number, position);
      return;
    case InputFeed::Kind::PointerUp:
      applyPointerUp(call.number, position);
      return;
    case InputFeed::Kind::MouseMove:
      applyMouseMove(position);
      return;
    case InputFeed::Kind::Touches:
      applyTouches(call.number);
      return;
    case InputFeed::Kind::PointerTo:
      applyPointerTo(position);
      return;
    case InputFeed::Kind::Acceleration:
      m_sensor = call.value;
      return;
    case InputFeed::Kind::Stick:
      m_stick = position;
      return;
    case InputFeed::Kind::Axis:
      (call.number == 0 ? m_horizontalOverride : m_verticalOverride) = std::clamp(call.value.x, -1.0f, 1.0f);
      return;
    case InputFeed::Kind::Tuning: {
      const TiltTuning tuning{call.value.x, call.value.y, call.value.z, call.down};
      // The comparison with zero also rejects NaN; isfinite is what rejects infinity.
      ENGINE_ASSERT(tuning.sensitivity > 0.0f && std::isfinite(tuning.sensitivity) &&
                        std::isfinite(tuning.sensorLevel) && std::isfinite(tuning.stickLevel),
                    "a tilt tuning needs a positive sensitivity and finite levels");
      m_tuning = tuning;
      return;
    }
    case InputFeed::Kind::ReleaseAll:
      applyReleaseAll();
      return;
    case InputFeed::Kind::Count:
      break;
  }
  ENGINE_ASSERT(false, "an input feed of no known kind");
}

void Input::applyKey(Key key, bool down) {
  const size_t i = index(key);
  if (m_held[i] == down) return;  // auto-repeat and duplicates
  // The edge flags last until advance, so a key pressed and released between two calls of it has
  // both flags set while no longer held.
  m_held[i] = down;
  (down ? m_pressed : m_released)[i] = true;
  m_keyEvents.push_back({key, down});
}

void Input::applyPointerDown(int pointer, Vec2 position) {
  // A second Down for a held pointer becomes a move, so no pointer gets two Down events without an
  // Up or Cancel between them.
  if (m_pointers.count(pointer)) {
    applyPointerMove(pointer, position);
    return;
  }
  m_pointers[pointer] = position;
  if (pointer < kFirstFinger) m_hover = position;
  m_pointerEvents.push_back({PointerEvent::Kind::Down, pointer, position});
}

void Input::applyPointerMove(int pointer, Vec2 position) {
  auto it = m_pointers.find(pointer);
  if (it == m_pointers.end() || it->second == position) return;
  it->second = position;
  m_pointerEvents.push_back({PointerEvent::Kind::Move, pointer, position});
}

void Input::applyPointerUp(int pointer, Vec2 position) {
  auto it = m_pointers.find(pointer);
  if (it == m_pointers.end()) return;
  // The last stretch is reported first: down at (10,10) and up at (14,10) gives Down, Move to
  // (14,10), then Up there.
  if (it->second != position) m_pointerEvents.push_back({PointerEvent::Kind::Move, pointer, position});
  m_pointers.erase(it);
  m_pointerEvents.push_back({PointerEvent::Kind::Up, pointer, position});
}

void Input::applyMouseMove(Vec2 position) {
  // Hover follows the mouse with no button held; the two moves below do nothing for pointers that
  // are not down.
  m_hover = position;
  applyPointerMove(kMousePointer, position);
  applyPointerMove(kSecondMousePointer, position);
}

void Input::applyTouches(int count) {
  count = std::max(0, std::min(count, kFirstFinger));
  // Surplus pointers go up, highest id first. Those below count that are already held turn into
  // moves in applyPointerDown.
  for (int pointer = kFirstFinger - 1; pointer >= count; --pointer) applyPointerUp(pointer, m_scriptPointer);
  for (int pointer = 0; pointer < count; ++pointer) applyPointerDown(pointer, m_scriptPointer);
}

void Input::applyPointerTo(Vec2 position) {
  // Kept even with nothing held, since later applyTouches calls press and release at this
  // position.
  m_scriptPointer = position;
  m_hover = position;
  for (auto& [pointer, where] : m_pointers) {
    if (pointer >= kFirstFinger || where == position) continue;
    where = position;
    m_pointerEvents.push_back({PointerEvent::Kind::Move, pointer, position});
  }
}

void Input::applyReleaseAll() {
  for (size_t i = 1; i < m_held.size(); ++i) {
    // Going through applyKey gives each held key its release flag and event.
    if (m_held[i]) applyKey(static_cast<Key>(i), false);
  }
  for (const auto& [pointer, where] : m_pointers) {
    // Cancel instead of Up lets readers tell an interruption from a real release.
    m_pointerEvents.push_back({PointerEvent::Kind::Cancel, pointer, where});
  }
  m_pointers.clear();
  m_stick = Vec2(0.0f);
}

float Input::keyDirection(Key negative, Key negativeAlt, Key positive, Key positiveAlt) const {
  const bool minus = key(negative) || key(negativeAlt);
  const bool plus = key(positive) || key(positiveAlt);
  // Opposite keys held together cancel out to 0.
  return (plus ? 1.0f : 0.0f) - (minus ? 1.0f : 0.0f);
}

float Input::ramp(float current, float target, float step) {
  // Turning to the other side starts from the middle at once, as a stick would.
  if (target != 0.0f && current != 0.0f && (target > 0.0f) != (current > 0.0f)) current = 0.0f;
  // min and max stop the ramp at the target. From -0.4 towards 1 with step 0.05, the value first
  // resets to 0 and returns 0.05.
  if (current < target) return std::min(target, current + step);
  return std::max(target, current - step);
}

void Input::advance(float seconds) {
  // A negative time counts as zero, as a negative step would move the ramps away from their
  // targets.
  const float step = std::max(0.0f, seconds) * kRampPerSecond;
  // Reads the keys held now, so a tap that began and ended since the last call leaves the ramp
  // unmoved.
  m_horizontalRamp = ramp(m_horizontalRamp, keyDirection(Key::Left, Key::A, Key::Right, Key::D), step);
  m_verticalRamp = ramp(m_verticalRamp, keyDirection(Key::Down, Key::S, Key::Up, Key::W), step);
  m_pressed.fill(false);
  m_released.fill(false);
  m_pointerEvents.clear();
  m_keyEvents.clear();
}

// Unscaled time keeps the ramps moving while the game's time scale is 0.
void Input::endFrame(Engine& engine) { advance(static_cast<float>(engine.time().unscaledDeltaTime())); }

}  // namespace engine
