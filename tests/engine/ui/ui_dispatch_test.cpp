// Pointer, touch and keyboard dispatch to buttons: the order of press, release and click, which element a
// press reaches when elements overlap, presses that end outside, several fingers, shortcuts, and actions
// whose component is gone.

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/action.hpp"
#include "support/ui_fixture.hpp"

namespace ui = engine::ui;
using engine::Vec2;
using testing_support::UiTest;

namespace {

// Plays pointer, finger and key input into a small canvas of buttons and compares the journal, a
// string of name:event entries in the order they happened, with the expected one. The down, move,
// up and tap helpers have taken effect when they return, while raw input() calls need a frame()
// after them to be delivered. The journal grows until it is cleared, so a later check in the same
// test repeats the earlier entries. Positions passed through at() are canvas units from the
// centre.
class UiDispatch : public UiTest {};

TEST_F(UiDispatch, PressReleaseAndClickComeInOrderAndOnlyAReleaseInsideClicks) {
  journalButton(*canvas, "A", {0.0f, 0.0f});
  down(at({0.0f, 0.0f}));
  EXPECT_EQ(journal.all(), "A:press");
  // Not the point of the press, but still on A, which reaches 50 units to each side, so it counts
  // as a release inside.
  up(at({10.0f, 5.0f}));
  EXPECT_EQ(journal.all(), "A:press A:release A:click");

  // Pressed, dragged off and let go outside: the press still ends, without a click.
  journal.clear();
  down(at({0.0f, 0.0f}));
  move(at({300.0f, 200.0f}));
  up(at({300.0f, 200.0f}));
  EXPECT_EQ(journal.all(), "A:press A:release");

  // Down and up inside one frame still give all three, in order.
  journal.clear();
  // Both events are queued before the frame, so the pointer is already up when dispatch runs.
  // Looking only at whether it is held at that moment would lose the whole press.
  input().pointerDown(engine::Input::kMousePointer, at({0.0f, 0.0f}));
  input().pointerUp(engine::Input::kMousePointer, at({0.0f, 0.0f}));
  frame();
  EXPECT_EQ(journal.all(), "A:press A:release A:click");
}

TEST_F(UiDispatch, TheTopmostVisibleElementUnderThePointerTakesThePress) {
  struct Case {
    const char* name;
    // Runs when A and B are in place, so whatever it adds to the same canvas is a later sibling
    // and lies on top of both.
    std::function<void(UiDispatch&)> build;  // adds something over or around buttons A and B
    const char* expected;
  };
  const Case cases[] = {
      {"the later sibling covers the earlier", [](UiDispatch&) {}, "B:press B:release B:click"},
      {"a panel without controls swallows the press",
       [](UiDispatch& t) { ui::addImage(*t.canvas, ui::ElementDef::at("Panel", {20.0f, 0.0f}, {60.0f, 60.0f}), {}); },
       ""},
      {"a label does not",
       [](UiDispatch& t) { ui::addText(*t.canvas, ui::ElementDef::at("Label", {20.0f, 0.0f}, {60.0f, 60.0f}), "hi"); },
       "B:press B:release B:click"},
      {"an inactive or disabled cover is not there",
       [](UiDispatch& t) {
         // Here the whole object is inactive, while the second cover only has its Image component
         // disabled. Either must be enough to let the press through.
         ui::addImage(*t.canvas, ui::ElementDef::at("Hidden", {20.0f, 0.0f}, {60.0f, 60.0f}), {})
             .gameObject()
             .setActive(false);
         ui::addImage(*t.canvas, ui::ElementDef::at("Off", {20.0f, 0.0f}, {60.0f, 60.0f}), {}).setEnabled(false);
       },
       "B:press B:release B:click"},
      {"a group that lets raycasts through",
       [](UiDispatch& t) {
         ui::Image& glass = ui::addImage(*t.canvas, ui::ElementDef::at("Glass", {20.0f, 0.0f}, {60.0f, 60.0f}), {});
         // The group sits on the image's own object, so its setting has to apply to that image and
         // not just to children.
         glass.gameObject().addComponent<ui::CanvasGroup>().blocksRaycasts = false;
       },
       "B:press B:release B:click"},
      {"B switched off: A, below it, is pressed",
       [](UiDispatch& t) { t.canvas->transform().child(1)->gameObject().setActive(false); },
       "A:press A:release A:click"},
      {"a canvas sorted above wins even if it came first",
       [](UiDispatch& t) {
         // Top is created before Low, so creation order would favour D. The sort order 5 puts C
         // above D and above B on the fixture's canvas.
         engine::GameObject& top = ui::addCanvas(*t.engine, "Top", 5);
         t.journalButton(top, "C", {20.0f, 0.0f});
         engine::GameObject& low = ui::addCanvas(*t.engine, "Low", -1);
         t.journalButton(low, "D", {20.0f, 0.0f});
       },
       "C:press C:release C:click"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The expected strings cover one case only, and a cover left from an earlier case would still
    // take the press, so each case needs its own scene.
    freshScene();
    journalButton(*canvas, "A", {0.0f, 0.0f});
    journalButton(*canvas, "B", {40.0f, 0.0f});  // overlaps A from x = -10 to 50
    c.build(*this);
    // x = 25 lies on A (-50 to 50), on B (-10 to 90) and on the 60 wide covers centred at 20 (-10
    // to 50), so only the stacking decides who gets the press.
    tap(at({25.0f, 0.0f}));
    EXPECT_EQ(journal.all(), c.expected);
  }
}

TEST_F(UiDispatch, FingersPressControlsIndependentlyAndTwoOnOneControlCountAsOnePress) {
  journalButton(*canvas, "Fly", {-200.0f, 0.0f});
  journalButton(*canvas, "Turbo", {200.0f, 0.0f});
  const int first = engine::Input::kFirstFinger;
  const int second = first + 1;
  down(at({-200.0f, 0.0f}), first);
  down(at({200.0f, 0.0f}), second);
  // Ends Turbo's press while the first finger still holds Fly, so no Fly entry may appear here.
  up(at({200.0f, 0.0f}), second);
  EXPECT_EQ(journal.all(), "Fly:press Turbo:press Turbo:release Turbo:click");

  journal.clear();
  down(at({-195.0f, 0.0f}), second);  // a second finger on the held button
  // The finger that began the press lifts, but the second one still holds Fly, so nothing is
  // reported until that one lifts too.
  up(at({-200.0f, 0.0f}), first);
  EXPECT_EQ(journal.all(), "");
  up(at({-195.0f, 0.0f}), second);
  EXPECT_EQ(journal.all(), "Fly:release Fly:click");
}

TEST_F(UiDispatch, ANonInteractableButtonTakesNoPressAndIsDrawnDisabled) {
  ui::Button& button = journalButton(*canvas, "A", {0.0f, 0.0f});
  button.interactable = false;
  tap(at({0.0f, 0.0f}));
  EXPECT_EQ(journal.all(), "");
  EXPECT_EQ(button.stateColor(), button.colors.disabled);

  // A group above switches its controls off the same way.
  button.interactable = true;
  // The button's own flag is true again, so an empty journal can only come from the group on the
  // canvas.
  canvas->addComponent<ui::CanvasGroup>().interactable = false;
  tap(at({0.0f, 0.0f}));
  EXPECT_EQ(journal.all(), "");
}

TEST_F(UiDispatch, ShortcutKeysHoldTheTopmostActiveButtonWithThatKey) {
  ui::Button& fly = journalButton(*canvas, "Fly", {-200.0f, 0.0f});
  fly.shortcut = engine::Key::Space;
  ui::Button& pause = journalButton(*canvas, "Pause", {200.0f, 0.0f});
  pause.shortcut = engine::Key::Escape;
  // Added after Pause and filling the canvas, so once it is active its Resume button is above
  // Pause and wins the Escape key they share.
  ui::Image& menu = ui::addImage(*canvas, ui::ElementDef::fill("PauseMenu"), {});
  ui::Button& resume = journalButton(menu.gameObject(), "Resume", {0.0f, 0.0f});
  resume.shortcut = engine::Key::Escape;
  menu.gameObject().setActive(false);
  pause.onClick.add([&] { menu.gameObject().setActive(true); });
  resume.onClick.add([&] { menu.gameObject().setActive(false); });

  input().setKey(engine::Key::Space, true);
  frame();
  // A second frame with the key still down must not repeat the press.
  frame();
  EXPECT_EQ(journal.all(), "Fly:press");
  input().setKey(engine::Key::Space, false);
  frame();
  EXPECT_EQ(journal.all(), "Fly:press Fly:release Fly:click");

  journal.clear();
  // In the first round Pause's click opens the menu, with Escape already up, so Resume does not
  // react to the same stroke. In the second round Resume is the topmost active button with that
  // key, and its click closes the menu again.
  for (int round = 0; round < 2; ++round) {
    input().setKey(engine::Key::Escape, true);
    frame();
    input().setKey(engine::Key::Escape, false);
    frame();
  }
  EXPECT_EQ(journal.all(), "Pause:press Pause:release Pause:click Resume:press Resume:release Resume:click");
  EXPECT_FALSE(menu.gameObject().activeSelf());
}

// A component with two operations to bind buttons to; it counts into a tally that outlives it.
class Counter : public engine::Component {
 public:
  // Has to be set before count() runs, which writes through it.
  int* tally = nullptr;
  void count() { ++*tally; }
  void fail() { throw std::runtime_error("out of coins"); }
};

TEST_F(UiDispatch, AnActionBoundToAComponentThatIsGoneDoesNothing) {
  ui::Button& button = ui::addButton(*canvas, ui::ElementDef::at("Go", {0.0f, 0.0f}, {100.0f, 40.0f}), "Go");
  int counted = 0;
  int clicks = 0;
  // A separate object from the button, so destroying it leaves the button and its action list in
  // place.
  engine::GameObject& holder = engine->createObject("Holder");
  Counter& counter = holder.addComponent<Counter>();
  counter.tally = &counted;
  button.onClick.add(engine::bindAction(counter, &Counter::count));
  // Tied to no component, so it counts the clicks themselves: clicks goes 1, 2, 3 while counted
  // stays at 1 once the holder is destroyed.
  button.onClick.add([&clicks] { ++clicks; });
  tap(at({0.0f, 0.0f}));
  EXPECT_EQ(counted, 1);

  // Destroyed before the press is delivered (marked, not yet freed): the click happens, the call does not.
  input().pointerDown(engine::Input::kMousePointer, at({0.0f, 0.0f}));
  input().pointerUp(engine::Input::kMousePointer, at({0.0f, 0.0f}));
  engine->destroy(&holder);
  frame();
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(counted, 1);

  // Freed since: the handle reads null and the press is harmless.
  tap(at({0.0f, 0.0f}));
  EXPECT_EQ(clicks, 3);
  EXPECT_EQ(counted, 1);
}

TEST_F(UiDispatch, AnActionThatThrowsIsLoggedAndTheOthersStillRun) {
  ui::Button& button = journalButton(*canvas, "A", {0.0f, 0.0f});
  int counted = 0;
  Counter& counter = engine->createObject("Holder").addComponent<Counter>();
  counter.tally = &counted;
  // Bound before count, so a tally of 1 shows that the remaining actions run after the throw.
  button.onClick.add(engine::bindAction(counter, &Counter::fail));
  button.onClick.add(engine::bindAction(counter, &Counter::count));
  tap(at({0.0f, 0.0f}));
  EXPECT_EQ(counted, 1);
  EXPECT_TRUE(engine->log().contains("The click action of button \"Canvas/A\" failed (out of coins)"));
}

TEST_F(UiDispatch, AFocusLossEndsEveryPressWithoutAClick) {
  journalButton(*canvas, "A", {0.0f, 0.0f});
  input().setKey(engine::Key::Space, true);
  down(at({0.0f, 0.0f}));
  // The pointer is still over A, where an ordinary release would click. Space is no shortcut of A;
  // it is held only to show that keys are let go as well.
  input().releaseAll();
  frame();
  EXPECT_EQ(journal.all(), "A:press A:release");
  EXPECT_EQ(input().touchCount(), 0);
  EXPECT_FALSE(input().key(engine::Key::Space));
}

}  // namespace
