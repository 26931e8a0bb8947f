#pragma once
// Input from SDL: keyboard, mouse, touch screens, game controllers and the accelerometer, turned into
// engine::Input. The window host hands every SDL event to handleSdlEvent before the frame runs.
//
// Runs wherever SDL2 does. Mouse and finger positions are SDL window coordinates (fingers arrive as fractions
// of the window and are scaled by the Screen's size); the left button is one finger, the right button a
// second, and the mouse events SDL makes up from touches are ignored (the fingers count already). Keys are
// read by key code, so letters follow the keyboard layout. A controller's left stick tilts and drives the
// axes; its A button is Space, X is T and Start is Escape. Losing the window's focus lets go of everything.
// Handling events needs no SDL initialisation; openDevices (the controllers, the accelerometer) starts SDL's
// game controller and sensor subsystems. Depends on SDL2.

#include <functional>
#include <map>
#include <vector>

#include "backends/sdl/sdl_event_listener.hpp"
#include "engine/input.hpp"
#include "engine/service.hpp"

struct _SDL_GameController;
struct _SDL_Sensor;

namespace engine {

class SdlInput final : public Service, public SdlEventListener {
 public:
  static constexpr float kStickDeadZone = 0.2f;

  // `screenSize` tells the drawing area's size in window coordinates, to place fingers (SDL gives fractions).
  SdlInput(Input& input, std::function<Vec2()> screenSize);
  ~SdlInput() override;
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;

  // Opens the accelerometer and the controllers plugged in now; controllers plugged in later open themselves.
  void openDevices();
  void handleSdlEvent(const SDL_Event& event) override;

  // The engine key of an SDL key code (Key::Unknown for keys the game does not use).
  static Key keyFromSdl(int keycode);

 private:
  void openController(int deviceIndex);
  void closeController(int instanceId);
  Vec2 fingerPosition(float x, float y) const;
  void controllerAxis(int axis, int value);
  void controllerButton(int button, bool down);

  Input& m_input;
  std::function<Vec2()> m_screenSize;
  std::map<long long, int> m_fingers;  // SDL finger id -> our pointer number
  Vec2 m_stick{0.0f};
  std::vector<_SDL_GameController*> m_controllers;
  _SDL_Sensor* m_accelerometer = nullptr;
  int m_accelerometerId = -1;
  bool m_subsystems = false;
};

}  // namespace engine
