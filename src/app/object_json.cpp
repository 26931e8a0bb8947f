/*
 * Builds JSON from scene objects, stored preferences and log lines. treeJson walks down from the
 * roots and calls objectJson for each object, whose coordinates pass through shortest to keep the
 * dumps readable. Object dumps use ordered_json so that their keys stay in the order written here.
 */
#include "app/object_json.hpp"

#include <cstdlib>

#include "engine/engine.hpp"

namespace app {

// With the library's default handler, dump would throw on invalid UTF-8; replace lets any name or
// message be printed.
std::string quoted(const std::string& text) {
  return nlohmann::ordered_json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Going through text drops the digits a plain widening would add: 0.1f is formatted as "0.1" and
// read back as the double 0.1.
double shortest(float value) {
  if (value == 0.0f) return 0.0;  // no "-0.0" in the output
  return std::strtod(engine::formatNumber(value).c_str(), nullptr);
}

namespace {
nlohmann::ordered_json vec3(engine::Vec3 v) { return nlohmann::ordered_json::array({shortest(v.x), shortest(v.y), shortest(v.z)}); }

// Parents and children land in one flat array, so nesting shows only in each object's path.
void appendTree(const engine::GameObject& object, const TextOf& textOf, nlohmann::ordered_json& out) {
  out.push_back(objectJson(object, textOf));
  for (const engine::Transform* child : object.transform().children()) appendTree(child->gameObject(), textOf, out);
}
}  // namespace

nlohmann::ordered_json objectJson(const engine::GameObject& object, const TextOf& textOf) {
  nlohmann::ordered_json components = nlohmann::ordered_json::array();
  for (const auto& component : object.components()) components.push_back(std::string(component->typeName()));
  nlohmann::ordered_json json = {
      {"path", object.path()},
      {"name", object.name()},
      {"tag", object.tag()},
      {"active", object.activeInHierarchy()},
      {"position", vec3(object.transform().position())},
      {"rotation", vec3(object.transform().eulerAngles())},
      {"scale", vec3(object.transform().lossyScale())},
      {"components", components},
  };
  // An empty textOf means that nothing supplies texts, and the key is then left out.
  if (textOf) {
    if (auto text = textOf(object)) json["text"] = *text;
  }
  return json;
}

nlohmann::ordered_json treeJson(const engine::Engine& engine, const TextOf& textOf) {
  nlohmann::ordered_json out = nlohmann::ordered_json::array();
  for (engine::GameObject* root : engine.roots()) appendTree(*root, textOf, out);
  return out;
}

nlohmann::json prefsJson(const engine::Prefs& prefs) {
  nlohmann::json out = nlohmann::json::object();
  auto& object = out.get_ref<nlohmann::json::object_t&>();
  prefs.forEach([&](const std::string& key, const engine::PrefValue& value) {
    if (const int32_t* number = std::get_if<int32_t>(&value)) {
      object.emplace_hint(object.end(), key, *number);
    } else {
      // std::get throws for another type, so a new kind of PrefValue needs its own branch.
      object.emplace_hint(object.end(), key, std::get<std::string>(value));
    }
  });
  return out;
}

nlohmann::ordered_json logJson(const engine::Log& log) {
  nlohmann::ordered_json out = nlohmann::ordered_json::array();
  for (const std::string& line : log.lines()) out.push_back(line);
  return out;
}

}  // namespace app
