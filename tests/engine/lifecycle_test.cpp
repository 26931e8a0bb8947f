// The order of hooks: objects built at load, spawned in update and in fixedUpdate, deactivated and
// reactivated, destroyed in the middle of a phase.

#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "engine/render.hpp"
#include "support/recorder.hpp"

using engine::Engine;
using testing_support::addRecorder;
using testing_support::Journal;
using testing_support::Recorder;
using testing_support::recorderTemplate;

namespace {

constexpr double kOneStep = 0.02;  // one frame of this length runs exactly one physics step

TEST(Lifecycle, ObjectsBuiltAtLoadGetOnEnableThenStartBeforeTheirFirstStep) {
  Journal journal;
  Engine engine;
  // A scene's builder runs inside the load, and onEnable waits until it has returned. Run at
  // addComponent, it would find whenEnable still empty and journal no "A:fields-set".
  engine.scenes().add("a", [&](Engine& e) {
    Recorder& first = addRecorder(e, journal, "A");
    addRecorder(e, journal, "B");
    // Fields set after addComponent are in place when onEnable runs.
    first.whenEnable = [&](Recorder&) { journal.add("A:fields-set"); };
  });
  engine.loadSceneNow("a");
  EXPECT_EQ(journal.all(), "A:onEnable A:fields-set B:onEnable");
  journal.clear();
  engine.runFrame(kOneStep);
  EXPECT_EQ(journal.all(),
            "A:start B:start A:fixedUpdate B:fixedUpdate A:update B:update A:lateUpdate B:lateUpdate");
}

TEST(Lifecycle, SpawnedDuringAPhaseJoinsFromTheNextPhaseOn) {
  struct Case {
    const char* name;
    double frameTime;
    bool spawnInFixed;
    const char* firstFrame;
    const char* secondFrame;
  };
  // B gets onEnable at once, inside A's hook. Spawned in update, it sits out the rest of that
  // frame, lateUpdate included, because it has not started; its start comes before the next
  // frame's step.
  const Case cases[] = {
      {"update", kOneStep, false, "A:start A:fixedUpdate A:update B:onEnable A:lateUpdate",
       "B:start A:fixedUpdate B:fixedUpdate A:update B:update A:lateUpdate B:lateUpdate"},
      // Two steps in the first frame: B, made in the first step, takes part in the second.
      {"fixedUpdate", 2 * kOneStep, true,
       "A:start A:fixedUpdate B:onEnable B:start A:fixedUpdate B:fixedUpdate A:update B:update A:lateUpdate "
       "B:lateUpdate",
       "A:fixedUpdate B:fixedUpdate A:update B:update A:lateUpdate B:lateUpdate"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Journal journal;
    Engine engine;
    auto spawnB = recorderTemplate(journal, "B");
    Recorder& a = addRecorder(engine, journal, "A");
    // A's hook runs again in every later step or update; without the flag each run would spawn
    // another B.
    bool spawned = false;
    auto spawnOnce = [&](Recorder& self) {
      if (!spawned) self.engine().spawn(spawnB, {0, 0, 0}, engine::kIdentity);
      spawned = true;
    };
    (c.spawnInFixed ? a.whenFixedUpdate : a.whenUpdate) = spawnOnce;
    journal.clear();
    engine.runFrame(c.frameTime);
    EXPECT_EQ(journal.all(), c.firstFrame);
    journal.clear();
    engine.runFrame(c.spawnInFixed ? kOneStep : kOneStep);
    EXPECT_EQ(journal.all(), c.secondFrame);
  }
}

TEST(Lifecycle, DeactivationStopsCallbacksAndReactivationResumesWithoutASecondStart) {
  Journal journal;
  Engine engine;
  Recorder& parentRecorder = addRecorder(engine, journal, "P");
  addRecorder(engine, journal, "C", &parentRecorder.gameObject());
  engine.runFrame(kOneStep);
  journal.clear();

  // onDisable runs inside this call, the parent's before the child's, with no frame needed.
  parentRecorder.gameObject().setActive(false);
  EXPECT_EQ(journal.all(), "P:onDisable C:onDisable");
  // The child, made second. Its own switch stays on; only the parent above it makes it inactive,
  // which is why it comes back with the parent.
  EXPECT_FALSE(engine.objects()[1]->activeInHierarchy());
  EXPECT_TRUE(engine.objects()[1]->activeSelf());
  journal.clear();
  engine.runFrame(kOneStep);
  EXPECT_EQ(journal.all(), "");

  parentRecorder.gameObject().setActive(true);
  engine.runFrame(kOneStep);
  EXPECT_EQ(journal.all(),
            "P:onEnable C:onEnable P:fixedUpdate C:fixedUpdate P:update C:update P:lateUpdate C:lateUpdate");
}

TEST(Lifecycle, ComponentThatStartsDisabledStartsWhenFirstEnabled) {
  Journal journal;
  Engine engine;
  Recorder* late = nullptr;
  {
    // Holds onEnable back until the block ends. By then the component is disabled, so neither
    // onEnable nor start runs; without the scope, adding the recorder would already have enabled
    // it.
    Engine::BuildScope scope(engine);
    late = &addRecorder(engine, journal, "L");
    late->setEnabled(false);
  }
  engine.runFrame(kOneStep);
  EXPECT_EQ(journal.all(), "");
  // The first enabling runs onEnable; the start that was put off follows in the next frame, before
  // its step.
  late->setEnabled(true);
  engine.runFrame(kOneStep);
  EXPECT_EQ(journal.all(), "L:onEnable L:start L:fixedUpdate L:update L:lateUpdate");
}

TEST(Lifecycle, DestroyedInTheMiddleOfAPhaseGetsNoFurtherCallbacksAndIsFreedAtTheEnd) {
  Journal journal;
  Engine engine;
  Recorder& a = addRecorder(engine, journal, "A");
  Recorder& b = addRecorder(engine, journal, "B");
  addRecorder(engine, journal, "Child", &b.gameObject());
  // Does not keep the object alive: it turns false once the object is freed, so it can tell marked
  // from freed.
  engine::Handle<engine::GameObject> bHandle(b.gameObject());
  engine.runFrame(kOneStep);
  journal.clear();

  a.whenUpdate = [&](Recorder& self) {
    self.engine().destroy(bHandle.get());
    // Marked at once: no tag search finds it, but it can still be read until the end of the frame.
    journal.add(bHandle ? "B:still-readable:" + bHandle->name() : "B:gone");
    self.whenUpdate = nullptr;
  };
  engine.runFrame(kOneStep);
  // B and its child had their fixedUpdate before the mark, but get no update or lateUpdate. Their
  // last hooks wait for the end of the frame, where B's come in full before the child's.
  EXPECT_EQ(journal.all(),
            "A:fixedUpdate B:fixedUpdate Child:fixedUpdate A:update B:still-readable:B A:lateUpdate "
            "B:onDisable B:onDestroy Child:onDisable Child:onDestroy");
  EXPECT_FALSE(bHandle);
  EXPECT_EQ(engine.objects().size(), 1u);
}

TEST(Lifecycle, OnDestroyThatDestroysASiblingFreesBothInTheSameFrame) {
  Journal journal;
  Engine engine;
  Recorder& a = addRecorder(engine, journal, "A");
  Recorder& b = addRecorder(engine, journal, "B");
  engine::Handle<engine::GameObject> bHandle(b.gameObject());
  // Asks for B's end while A is already being freed, so one pass over a list fixed beforehand
  // would miss B.
  a.whenDestroy = [&](Recorder& self) { self.engine().destroy(bHandle.get()); };
  engine.runFrame(kOneStep);
  journal.clear();
  engine.destroy(&a.gameObject());
  engine.runFrame(kOneStep);
  // A was marked before the frame and gets no callbacks in it but the last two; B, marked at its
  // end, has had the whole frame.
  EXPECT_EQ(journal.all(), "B:fixedUpdate B:update B:lateUpdate A:onDisable A:onDestroy B:onDisable B:onDestroy");
  EXPECT_TRUE(engine.objects().empty());
}

TEST(Lifecycle, AThrowingHookSwitchesOnlyThatComponentOffWithALogLine) {
  Journal journal;
  Engine engine;
  Recorder& bad = addRecorder(engine, journal, "Bad");
  addRecorder(engine, journal, "Good");
  bad.whenUpdate = [](Recorder&) { throw std::runtime_error("index out of range"); };
  engine.runFrame(kOneStep);
  engine.runFrame(kOneStep);
  EXPECT_FALSE(bad.enabled());
  EXPECT_TRUE(engine.log().contains(
      "Recorder on \"Bad\" failed in update (index out of range); it is switched off"));
  // Were Bad still running in the second frame, its lateUpdate would stand among these last three
  // events.
  EXPECT_EQ(journal.since(journal.events.size() - 3), "Good:fixedUpdate Good:update Good:lateUpdate");
}

TEST(Lifecycle, UpdatesRunInCreationOrderEvenWhenAnEarlierComponentStartsLater) {
  Journal journal;
  Engine engine;
  Recorder* first = nullptr;
  {
    Engine::BuildScope scope(engine);
    first = &addRecorder(engine, journal, "First");
    first->setEnabled(false);
  }
  addRecorder(engine, journal, "Second");
  engine.runFrame(kOneStep);
  // First starts a frame after Second, yet runs ahead of it: the order is that of creation, not of
  // starting.
  first->setEnabled(true);
  journal.clear();
  engine.runFrame(kOneStep);
  EXPECT_EQ(journal.all(),
            "First:start First:fixedUpdate Second:fixedUpdate First:update Second:update First:lateUpdate "
            "Second:lateUpdate");
}

// Draws nothing; notes in the journal when the engine asks for a picture, and of which scene.
struct JournalRenderer : engine::Renderer {
  // Not owned, and used without a check in render, so it must be set before the first frame is
  // drawn.
  Journal* journal = nullptr;
  bool draws() const override { return true; }
  void render(Engine& engine) override { journal->add("draw:" + engine.sceneName()); }
  std::optional<engine::Image> lastFrame() override { return std::nullopt; }
};

TEST(Lifecycle, EveryFrameIsDrawnAtItsEndAndANewSceneOnlyAfterItsStartsAndFirstUpdate) {
  // Declared before the engine so that it outlives it: locals are destroyed in reverse order, and
  // the renderer and recorders write to the journal.
  Journal journal;
  Engine engine;
  auto renderer = std::make_unique<JournalRenderer>();
  renderer->journal = &journal;
  engine.install<engine::Renderer>(std::move(renderer));
  engine.scenes().add("a", [&](Engine& e) {
    // The load asked for here waits for the end of the frame: A still gets its lateUpdate and is
    // drawn before it is torn down and B is built.
    addRecorder(e, journal, "A").whenUpdate = [](Recorder& self) { self.engine().loadScene("b"); };
  });
  engine.scenes().add("b", [&](Engine& e) { addRecorder(e, journal, "B"); });
  engine.loadSceneNow("a");
  EXPECT_EQ(journal.all(), "A:onEnable");  // building a scene draws nothing
  journal.clear();
  // The frame of the load shows the scene that ran in it; the new one is only built.
  engine.runFrame(kOneStep);
  EXPECT_EQ(journal.all(), "A:start A:fixedUpdate A:update A:lateUpdate draw:a A:onDisable A:onDestroy B:onEnable");
  journal.clear();
  engine.runFrame(kOneStep);
  EXPECT_EQ(journal.all(), "B:start B:fixedUpdate B:update B:lateUpdate draw:b");
}

}  // namespace
