#pragma once
// The three panels of the start menu, built hidden on its canvas; the scene
// wires their buttons.

namespace engine {
class Animator;
class GameObject;
namespace ui {
class Button;
class Slider;
class Text;
}  // namespace ui
}  // namespace engine

namespace scenes {

// "Choose your view": a tall portrait button and a wide landscape button, each
// with a drop shadow and two marks (where it stands released and pressed).
struct PhonesPanel {
  engine::GameObject* root = nullptr;
  engine::ui::Button* portrait = nullptr;
  engine::ui::Button* landscape = nullptr;
  engine::ui::Button* close = nullptr;
  engine::GameObject* portraitUp = nullptr;
  engine::GameObject* portraitDown = nullptr;
  engine::GameObject* landscapeUp = nullptr;
  engine::GameObject* landscapeDown = nullptr;
};
PhonesPanel addPhonesPanel(engine::GameObject& canvas);

// "More modes": the black-and-white run and the playground.
struct ModesPanel {
  engine::GameObject* root = nullptr;
  engine::ui::Button* firstMode = nullptr;
  engine::ui::Button* playground = nullptr;
  engine::ui::Button* close = nullptr;
};
ModesPanel addModesPanel(engine::GameObject& canvas);

// "Accessibility", over the settings card: the size of text and buttons,
// reduced motion and left-handed run controls, each a button that shows its
// setting.
struct AccessibilityPanel {
  engine::GameObject* root = nullptr;
  engine::ui::Button* textSize = nullptr;
  engine::ui::Text* sizeLabel = nullptr;
  engine::ui::Button* reduceMotion = nullptr;
  engine::ui::Text* motionLabel = nullptr;
  engine::ui::Button* leftHanded = nullptr;
  engine::ui::Text* handLabel = nullptr;
  engine::ui::Button* close = nullptr;
};

// "Controls", over the settings: the tilt's sensitivity slider with its value, the invert switch, Calibrate
// with a note of whether a level pose is kept, and a meter of the tilt as the game reads it.
struct ControlsPanel {
  engine::GameObject* root = nullptr;
  engine::ui::Slider* sensitivity = nullptr;
  engine::ui::Text* sensitivityValue = nullptr;
  engine::ui::Button* invert = nullptr;
  engine::ui::Text* invertLabel = nullptr;
  engine::ui::Button* calibrate = nullptr;
  engine::ui::Text* calibrationNote = nullptr;
  engine::ui::Slider* tiltMeter = nullptr;
  engine::ui::Button* close = nullptr;
};

// "Settings": sound and music switches with their ON / OFF labels, the
// three social pages, and the openers of Accessibility and Controls. Its animator slides the card in on the trigger
// "Exist" and out on "hidden".
struct SettingsPanel {
  engine::GameObject* root = nullptr;
  engine::Animator* animator = nullptr;
  engine::ui::Button* sound = nullptr;
  engine::ui::Text* soundLabel = nullptr;
  engine::ui::Button* music = nullptr;
  engine::ui::Text* musicLabel = nullptr;
  engine::ui::Button* photos = nullptr;
  engine::ui::Button* community = nullptr;
  engine::ui::Button* support = nullptr;
  engine::ui::Button* close = nullptr;
  engine::ui::Button* accessibility = nullptr;  // opens the accessibility panel
  AccessibilityPanel accessibilityPanel;
  engine::ui::Button* controls = nullptr;  // opens the Controls panel
  ControlsPanel controlsPanel;
};
SettingsPanel addSettingsPanel(engine::GameObject& canvas);

}  // namespace scenes
