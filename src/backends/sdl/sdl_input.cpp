/*
 * Translates SDL events into calls on one Input: handleSdlEvent picks the case by event type, and
 * the helpers map keys, scale touches and shape the stick. Between events it remembers which
 * pointer number each finger holds and the last position of both stick axes, because SDL reports
 * one finger or one axis at a time. Controllers and the accelerometer stay silent until
 * openDevices has run. Losing focus resets this memory along with Input.
 */
#include "backends/sdl/sdl_input.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/screen.hpp"

namespace engine {

SdlInput::SdlInput(Input& input, std::function<Vec2()> screenSize)
    : m_input(input), m_screenSize(std::move(screenSize)) {}

// Devices are closed before their subsystems quit, and the quit happens only if openDevices
// started them, since SDL counts starts against quits.
SdlInput::~SdlInput() {
  for (SDL_GameController* controller : m_controllers) SDL_GameControllerClose(controller);
  if (m_accelerometer) SDL_SensorClose(m_accelerometer);
  if (m_subsystems) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR);
}

void SdlInput::openDevices() {
  // A second call does not start the subsystems again, and a failed start is tried anew on the
  // next call.
  if (!m_subsystems) m_subsystems = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR) == 0;
  if (!m_subsystems) return;
  for (int i = 0; i < SDL_NumJoysticks(); ++i) openController(i);
  for (int i = 0; i < SDL_NumSensors() && !m_accelerometer; ++i) {
    if (SDL_SensorGetDeviceType(i) != SDL_SENSOR_ACCEL) continue;
    m_accelerometer = SDL_SensorOpen(i);
    // Sensor events carry this instance id, not the index used to open the device.
    if (m_accelerometer) m_accelerometerId = SDL_SensorGetInstanceID(m_accelerometer);
  }
}

// An index is good only for looking a device up now, as it can shift when others come and go; the
// instance id stays, so duplicates are found by it.
void SdlInput::openController(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) return;
  const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  for (SDL_GameController* open : m_controllers) {
    if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(open)) == id) return;  // added event after openDevices
  }
  if (SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex)) m_controllers.push_back(controller);
}

void SdlInput::closeController(int instanceId) {
  for (auto it = m_controllers.begin(); it != m_controllers.end(); ++it) {
    if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(*it)) != instanceId) continue;
    SDL_GameControllerClose(*it);
    m_controllers.erase(it);
    // A controller pulled out while tilted may send no final centring event, so the stick is
    // centred here.
    m_stick = Vec2(0.0f);
    m_input.setStick(m_stick);
    return;
  }
}

// Each range is mapped by offset, so Key must keep A to Z, Num0 to Num9 and F1 to F12 in unbroken
// order, as SDL does: SDLK_c is Key::A + 2.
Key SdlInput::keyFromSdl(int keycode) {
  if (keycode >= SDLK_a && keycode <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (keycode - SDLK_a));
  if (keycode >= SDLK_0 && keycode <= SDLK_9) {
    return static_cast<Key>(static_cast<int>(Key::Num0) + (keycode - SDLK_0));
  }
  if (keycode >= SDLK_F1 && keycode <= SDLK_F12) {
    return static_cast<Key>(static_cast<int>(Key::F1) + (keycode - SDLK_F1));
  }
  switch (keycode) {
    case SDLK_SPACE: return Key::Space;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Return;
    case SDLK_TAB: return Key::Tab;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_LSHIFT: return Key::LeftShift;
    case SDLK_RSHIFT: return Key::RightShift;
    case SDLK_LCTRL: return Key::LeftControl;
    case SDLK_RCTRL: return Key::RightControl;
    case SDLK_LALT: return Key::LeftAlt;
    case SDLK_RALT: return Key::RightAlt;
    default: return Key::Unknown;
  }
}

Vec2 SdlInput::fingerPosition(float x, float y) const {
  // The size is asked for on each call rather than stored: (0.5, 0.25) on 800 by 600 gives (400,
  // 150).
  const Vec2 size = m_screenSize ? m_screenSize() : Vec2(Screen::kLongSide, Screen::kShortSide);
  return {x * size.x, y * size.y};
}

void SdlInput::controllerAxis(int axis, int value) {
  // Rescale past the dead zone so a resting stick reads 0 and a full one reads 1.
  float v = std::clamp(static_cast<float>(value) / 32767.0f, -1.0f, 1.0f);
  const float magnitude = std::abs(v);
  // With a dead zone of 0.2, a reading of 0.6 becomes (0.6 - 0.2) / 0.8 = 0.5, so the output
  // climbs from 0 at the zone's edge without a jump. The clamp above is for -32768, which would
  // land just below -1.
  v = magnitude < kStickDeadZone ? 0.0f : std::copysign((magnitude - kStickDeadZone) / (1.0f - kStickDeadZone), v);
  if (axis == SDL_CONTROLLER_AXIS_LEFTX) {
    m_stick.x = v;
  } else if (axis == SDL_CONTROLLER_AXIS_LEFTY) {
    m_stick.y = -v;  // SDL's y grows downwards; the Vertical axis is up
  } else {
    return;
  }
  m_input.setStick(m_stick);
}

void SdlInput::controllerButton(int button, bool down) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: m_input.setKey(Key::Space, down); break;
    case SDL_CONTROLLER_BUTTON_X: m_input.setKey(Key::T, down); break;
    case SDL_CONTROLLER_BUTTON_START: m_input.setKey(Key::Escape, down); break;
    default: break;
  }
}

void SdlInput::handleSdlEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // A held key repeats its down event; only the first press and the release pass.
      if (event.key.repeat) return;
      m_input.setKey(keyFromSdl(event.key.keysym.sym), event.type == SDL_KEYDOWN);
      return;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return;
      m_input.mouseMove({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
      return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.which == SDL_TOUCH_MOUSEID) return;
      int pointer = -1;
      if (event.button.button == SDL_BUTTON_LEFT) pointer = Input::kMousePointer;
      if (event.button.button == SDL_BUTTON_RIGHT) pointer = Input::kSecondMousePointer;
      if (pointer < 0) return;
      const Vec2 at(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
      if (event.type == SDL_MOUSEBUTTONDOWN) {
        m_input.mouseMove(at);
        m_input.pointerDown(pointer, at);
      } else {
        m_input.pointerUp(pointer, at);
      }
      return;
    }
    case SDL_FINGERDOWN: {
      const long long finger = static_cast<long long>(event.tfinger.fingerId);
      if (m_fingers.count(finger)) return;
      // The lowest free number, so the first finger down is always the same pointer.
      int pointer = Input::kFirstFinger;
      while (m_input.pointers().count(pointer)) ++pointer;
      m_fingers[finger] = pointer;
      m_input.pointerDown(pointer, fingerPosition(event.tfinger.x, event.tfinger.y));
      return;
    }
    case SDL_FINGERMOTION: {
      auto it = m_fingers.find(static_cast<long long>(event.tfinger.fingerId));
      // Fingers unknown here, such as those still down when focus was lost, are ignored until they
      // touch again.
      if (it != m_fingers.end()) m_input.pointerMove(it->second, fingerPosition(event.tfinger.x, event.tfinger.y));
      return;
    }
    case SDL_FINGERUP: {
      auto it = m_fingers.find(static_cast<long long>(event.tfinger.fingerId));
      if (it == m_fingers.end()) return;
      m_input.pointerUp(it->second, fingerPosition(event.tfinger.x, event.tfinger.y));
      m_fingers.erase(it);
      return;
    }
    case SDL_CONTROLLERDEVICEADDED:
      // `which` is a device index here but an instance id in the removed event, hence the
      // different parameters of openController and closeController.
      if (m_subsystems) openController(event.cdevice.which);
      return;
    case SDL_CONTROLLERDEVICEREMOVED:
      closeController(event.cdevice.which);
      return;
    case SDL_CONTROLLERAXISMOTION:
      controllerAxis(event.caxis.axis, event.caxis.value);
      return;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      controllerButton(event.cbutton.button, event.type == SDL_CONTROLLERBUTTONDOWN);
      return;
    case SDL_SENSORUPDATE:
      if (event.sensor.which != m_accelerometerId) return;
      // SDL reports the reaction to gravity in m/s^2 (a phone flat on a table reads +9.8 on z); the game reads
      // acceleration in g the other way round, so that tilting the right edge down gives a positive x.
      m_input.setDeviceAcceleration(Vec3(-event.sensor.data[0], -event.sensor.data[1], -event.sensor.data[2]) /
                                    SDL_STANDARD_GRAVITY);
      return;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        m_input.releaseAll();
        // Must go together with releaseAll: a leftover finger entry would swallow the next down
        // with that id, and a leftover stick axis would be sent again with the next event of the
        // other axis.
        m_fingers.clear();
        m_stick = Vec2(0.0f);
      }
      return;
    default:
      return;
  }
}

}  // namespace engine
