#pragma once
// What the tutorial and the start menu share: their colours, a sky with drifting clouds behind the UI, raised
// buttons with an icon or a label, and dialogs (a dimmed screen with a card, its title and a close button).
// Layouts fit a 500 x 500 square at the centre, so they read the same in portrait and in landscape.

#include <string>

#include "engine/math.hpp"
#include "engine/sprite.hpp"
#include "engine/ui/ui_builder.hpp"

namespace engine {
class Engine;
class GameObject;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

namespace scenes::menu {

inline constexpr engine::Color kWhite{1, 1, 1, 1};
inline constexpr engine::Color kInk{0.12f, 0.14f, 0.27f, 1};
inline constexpr engine::Color kGold{1.0f, 0.8f, 0.26f, 1};
inline constexpr engine::Color kGreen{0.22f, 0.74f, 0.42f, 1};
inline constexpr engine::Color kBlue{0.27f, 0.5f, 0.95f, 1};
inline constexpr engine::Color kOrange{1.0f, 0.56f, 0.22f, 1};
inline constexpr engine::Color kViolet{0.52f, 0.4f, 0.92f, 1};
inline constexpr engine::Color kCard{0.99f, 0.98f, 0.95f, 1};
inline constexpr engine::Color kMuted{0.42f, 0.45f, 0.58f, 1};


// A camera that clears to the sky's colour (no 3D scene is drawn behind the menus).
void addCamera(engine::Engine& engine);
// The sky gradient and a few clouds that drift across it, filling `canvas`.
void addSky(engine::GameObject& canvas);

// A raised button in `color` with a white label (and an icon on its left when `icon` is set).
engine::ui::Button& addRaisedButton(engine::GameObject& parent, const engine::ui::ElementDef& def,
                                    const std::string& label, engine::Color color, float fontSize = 28,
                                    const char* icon = nullptr);
// A round button with a white icon in its middle.
engine::ui::Button& addIconButton(engine::GameObject& parent, const engine::ui::ElementDef& def, const char* icon,
                                  engine::Color color);

struct Dialog {
  engine::GameObject* root = nullptr;  // fills the screen and swallows presses meant for what lies below
  engine::GameObject* card = nullptr;
  engine::ui::Button* close = nullptr;
};
// Named `name`: the dimmed screen and an opaque card named "Card" with its title at the top.
Dialog addCard(engine::GameObject& parent, const std::string& name, engine::Vec2 cardSize, const std::string& title);
// The same, with a close button named `closeName` in the card's top-right corner.
Dialog addDialog(engine::GameObject& parent, const std::string& name, engine::Vec2 cardSize, const std::string& title,
                 const std::string& closeName);

engine::ui::Text& addLabel(engine::GameObject& parent, const engine::ui::ElementDef& def, const std::string& text,
                           float size, engine::Color color, bool bold = false,
                           engine::TextAlign align = engine::TextAlign::MiddleCenter);

}  // namespace scenes::menu
