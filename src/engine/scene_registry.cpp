/*
 * Keeps scene builders in a vector searched linearly by name, so names are listed in registration
 * order and a replaced builder keeps its original place.
 */
#include "engine/scene_registry.hpp"

namespace engine {

void SceneRegistry::add(std::string name, SceneBuilder builder) {
  for (auto& entry : m_scenes) {
    if (entry.first == name) {
      entry.second = std::move(builder);
      return;
    }
  }
  m_scenes.emplace_back(std::move(name), std::move(builder));
}

// The pointer refers to the vector's own element, so a later add that grows the vector leaves it
// dangling.
const SceneBuilder* SceneRegistry::find(std::string_view name) const {
  for (const auto& entry : m_scenes) {
    if (entry.first == name) return &entry.second;
  }
  return nullptr;
}

std::vector<std::string> SceneRegistry::names() const {
  std::vector<std::string> result;
  for (const auto& entry : m_scenes) result.push_back(entry.first);
  return result;
}

std::string SceneRegistry::namesText() const {
  std::string text;
  for (const auto& entry : m_scenes) {
    if (!text.empty()) text += ", ";
    text += entry.first;
  }
  return text.empty() ? "none" : text;
}

}  // namespace engine
