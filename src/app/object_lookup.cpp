/*
 * Searches the engine's live objects by name or by the end of a path. findObjects gathers all
 * matches; findOneObject accepts exactly one and otherwise explains how to refine the query. The
 * returned pointers still belong to the engine.
 */
#include "app/object_lookup.hpp"

#include "engine/engine.hpp"

namespace app {

std::vector<engine::GameObject*> findObjects(const engine::Engine& engine, std::string_view query) {
  std::vector<engine::GameObject*> found;
  if (query.empty()) return found;
  for (const auto& object : engine.objects()) {
    if (object->destroyed()) continue;
    if (object->name() == query) {
      found.push_back(object.get());
      continue;
    }
    if (query.find('/') == std::string_view::npos) continue;
    const std::string path = object->path();
    // The character before the match must be a slash, so "Panel/Restart" fits
    // "Canvas/Panel/Restart" but not "Canvas/LosingPanel/Restart". The strict size test keeps that
    // index from going below zero.
    if (path.size() > query.size() && path.compare(path.size() - query.size(), query.size(), query) == 0 &&
        path[path.size() - query.size() - 1] == '/') {
      found.push_back(object.get());
    } else if (path == query) {
      found.push_back(object.get());
    }
  }
  return found;
}

engine::GameObject* findOneObject(const engine::Engine& engine, std::string_view query, std::string& error) {
  const auto found = findObjects(engine, query);
  if (found.size() == 1) return found.front();
  if (found.empty()) {
    // Help with a near miss: objects whose name contains the query.
    std::string similar;
    int shown = 0;
    // Only the part after the last slash is compared, so a wrong parent still finds help:
    // "Menu/Restart" can suggest "Canvas/LosingPanel/Restart". An empty query is contained in
    // every name and lists the first ten objects.
    const std::string_view last = query.substr(query.rfind('/') == std::string_view::npos ? 0 : query.rfind('/') + 1);
    for (const auto& object : engine.objects()) {
      if (object->destroyed() || object->name().find(last) == std::string::npos) continue;
      if (shown++ == 10) break;
      similar += (similar.empty() ? "" : ", ") + object->path();
    }
    error = "no object \"" + std::string(query) + "\" in scene \"" + engine.sceneName() + "\"" +
            (similar.empty() ? "" : " (similar: " + similar + ")");
    return nullptr;
  }
  std::string candidates;
  for (size_t i = 0; i < found.size() && i < 10; ++i) candidates += (i ? ", " : "") + found[i]->path();
  error = "\"" + std::string(query) + "\" names " + std::to_string(found.size()) +
          " objects; use more of the path: " + candidates;
  return nullptr;
}

}  // namespace app
