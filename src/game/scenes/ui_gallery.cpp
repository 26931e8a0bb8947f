/*
 * Builds one screen that exercises the engine's UI controls, animation, sound and input.
 * addUiGallery creates the canvas and puts a UiGalleryDemo component on it, then adds the
 * controls, binding their events to the demo's methods and storing handles to the objects those
 * methods change. The demo must therefore exist before the first control. Its methods check a
 * handle before using it, so a control whose target was not built does nothing. Pausing works
 * through the time scale, with a panel that fades in on unscaled time.
 */
#include "game/scenes/ui_gallery.hpp"

#include <array>
#include <cstdio>
#include <string>

#include "game/assets/sound_bank.hpp"
#include "engine/animator.hpp"
#include "engine/audio.hpp"
#include "engine/engine.hpp"
#include "engine/input.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/scrollbar.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/ui_builder.hpp"
#include "engine/ui/ui_system.hpp"
#include "engine/url.hpp"
#include "game/vocab/animator_params.hpp"

namespace scenes {

namespace {

using engine::Color;
using engine::Handle;
using engine::Vec2;
using engine::Vec3;
namespace ui = engine::ui;

// The caption of LinkButton is written out separately, so a change here needs a change there.
constexpr const char* kLink = "https://www.debian.org/";

// Formats with two decimals, so 0.256 gives "0.26". snprintf never writes past the 32 bytes and
// ends the text with a zero, so a huge value is cut short and does not overflow.
std::string fixed2(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
  return text;
}

// What the gallery's controls do: each operation is bound to a button or a value change, and update keeps the
// input readout current. Reads the input service; writes labels, looks, time scale, sounds and a link.
class UiGalleryDemo : public engine::Component {
 public:
  // Filled by addUiGallery and its helpers as they create the objects. The texts are reached
  // through show(), which skips an empty handle.
  Handle<ui::Text> clickCount, holdState, turboState, sliderValue, scrollbarValue, pageValue, spinCount,
      growLabel, musicLabel, readout;
  Handle<ui::Shadow> holdShadow;
  Handle<ui::Image> picture;
  Handle<engine::Animator> spinner, pausePanelAnimator;
  Handle<engine::GameObject> pausePanel;
  // effects is always set, while music is set only if a sound bank was found.
  Handle<engine::AudioSource> effects, music;
  // Taken from the sound bank when there is one, and left as they are otherwise.
  engine::AudioClipRef coin, item, money, click;

  // Increments before printing, so the first click shows 1 after the "Clicks: 0" the label was
  // built with.
  void clickOnce() { show(clickCount, "Clicks: " + std::to_string(++m_clicks)); }
  void holdStart() { show(holdState, "Held"); }
  void holdEnd() { show(holdState, "Released"); }
  void turboStart() { show(turboState, "Turbo on"); }
  void turboEnd() { show(turboState, "Turbo off"); }
  void toggleShadow() {
    if (ui::Shadow* shadow = holdShadow.get()) shadow->setEnabled(!shadow->enabled());
  }
  // Index 0 is the colour the picture is built with, so the first click moves on to index 1, the
  // green. After index 3 the remainder brings it back to 0.
  void nextTint() {
    static constexpr std::array<Color, 4> kTints = {
        Color{1.0f, 0.75f, 0.2f, 1.0f}, Color{0.35f, 0.85f, 0.45f, 1.0f}, Color{0.45f, 0.6f, 1.0f, 1.0f},
        Color{1.0f, 0.4f, 0.55f, 1.0f}};
    m_tint = (m_tint + 1) % static_cast<int>(kTints.size());
    if (ui::Image* image = picture.get()) image->color = kTints[static_cast<size_t>(m_tint)];
  }
  // The cast drops the fraction, which loses nothing here because the slider is set to whole
  // numbers.
  void sliderMoved(float value) { show(sliderValue, "Slider: " + std::to_string(static_cast<int>(value))); }
  void scrollbarMoved(float value) { show(scrollbarValue, "Scrollbar: " + fixed2(value)); }
  void pagesMoved(float value) { show(pageValue, "Pages: " + fixed2(value)); }
  // Only sets a trigger. Idle is the one state with a transition on it, so the spin starts from
  // there.
  void spin() {
    if (engine::Animator* animator = spinner.get()) animator->setTrigger(animator_params::kSpin);
  }
  // Reads the flag from the animator instead of keeping a copy, so the two cannot disagree. The
  // caption names what the next press will do: once big, it says "Shrink".
  void toggleGrow() {
    engine::Animator* animator = spinner.get();
    if (!animator) return;
    const bool big = !animator->getBool(animator_params::kBig);
    animator->setBool(animator_params::kBig, big);
    show(growLabel, big ? "Shrink" : "Grow");
  }
  // Called by the event on the Spin state, not by the button. It counts spins that reach the
  // event, so a spin cut short before that point by growing is not counted.
  void countSpin() { show(spinCount, "Spins: " + std::to_string(++m_spins)); }
  void playCoin() { playEffect(coin); }
  void playItem() { playEffect(item); }
  void playMoney() { playEffect(money); }
  void playClick() { playEffect(click); }
  // The source plays while it is enabled, so toggling the flag starts and stops the music. The
  // caption is read back after the change. Without a sound bank there is no source, and the
  // caption stays at "Music: off".
  void toggleMusic() {
    engine::AudioSource* source = music.get();
    if (!source) return;
    source->setEnabled(!source->enabled());
    show(musicLabel, source->enabled() ? "Music: on" : "Music: off");
  }
  void openLink() {
    // The opener is an optional service; without it the button has no effect.
    if (auto* links = engine().findService<engine::UrlOpener>()) links->open(kLink);
  }
  // Stops scaled time first, then activates the panel before playing the fade, since the animator
  // sits on that same panel. Playing "Shown" by name runs the fade for each pause.
  void pause() {
    time().setTimeScale(0.0);
    if (engine::GameObject* panel = pausePanel.get()) panel->setActive(true);
    if (engine::Animator* animator = pausePanelAnimator.get()) animator->play("Shown");
  }
  // Sets the scale to 1.0 outright and does not restore an earlier value, so another time scale
  // would not survive a pause.
  void resume() {
    time().setTimeScale(1.0);
    if (engine::GameObject* panel = pausePanel.get()) panel->setActive(false);
  }

  // Rebuilds the readout from the current input on each update. It needs both the input service
  // and the label, and returns early if either is absent.
  void update() override {
    const engine::Input* input = engine().findService<engine::Input>();
    if (!input || !readout) return;
    const Vec2 pointer = input->pointerPosition();
    std::string keys;
    // The held keys are listed in this fixed order, not in the order they were pressed.
    for (const engine::Key key : {engine::Key::Left, engine::Key::Right, engine::Key::A, engine::Key::D,
                                  engine::Key::Space, engine::Key::T, engine::Key::Escape}) {
      // The plus sign goes only before the second and later names. With no key held the text stays
      // empty and the readout says "none".
      if (input->key(key)) keys += (keys.empty() ? "" : "+") + std::string(engine::keyName(key));
    }
    // The pointer's coordinates lose their fraction, while tilt and axes keep two decimals.
    readout->text = "Tilt " + fixed2(input->acceleration().x) + "    Touches " + std::to_string(input->touchCount()) +
                    "    Pointer " + std::to_string(static_cast<int>(pointer.x)) + ", " +
                    std::to_string(static_cast<int>(pointer.y)) + (input->pointerHeld() ? " held" : "") +
                    "    Horizontal " + fixed2(input->axis(engine::Input::kHorizontal)) + "    Vertical " +
                    fixed2(input->axis(engine::Input::kVertical)) + "    Keys " + (keys.empty() ? "none" : keys);
  }

 private:
  // The single way the methods above write a label. A label that is gone or was never set is
  // skipped.
  static void show(const Handle<ui::Text>& label, std::string text) {
    if (ui::Text* shown = label.get()) shown->text = std::move(text);
  }
  // All effects share one source and are played as one-shots, so no sound has to be set as the
  // source's clip.
  void playEffect(const engine::AudioClipRef& clip) {
    if (engine::AudioSource* source = effects.get()) source->playOneShot(clip);
  }

  int m_clicks = 0;
  int m_spins = 0;
  // Index into the tints of nextTint, kept between 0 and 3 by the remainder there.
  int m_tint = 0;
};

// The lighter ink is for titles and captions placed on panels, and the muted one for value labels
// and the readout.
const Color kInk{0.93f, 0.95f, 1.0f, 1.0f};
const Color kMuted{0.72f, 0.78f, 0.9f, 1.0f};

// Adds a value label in the shared size and colour, and returns it so the caller can store a
// handle in the demo.
ui::Text& label(engine::GameObject& parent, const char* name, Vec2 at, const std::string& text, float width = 280.0f) {
  return ui::addText(parent, ui::ElementDef::at(name, at, {width, 30.0f}), text, 20.0f, kMuted);
}

// Adds a button and binds its click to a method of the demo. Pass nullptr for a button that reacts
// to press and release instead, as Hold and Turbo do; the caller then binds those events on the
// returned button.
ui::Button& button(engine::GameObject& parent, const char* name, Vec2 at, const std::string& text,
                   UiGalleryDemo& demo, void (UiGalleryDemo::*onClick)(), float width = 260.0f) {
  ui::Button& made = ui::addButton(parent, ui::ElementDef::at(name, at, {width, 46.0f}), text);
  if (onClick) made.onClick.add(engine::bindAction(demo, onClick));
  return made;
}

// Builds the spinner: a root that holds the animator and a child, "Body", that the clips move.
// Because only the child is animated, the root keeps its place on the canvas.
void buildAnimatedObject(engine::GameObject& canvas, UiGalleryDemo& demo, Vec2 at) {
  ui::RectTransform& root = ui::addElement(canvas, ui::ElementDef::at("Spinner", at, {96.0f, 96.0f}));
  ui::Image& body = ui::addImage(root.gameObject(), ui::ElementDef::at("Body", {0.0f, 0.0f}, {80.0f, 80.0f}),
                                 {1.0f, 0.55f, 0.2f, 1.0f}, canvas.engine().service<ui::UiSystem>().panelSprite());
  body.gameObject().addComponent<ui::Shadow>();

  // Idle sets scale, rotation and tint with single keys as well as bobbing the body by 8 units.
  // Those constant tracks put the body back to normal after Spin or Big, whose changes would
  // otherwise remain.
  auto idle = engine::makeClip("Idle", 1.6f, true);
  idle->position("Body", {{0.0f, Vec3(0.0f)}, {0.8f, Vec3(0.0f, 8.0f, 0.0f)}, {1.6f, Vec3(0.0f)}});
  idle->scale("Body", {{0.0f, Vec3(1.0f)}});
  idle->rotation("Body", {{0.0f, Vec3(0.0f)}});
  idle->tint("Body", {{0.0f, Color{1.0f, 0.55f, 0.2f, 1.0f}}});
  auto spinClip = engine::makeClip("Spin", 0.8f);
  // A full turn of -360 degrees ends in the same pose as 0, so the return to Idle shows no jump.
  // The tint likewise ends on the colour it started with.
  spinClip->rotation("Body", {{0.0f, Vec3(0.0f)}, {0.8f, Vec3(0.0f, 0.0f, -360.0f)}});
  spinClip->tint("Body", {{0.0f, Color{1.0f, 0.55f, 0.2f, 1.0f}},
                          {0.4f, Color{1.0f, 0.95f, 0.4f, 1.0f}},
                          {0.8f, Color{1.0f, 0.55f, 0.2f, 1.0f}}});
  auto big = engine::makeClip("Big", 0.8f, true);
  // Pulses between 1.25 and 1.45, with equal first and last keys so that the loop has no seam.
  big->scale("Body", {{0.0f, Vec3(1.25f)}, {0.4f, Vec3(1.45f)}, {0.8f, Vec3(1.25f)}});
  big->rotation("Body", {{0.0f, Vec3(0.0f)}});  // a spin cut short by growing does not leave the body askew
  big->tint("Body", {{0.0f, Color{0.45f, 0.75f, 1.0f, 1.0f}}});

  // On the root, because the clips address their target as "Body" from here.
  auto& animator = root.gameObject().addComponent<engine::Animator>();
  animator.addState("Idle", idle);
  animator.addState("Spin", spinClip);
  animator.addState("Big", big);
  using Transition = engine::AnimatorTransition;
  animator.addTransition(Transition::onTrigger("Idle", "Spin", animator_params::kSpin));
  // Spin is not a looping clip, so it has an end at which to go back to Idle.
  animator.addTransition(Transition::atEnd("Spin", "Idle"));
  // From any state, so growing takes effect in the middle of a spin too. The only way out of Big
  // is the next transition, when the flag turns false.
  animator.addTransition(Transition::onBool(engine::kAnyState, "Big", animator_params::kBig, true));
  animator.addTransition(Transition::onBool("Big", "Idle", animator_params::kBig, false));
  animator.addEvent("Spin", 0.4f, engine::bindAction(demo, &UiGalleryDemo::countSpin));
  demo.spinner = Handle<engine::Animator>(animator);
}

// Builds the overlay shown by pause(). It fills the canvas with a dark, partly clear image,
// carries its own animator for the fade, and is left inactive.
void buildPausePanel(engine::GameObject& canvas, UiGalleryDemo& demo) {
  ui::Image& panel = ui::addImage(canvas, ui::ElementDef::fill("PausePanel"), {0.02f, 0.03f, 0.08f, 0.78f});
  engine::GameObject& object = panel.gameObject();
  // The clip's alpha track fades the panel as a whole through this group, title and button
  // included.
  object.addComponent<ui::CanvasGroup>();
  ui::addText(object, ui::ElementDef::at("PausedTitle", {0.0f, 60.0f}, {400.0f, 60.0f}), "Paused", 44.0f, kInk)
      .bold = true;
  ui::Button& resume = button(object, "ResumeButton", {0.0f, -20.0f}, "Resume (Esc)", demo, &UiGalleryDemo::resume);
  // PauseButton has the same key, so Escape serves both ways. This button sits on a panel that is
  // inactive outside a pause.
  resume.shortcut = engine::Key::Escape;
  // Time stands still while paused, so the fade runs on real time.
  auto shown = engine::makeClip("Shown", 0.25f);
  shown->alpha("", {{0.0f, 0.0f}, {0.25f, 1.0f}});
  shown->scale("ResumeButton", {{0.0f, Vec3(0.85f)}, {0.25f, Vec3(1.0f)}});
  auto& animator = object.addComponent<engine::Animator>();
  animator.updateMode = engine::Animator::UpdateMode::UnscaledTime;
  animator.addState("Shown", shown);
  demo.pausePanel = Handle<engine::GameObject>(object);
  demo.pausePanelAnimator = Handle<engine::Animator>(animator);
  // Done last, once the components are added and the handles stored. pause() reaches the inactive
  // panel through its handle.
  object.setActive(false);
}

}  // namespace

// Builds the gallery in three columns and leaves the demo component in charge. The start texts of
// the labels repeat the start values of the controls, so the two have to be changed together.
void addUiGallery(engine::Engine& engine) {
  // Kept as a named local so that the scope lasts until the function returns and covers the whole
  // build.
  engine::Engine::BuildScope scope(engine);
  engine::GameObject& canvas = ui::addCanvas(engine, "UiGallery");
  canvas.getComponent<ui::Canvas>()->referenceSize = Vec2(960.0f, 540.0f);  // fits either orientation
  // Created before the controls because their bindings refer to it.
  auto& demo = canvas.addComponent<UiGalleryDemo>();
  // Optional: without the UI system both sprites are null, and the images here are made with a
  // null sprite.
  ui::UiSystem* uiService = engine.findService<ui::UiSystem>();
  const engine::SpriteRef panelSprite = uiService ? uiService->panelSprite() : nullptr;
  const engine::SpriteRef knobSprite = uiService ? uiService->knobSprite() : nullptr;

  // The backdrop lies behind everything and must not take the pointer from the controls.
  ui::addImage(canvas, ui::ElementDef::fill("Backdrop", 8.0f), {0.12f, 0.15f, 0.26f, 0.94f}, panelSprite)
      .raycastTarget = false;
  ui::addText(canvas, ui::ElementDef::at("Title", {0.0f, 236.0f}, {900.0f, 44.0f}), "UI gallery", 30.0f, kInk)
      .bold = true;

  // Left: buttons, their pressed looks, shortcuts and a shadow.
  const float left = -320.0f;
  button(canvas, "ClickButton", {left, 180.0f}, "Click me", demo, &UiGalleryDemo::clickOnce);
  demo.clickCount = Handle<ui::Text>(label(canvas, "ClickCount", {left, 134.0f}, "Clicks: 0"));
  // No click method: this button shows press and release as two events, bound below. The Space
  // shortcut is meant to do the same as the pointer.
  ui::Button& hold = button(canvas, "HoldButton", {left, 80.0f}, "Hold (Space)", demo, nullptr);
  hold.onPress.add(engine::bindAction(demo, &UiGalleryDemo::holdStart));
  hold.onRelease.add(engine::bindAction(demo, &UiGalleryDemo::holdEnd));
  hold.shortcut = engine::Key::Space;
  ui::Shadow& holdShadow = hold.gameObject().addComponent<ui::Shadow>();
  holdShadow.effectColor = Color{0.0f, 0.0f, 0.0f, 0.7f};
  holdShadow.effectDistance = Vec2(5.0f, -5.0f);
  demo.holdShadow = Handle<ui::Shadow>(holdShadow);
  demo.holdState = Handle<ui::Text>(label(canvas, "HoldState", {left, 34.0f}, "Released"));
  ui::Button& turbo = button(canvas, "TurboButton", {left, -20.0f}, "Turbo (T)", demo, nullptr);
  turbo.onPress.add(engine::bindAction(demo, &UiGalleryDemo::turboStart));
  turbo.onRelease.add(engine::bindAction(demo, &UiGalleryDemo::turboEnd));
  turbo.shortcut = engine::Key::T;
  demo.turboState = Handle<ui::Text>(label(canvas, "TurboState", {left, -66.0f}, "Turbo off"));
  button(canvas, "ShadowButton", {left, -120.0f}, "Shadow on / off", demo, &UiGalleryDemo::toggleShadow);
  // Bound to the same method as ClickButton, so the click count would show it if the button
  // reacted. interactable is what keeps it from doing so.
  button(canvas, "DisabledButton", {left, -176.0f}, "Disabled", demo, &UiGalleryDemo::clickOnce).interactable =
      false;

  // Middle: an image, a slider, a scrollbar and a strip of pages.
  ui::Image& picture = ui::addImage(canvas, ui::ElementDef::at("Picture", {-85.0f, 180.0f}, {56.0f, 56.0f}),
                                    {1.0f, 0.75f, 0.2f, 1.0f}, knobSprite);
  // Keeps the sprite's proportions if the element's size is ever made other than square.
  picture.preserveAspect = true;
  demo.picture = Handle<ui::Image>(picture);
  button(canvas, "TintButton", {55.0f, 180.0f}, "Tint", demo, &UiGalleryDemo::nextTint, 150.0f);
  // Runs from 0 to 10 and starts at 5, the value written into the SliderValue label below.
  ui::Slider& slider = ui::addSlider(canvas, ui::ElementDef::at("Slider", {0.0f, 122.0f}, {260.0f, 30.0f}), 0.0f,
                                     10.0f, 5.0f);
  slider.wholeNumbers = true;
  slider.onValueChanged.add(engine::bindAction(demo, &UiGalleryDemo::sliderMoved));
  demo.sliderValue = Handle<ui::Text>(label(canvas, "SliderValue", {0.0f, 88.0f}, "Slider: 5"));
  ui::Scrollbar& scrollbar = ui::addScrollbar(canvas, ui::ElementDef::at("Scrollbar", {0.0f, 48.0f}, {260.0f, 24.0f}));
  // The handle takes up a quarter of the bar.
  scrollbar.setSize(0.25f);
  scrollbar.onValueChanged.add(engine::bindAction(demo, &UiGalleryDemo::scrollbarMoved));
  demo.scrollbarValue = Handle<ui::Text>(label(canvas, "ScrollbarValue", {0.0f, 16.0f}, "Scrollbar: 0.00"));

  constexpr int kPages = 5;
  const Vec2 pageSize(280.0f, 120.0f);
  // The content is 5 * 280 = 1400 wide in a view of 280, so it can scroll by 1120.
  ui::ScrollRect& strip = ui::addScrollView(canvas, ui::ElementDef::at("PageStrip", {0.0f, -64.0f}, pageSize),
                                            {pageSize.x * kPages, pageSize.y}, {0.12f, 0.15f, 0.25f, 1.0f});
  // Sized by kPages, so a new page needs a colour here as well.
  const std::array<Color, kPages> pageColours = {Color{0.85f, 0.35f, 0.35f, 1.0f}, Color{0.9f, 0.6f, 0.25f, 1.0f},
                                                 Color{0.3f, 0.7f, 0.45f, 1.0f}, Color{0.3f, 0.55f, 0.9f, 1.0f},
                                                 Color{0.6f, 0.4f, 0.85f, 1.0f}};
  engine::GameObject& content = strip.content->gameObject();
  for (int i = 0; i < kPages; ++i) {
    const std::string name = "Page" + std::to_string(i + 1);
    // Pages are anchored to the content's left edge with centres at (i + 0.5) * 280: 140, 420 and
    // so on to 1260. Taking 16 off each size leaves that much space between neighbours, and a
    // margin of 8 at the ends.
    ui::ElementDef page = ui::ElementDef::at(name, {pageSize.x * (i + 0.5f), 0.0f}, pageSize - Vec2(16.0f),
                                             Vec2(0.0f, 0.5f));
    ui::Image& pageImage = ui::addImage(content, page, pageColours[static_cast<size_t>(i)], panelSprite);
    ui::addText(pageImage.gameObject(), ui::ElementDef::fill("Label"), "Page " + std::to_string(i + 1) + " - drag me",
                24.0f, kInk);
  }
  ui::Scrollbar& pageBar =
      ui::addScrollbar(canvas, ui::ElementDef::at("PageScrollbar", {0.0f, -140.0f}, {pageSize.x, 18.0f}));
  pageBar.onValueChanged.add(engine::bindAction(demo, &UiGalleryDemo::pagesMoved));
  // Ties the bar to the strip. The PageValue label listens to the bar alone, so it shows the bar's
  // value and not the strip's own position.
  strip.horizontalScrollbar = Handle<ui::Scrollbar>(pageBar);
  demo.pageValue = Handle<ui::Text>(label(canvas, "PageValue", {0.0f, -170.0f}, "Pages: 0.00"));

  // Right: the animated object, sounds, a link and pause.
  const float right = 320.0f;
  buildAnimatedObject(canvas, demo, {right, 176.0f});
  button(canvas, "SpinButton", {right - 70.0f, 100.0f}, "Spin", demo, &UiGalleryDemo::spin, 125.0f);
  ui::Button& grow = button(canvas, "GrowButton", {right + 70.0f, 100.0f}, "Grow", demo,
                            &UiGalleryDemo::toggleGrow, 125.0f);
  // Relies on the button's caption being its first child. Putting another child before it would
  // leave the handle without the right text, and toggleGrow could not change the caption.
  demo.growLabel = Handle<ui::Text>(grow.gameObject().transform().child(0)->gameObject().getComponent<ui::Text>());
  demo.spinCount = Handle<ui::Text>(label(canvas, "SpinCount", {right, 60.0f}, "Spins: 0"));
  button(canvas, "CoinButton", {right - 70.0f, 14.0f}, "Coin", demo, &UiGalleryDemo::playCoin, 125.0f);
  button(canvas, "ItemButton", {right + 70.0f, 14.0f}, "Item", demo, &UiGalleryDemo::playItem, 125.0f);
  button(canvas, "MoneyButton", {right - 70.0f, -40.0f}, "Money", demo, &UiGalleryDemo::playMoney, 125.0f);
  button(canvas, "ClickSoundButton", {right + 70.0f, -40.0f}, "Click", demo, &UiGalleryDemo::playClick, 125.0f);
  ui::Button& musicButton = button(canvas, "MusicButton", {right, -94.0f}, "Music: off", demo,
                                   &UiGalleryDemo::toggleMusic);
  // Found through the first child, as for GrowButton.
  demo.musicLabel =
      Handle<ui::Text>(musicButton.gameObject().transform().child(0)->gameObject().getComponent<ui::Text>());
  button(canvas, "LinkButton", {right, -148.0f}, "Open debian.org", demo, &UiGalleryDemo::openLink);
  // The panel's Resume button undoes this; both carry the Escape key.
  button(canvas, "PauseButton", {right, -202.0f}, "Pause (Esc)", demo, &UiGalleryDemo::pause).shortcut =
      engine::Key::Escape;

  // Starts empty because the demo's update writes it.
  demo.readout = Handle<ui::Text>(
      ui::addText(canvas, ui::ElementDef::at("InputReadout", {0.0f, -242.0f}, {920.0f, 28.0f}), "", 16.0f, kMuted));

  // Sounds: one source for the effects, one for the music, which plays while it is enabled.
  auto& effects = canvas.addComponent<engine::AudioSource>();
  // Set even without a sound bank, unlike the music source below.
  demo.effects = Handle<engine::AudioSource>(effects);
  if (auto* bank = engine.findService<assets::SoundBank>()) {
    demo.coin = bank->coin();
    demo.item = bank->item();
    demo.money = bank->money();
    demo.click = bank->click();
    // The music gets an object of its own, so enabling and disabling it leaves the effects source
    // on the canvas alone. The element is only a holder and draws nothing.
    ui::RectTransform& jukebox = ui::addElement(canvas, ui::ElementDef::at("Music", {0.0f, 0.0f}, {1.0f, 1.0f}));
    auto& music = jukebox.gameObject().addComponent<engine::AudioSource>();
    music.clip = bank->music();
    music.loop = true;
    music.playOnEnable = true;
    music.volume = 0.6f;
    // Starts silent, in line with the "Music: off" caption. toggleMusic enables it, and
    // playOnEnable then starts the clip.
    music.setEnabled(false);
    demo.music = Handle<engine::AudioSource>(music);
  }

  // Added last, after the controls that the overlay is meant to cover.
  buildPausePanel(canvas, demo);
}

}  // namespace scenes
