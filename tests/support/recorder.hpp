#pragma once
// A component that writes every hook it receives into a shared journal ("A:start", "B:update"), and can run
// an action in any hook: the way to test the order of the engine's callbacks.

#include <functional>
#include <string>
#include <vector>

#include "engine/engine.hpp"

namespace testing_support {

struct Journal {
  std::vector<std::string> events;
  void add(std::string event) { events.push_back(std::move(event)); }
  // The events since `from`, joined with blanks.
  std::string since(size_t from) const {
    std::string text;
    for (size_t i = from; i < events.size(); ++i) text += (text.empty() ? "" : " ") + events[i];
    return text;
  }
  std::string all() const { return since(0); }
  void clear() { events.clear(); }
};

class Recorder : public engine::Component {
 public:
  Journal* journal = nullptr;
  std::string label = "R";
  std::function<void(Recorder&)> whenStart, whenUpdate, whenFixedUpdate, whenLateUpdate, whenDestroy, whenEnable;

  void onEnable() override { hook("onEnable", whenEnable); }
  void onDisable() override { hook("onDisable", nullptr); }
  void start() override { hook("start", whenStart); }
  void update() override { hook("update", whenUpdate); }
  void fixedUpdate() override { hook("fixedUpdate", whenFixedUpdate); }
  void lateUpdate() override { hook("lateUpdate", whenLateUpdate); }
  void onDestroy() override { hook("onDestroy", whenDestroy); }

 private:
  void hook(const char* name, const std::function<void(Recorder&)>& action) {
    if (journal) journal->add(label + ":" + name);
    if (action) action(*this);
  }
};

// A template whose root carries one Recorder labelled `label`.
inline engine::TemplateRef recorderTemplate(Journal& journal, std::string label) {
  return engine::makeTemplate(label, [&journal, label](engine::GameObject& root) {
    auto& recorder = root.addComponent<Recorder>();
    recorder.journal = &journal;
    recorder.label = label;
  });
}

// An object named `label` with a Recorder, built in a build scope so onEnable follows the field setup.
inline Recorder& addRecorder(engine::Engine& engine, Journal& journal, std::string label,
                             engine::GameObject* parent = nullptr) {
  engine::Engine::BuildScope scope(engine);
  auto& object = engine.createObject(label, parent);
  auto& recorder = object.addComponent<Recorder>();
  recorder.journal = &journal;
  recorder.label = std::move(label);
  return recorder;
}

}  // namespace testing_support
