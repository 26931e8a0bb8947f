#pragma once
// JSON views of scene objects and of the store, as the automation script's dump commands print them.

#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
class GameObject;
class Prefs;
class Log;
}  // namespace engine

namespace app {

// The text shown by an object, when it has a text label; installed by the UI service.
using TextOf = std::function<std::optional<std::string>(const engine::GameObject&)>;

// {"path", "name", "tag", "active", "position", "rotation" (Euler degrees), "scale", "components", "text"?}
nlohmann::ordered_json objectJson(const engine::GameObject& object, const TextOf& textOf);
// Every object, depth first from the roots in creation order.
nlohmann::ordered_json treeJson(const engine::Engine& engine, const TextOf& textOf);
// Every key in the store's order (byte order). A plain json object: its map takes the keys, already sorted, at
// its end in constant time, where an ordered_json searches its list for each one (27 s for 100,000 keys).
nlohmann::json prefsJson(const engine::Prefs& prefs);
nlohmann::ordered_json logJson(const engine::Log& log);

// Text as a JSON string literal, for messages and dumps; bytes that are not UTF-8 become U+FFFD.
std::string quoted(const std::string& text);

// A float as the shortest decimal that reads back as it ("0.1", not 0.10000000149011612).
double shortest(float value);

}  // namespace app
