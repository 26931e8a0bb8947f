#pragma once
// Small physics scenes for tests: boxes that are static, kinematic or dynamic, with the collider on the root
// or on a child, each object carrying a ContactRecorder that writes "A:trigger:B" or "A:collision:B#tag"
// into a journal.

#include <functional>
#include <string>

#include "engine/collider.hpp"
#include "engine/engine.hpp"
#include "engine/rigidbody.hpp"
#include "support/recorder.hpp"

namespace testing_support {

class ContactRecorder : public engine::Component {
 public:
  Journal* journal = nullptr;
  std::function<void(ContactRecorder&)> whenContact;

  void onTriggerEnter(engine::Collider& other) override {
    if (journal) journal->add(gameObject().name() + ":trigger:" + other.gameObject().name());
    if (whenContact) whenContact(*this);
  }
  void onCollisionEnter(const engine::Collision& collision) override {
    if (journal) journal->add(gameObject().name() + ":collision:" + collision.gameObject->name() + "#" + collision.tag());
    if (whenContact) whenContact(*this);
  }
};

enum class BodyKind { Static, Kinematic, Dynamic };

struct BoxDef {
  std::string name;
  BodyKind kind = BodyKind::Static;
  bool trigger = false;
  bool onChild = false;  // the collider sits on a child named "<name>.part"
  engine::Vec3 position{0.0f};
  engine::Vec3 size{1.0f};
  bool gravity = false;
};

// The root of the new object; its Rigidbody (if any) has gravity as the definition says.
inline engine::GameObject& addBox(engine::Engine& engine, Journal* journal, const BoxDef& def) {
  engine::Engine::BuildScope scope(engine);
  engine::GameObject& root = engine.createObject(def.name);
  root.setTag(def.name + "Tag");
  root.transform().setPosition(def.position);
  root.addComponent<ContactRecorder>().journal = journal;
  if (def.kind != BodyKind::Static) {
    auto& body = root.addComponent<engine::Rigidbody>();
    body.setUseGravity(def.gravity);
    body.setKinematic(def.kind == BodyKind::Kinematic);
  }
  engine::GameObject* holder = &root;
  if (def.onChild) {
    holder = &engine.createObject(def.name + ".part", &root);
    holder->addComponent<ContactRecorder>().journal = journal;
  }
  auto& box = holder->addComponent<engine::BoxCollider>();
  box.setSize(def.size);
  box.setTrigger(def.trigger);
  return root;
}

}  // namespace testing_support
