#include "engine/component.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <typeindex>

#include "engine/engine.hpp"

namespace engine {

// The base hooks only record that the class has no such hook, so the engine stops calling it.
void Component::update() { m_missingHooks |= kNoUpdate; }
void Component::fixedUpdate() { m_missingHooks |= kNoFixedUpdate; }
void Component::lateUpdate() { m_missingHooks |= kNoLateUpdate; }

void Component::setEnabled(bool enabled) { m_object->engine().setComponentEnabled(*this, enabled); }

Transform& Component::transform() const { return m_object->transform(); }
Engine& Component::engine() const { return m_object->engine(); }
Time& Component::time() const { return engine().time(); }
Prefs& Component::prefs() const { return engine().prefs(); }
Random& Component::random() const { return engine().random(); }
void Component::debugLog(std::string_view line) const { engine().debugLog(line); }

std::string_view Component::typeName() const {
  // Demangled once per class; the table only grows with the number of component classes.
  static std::map<std::type_index, std::string> names;
  const std::type_index type(typeid(*this));
  auto it = names.find(type);
  if (it == names.end()) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    const auto colon = name.rfind("::");
    if (colon != std::string::npos) name = name.substr(colon + 2);
    it = names.emplace(type, std::move(name)).first;
  }
  return it->second;
}

}  // namespace engine
