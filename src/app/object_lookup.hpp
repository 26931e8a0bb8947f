#pragma once
// Finds a scene object for the automation script: by its name or by the end of its path from the scene root
// ("Restart", "LosingPanel/Restart", "Canvas/LosingPanel/Restart"). Inactive objects count.

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace app {

std::vector<engine::GameObject*> findObjects(const engine::Engine& engine, std::string_view query);

// The one match, or null with `error` naming the problem and listing up to ten candidates.
engine::GameObject* findOneObject(const engine::Engine& engine, std::string_view query, std::string& error);

}  // namespace app
