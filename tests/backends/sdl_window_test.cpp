// The window host: events reach the listeners in order before the frame, minimising or hiding suspends,
// and closing the window ends the loop.

#include <gtest/gtest.h>

#include <SDL.h>

#include "backends/sdl/sdl_event_listener.hpp"
#include "support/window_fixture.hpp"

namespace {

// Listeners write the key presses they receive into one shared journal, each under its own name,
// so the journal shows both who got an event and in what order. The test queues events with push,
// and pumpEvents hands them out. Other kinds of event are left out of the journal, so window
// events cannot disturb the comparison.
struct Listener : engine::SdlEventListener {
  std::vector<std::string>* journal;
  std::string name;
  Listener(std::vector<std::string>& j, std::string n) : journal(&j), name(std::move(n)) {}
  void handleSdlEvent(const SDL_Event& event) override {
    if (event.type == SDL_KEYDOWN) journal->push_back(name + ":" + SDL_GetKeyName(event.key.keysym.sym));
  }
};

// SDL_PushEvent copies the event into SDL's queue, so a local one will do; nothing is delivered
// until the next pumpEvents.
void push(Uint32 type, Uint8 windowEvent = 0, SDL_Keycode key = 0) {
  SDL_Event event{};
  event.type = type;
  if (type == SDL_WINDOWEVENT) event.window.event = windowEvent;
  if (type == SDL_KEYDOWN) event.key.keysym.sym = key;
  SDL_PushEvent(&event);
}

TEST(Windowed, EventsReachTheListenersInOrderAndMinimisingSuspendsUntilRestored) {
  auto w = testing_support::WindowedEngine::open();
  ASSERT_TRUE(w);
  w.window->pumpEvents(*w.engine);  // whatever the window system said on opening
  std::vector<std::string> journal;
  Listener input(journal, "input"), ui(journal, "ui");
  w.window->addListener(input);
  w.window->addListener(ui);
  w.window->addListener(input);  // once is enough

  push(SDL_KEYDOWN, 0, SDLK_SPACE);
  push(SDL_KEYDOWN, 0, SDLK_t);
  EXPECT_TRUE(w.window->pumpEvents(*w.engine));
  // Each event goes to both listeners before the next one is taken.
  EXPECT_EQ(journal, (std::vector<std::string>{"input:Space", "ui:Space", "input:T", "ui:T"}));

  struct Step {
    Uint8 event;
    bool suspended;
  };
  // Each suspending event is followed by its opposite, so every step has to change the state.
  const Step steps[] = {{SDL_WINDOWEVENT_MINIMIZED, true}, {SDL_WINDOWEVENT_RESTORED, false},
                        {SDL_WINDOWEVENT_HIDDEN, true},    {SDL_WINDOWEVENT_SHOWN, false}};
  for (const Step& step : steps) {
    push(SDL_WINDOWEVENT, step.event);
    EXPECT_TRUE(w.window->pumpEvents(*w.engine));
    EXPECT_EQ(w.window->suspended(), step.suspended) << static_cast<int>(step.event);
  }

  w.window->removeListener(ui);
  journal.clear();
  // The key queued ahead of the quit is still delivered, although the same pump returns false to
  // end the loop.
  push(SDL_KEYDOWN, 0, SDLK_ESCAPE);
  push(SDL_QUIT);
  EXPECT_FALSE(w.window->pumpEvents(*w.engine));
  EXPECT_EQ(journal, (std::vector<std::string>{"input:Escape"}));
}

}  // namespace
