#pragma once
// Scenes are builder functions registered by name, in the order the game lists them.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;

using SceneBuilder = std::function<void(Engine&)>;

class SceneRegistry {
 public:
  // Registering a name again replaces its builder.
  void add(std::string name, SceneBuilder builder);
  const SceneBuilder* find(std::string_view name) const;
  bool contains(std::string_view name) const { return find(name) != nullptr; }
  std::vector<std::string> names() const;
  std::string namesText() const;  // "a, b, c" for messages
  bool empty() const { return m_scenes.empty(); }

 private:
  std::vector<std::pair<std::string, SceneBuilder>> m_scenes;
};

}  // namespace engine
