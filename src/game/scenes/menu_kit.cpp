/*
 * Assembles the menus' common pieces on top of the engine's UI builder and its sprite library.
 * Cards are built in layers: cardWithTitle makes the dimmed backdrop, the card inside it and the
 * title, and addDialog then adds a close button made by addIconButton. Pure decoration such as
 * sky, clouds and icons has raycastTarget switched off, so it doesn't take presses from the
 * controls around it. The functions attach no click handlers; they return the button or dialog
 * parts for the caller to connect.
 */
#include "game/scenes/menu_kit.hpp"

#include <memory>

#include "engine/animation_clip.hpp"
#include "engine/animator.hpp"
#include "engine/camera.hpp"
#include "engine/engine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "game/assets/sprite_library.hpp"
#include "game/kit/FitInCanvas.hpp"
#include "game/kit/StillWhenMotionReduced.hpp"
#include "game/vocab/tags.hpp"

namespace scenes::menu {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using engine::ui::ElementDef;

void addCamera(engine::Engine& engine) {
  GameObject& camera = engine.createObject("Main Camera");
  camera.setTag(tags::kMainCamera);
  camera.addComponent<engine::Camera>().backgroundColor = Color{0.45f, 0.68f, 0.95f, 1};
}

// Each cloud is two objects: a lane fixed to the left edge at the cloud's height, which carries
// the animator, and under it the cloud itself, which the clip moves. Positions in the clip are
// therefore measured from the screen's left edge.
void addSky(GameObject& canvas) {
  engine::Engine& engine = canvas.engine();
  auto& sky = engine::ui::addImage(canvas, ElementDef::fill("Sky"), kWhite, assets::librarySprite(engine, "sky"));
  sky.raycastTarget = false;
  // Clouds of three puffs each, drifting slowly from left to right and round
  // again (real time, so they move at any time scale).
  struct Cloud {
    float height;  // fraction of the screen's height
    float scale;
    float seconds;
    float start;  // where in its loop it begins
  };
  // The loop times all differ, so the clouds keep shifting against each other instead of moving as
  // one pattern.
  const Cloud clouds[] = {
      {0.9f, 1.0f, 46, 0.1f}, {0.7f, 0.7f, 60, 0.55f}, {0.3f, 1.2f, 52, 0.8f}, {0.12f, 0.8f, 70, 0.3f}};
  int index = 0;
  for (const Cloud& c : clouds) {
    // This name is used twice, for the cloud object and for the track in its clip; the two must
    // stay equal for the animation to find its target.
    const std::string name = "Cloud" + std::to_string(++index);
    GameObject& lane =
        engine::ui::addElement(sky.gameObject(), ElementDef::at(name + "Lane", {0, 0}, {0, 0}, {0, c.height}))
            .gameObject();
    GameObject& cloud = engine::ui::addElement(lane, ElementDef::at(name, {0, 0}, {200, 80})).gameObject();
    // The scale is set on the cloud and not on the lane, so that the distance travelled is the
    // same for large and small clouds.
    cloud.transform().setLocalScale(Vec3(c.scale));
    // The puffs reach from -45 - 35 = -80 to 50 + 37.5 = 87.5. Even at the largest scale, 1.2,
    // that is 105 to the right, so a cloud starting at -200 is wholly out of sight.
    const engine::Vec3 puffs[] = {{-45, -8, 70}, {0, 8, 95}, {50, -6, 75}};  // x, y, diameter
    for (const engine::Vec3& p : puffs) {
      auto& puff = engine::ui::addImage(cloud, ElementDef::at("Puff", {p.x, p.y}, {p.z, p.z}), Color{1, 1, 1, 0.75f},
                                        assets::librarySprite(engine, "circle"));
      puff.raycastTarget = false;
    }
    auto drift = engine::makeClip(name + "Drift", c.seconds, true);
    // From beyond the left edge to beyond the right of the widest screen; the
    // lane sits at the left edge.
    drift->position(name, {{0.0f, Vec3(-200, 0, 0)}, {c.seconds, Vec3(1200, 0, 0)}});
    auto& animator = lane.addComponent<engine::Animator>();
    animator.updateMode = engine::Animator::UpdateMode::UnscaledTime;
    animator.addState("Drift", drift);
    // Starts each cloud partway through its loop, so the sky isn't empty at first: 0.1 of 46
    // seconds puts the first one 4.6 seconds in. The state has to be added before it can be
    // advanced.
    animator.advance(c.start * c.seconds);
    lane.addComponent<game::StillWhenMotionReduced>();
  }
}

engine::ui::Button& addRaisedButton(GameObject& parent, const ElementDef& def, const std::string& label, Color color,
                                    float fontSize, const char* icon) {
  engine::Engine& engine = parent.engine();
  engine::ui::ButtonLook look;
  look.color = color;
  look.fontSize = fontSize;
  engine::ui::Button& button = engine::ui::addButton(parent, def, label, look);
  auto* image = button.getComponent<engine::ui::Image>();
  // The builder's own sprite stays in place when the library has none to offer.
  if (auto shaded = assets::librarySprite(engine, "button")) image->sprite = shaded;
  auto& shadow = button.gameObject().addComponent<engine::ui::Shadow>();
  shadow.effectColor = Color{0.05f, 0.08f, 0.2f, 0.35f};
  shadow.effectDistance = Vec2(0, -6);
  auto* text = button.gameObject().getComponentInChildren<engine::ui::Text>(true);
  if (text) text->bold = true;
  // The icon is added only if there is a text too, because the text has to make room for it.
  if (icon && text) {
    // Sizes follow the button's height. For a button of 200 x 60 the icon is 30 wide and centred
    // at -100 + 33 = -67, which leaves 18 to the left edge, and the label moves 15 to the right.
    const float side = def.sizeDelta.y * 0.5f;
    auto& mark = engine::ui::addImage(button.gameObject(),
                                      ElementDef::at("Icon", {-def.sizeDelta.x * 0.5f + side * 1.1f, 0}, {side, side}),
                                      kWhite, assets::librarySprite(engine, icon));
    mark.raycastTarget = false;
    auto* rect = text->gameObject().getComponent<engine::ui::RectTransform>();
    rect->setAnchoredPosition({side * 0.5f, 0});
  }
  return button;
}

engine::ui::Button& addIconButton(GameObject& parent, const ElementDef& def, const char* icon, Color color) {
  engine::Engine& engine = parent.engine();
  engine::ui::ButtonLook look;
  look.color = color;
  engine::ui::Button& button = engine::ui::addButton(parent, def, "", look);
  button.getComponent<engine::ui::Image>()->sprite = assets::librarySprite(engine, "circle");
  auto& shadow = button.gameObject().addComponent<engine::ui::Shadow>();
  shadow.effectColor = Color{0.05f, 0.08f, 0.2f, 0.3f};
  shadow.effectDistance = Vec2(0, -4);
  // The icon takes 0.55 of the button's size, so a button of 56 gets an icon of about 31 with the
  // disc showing all round it.
  auto& mark = engine::ui::addImage(button.gameObject(), ElementDef::at("Icon", {0, 0}, def.sizeDelta * 0.55f), kWhite,
                                    assets::librarySprite(engine, icon));
  mark.raycastTarget = false;
  return button;
}

namespace {

// The title keeps clear of the close button when there is one, and is centred
// on the card otherwise.
Dialog cardWithTitle(GameObject& parent, const std::string& name, Vec2 cardSize, const std::string& title,
                     bool roomForClose) {
  engine::Engine& engine = parent.engine();
  Dialog dialog;
  dialog.root = &engine::ui::addImage(parent, ElementDef::fill(name), Color{0.04f, 0.06f, 0.16f, 0.62f}).gameObject();
  auto& card = engine::ui::addImage(*dialog.root, ElementDef::at("Card", {0, 0}, cardSize), kCard,
                                    assets::librarySprite(engine, "panel"));
  auto& shadow = card.gameObject().addComponent<engine::ui::Shadow>();
  shadow.effectColor = Color{0, 0, 0.1f, 0.35f};
  shadow.effectDistance = Vec2(0, -10);
  dialog.card = &card.gameObject();
  // At a large text size a card may be bigger than the screen: it is shown
  // smaller, but whole.
  card.gameObject().addComponent<game::FitInCanvas>();
  // With a close button the title's right edge is at half the card's width minus 75 and the
  // button's left edge at half minus 72, so they stay 3 apart at any card width. For a card 400
  // wide that is 125 against 128.
  const ElementDef titleAt = roomForClose
                                 ? ElementDef::at("Title", {-10, cardSize.y * 0.5f - 52}, {cardSize.x - 130, 60})
                                 : ElementDef::at("Title", {0, cardSize.y * 0.5f - 52}, {cardSize.x - 40, 60});
  addLabel(card.gameObject(), titleAt, title, 36, kInk, true);
  return dialog;
}

}  // namespace

Dialog addCard(GameObject& parent, const std::string& name, Vec2 cardSize, const std::string& title) {
  return cardWithTitle(parent, name, cardSize, title, false);
}

Dialog addDialog(GameObject& parent, const std::string& name, Vec2 cardSize, const std::string& title,
                 const std::string& closeName) {
  Dialog dialog = cardWithTitle(parent, name, cardSize, title, true);
  // A child of the card and not of the backdrop, so it keeps its place in the corner when the card
  // is shrunk to fit. Centred 44 from both edges and 56 wide, it leaves a margin of 16.
  dialog.close = &addIconButton(*dialog.card,
                                ElementDef::at(closeName, {cardSize.x * 0.5f - 44, cardSize.y * 0.5f - 44}, {56, 56}),
                                "close", Color{0.93f, 0.36f, 0.38f, 1});
  return dialog;
}

engine::ui::Text& addLabel(GameObject& parent, const ElementDef& def, const std::string& text, float size, Color color,
                           bool bold, engine::TextAlign align) {
  auto& label = engine::ui::addText(parent, def, text, size, color, align);
  label.bold = bold;
  return label;
}

}  // namespace scenes::menu
