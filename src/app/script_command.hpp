#pragma once
// One command of the automation script: its line and its verb's own arguments, already checked by the parser (numbers
// within their ranges, keys without NUL bytes). The verb is the type of the arguments; the table in script_verbs.cpp
// gives each its name, grammar and service.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace app {

enum class CompareOp { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual };

std::string_view opText(CompareOp op);
// Numbers compare within 1e-4 for == and !=.
bool compare(double actual, CompareOp op, double expected);

// Numbers are finite and lie from -1e12 to 1e12; object queries, tags and keys are as written.
namespace verbs {

struct Scene {
  std::string name;
};
struct Frames {
  int64_t count = 0;  // 0 to kMaxFrameCount
};
struct Seconds {
  double seconds = 0;  // unscaled, 0 or more
};
struct Press {
  std::string object;
};
struct Down {
  std::string object;
};
struct Up {
  std::string object;
};
struct Pointer {
  double x = 0, y = 0;  // fractions of the screen
};
struct Touches {
  int64_t count = 0;  // 0 to 2^31 - 1; the input service says how many fingers it takes
};
struct Tilt {
  double x = 0;
};
struct Key {
  std::string key;
  bool down = false;
};
struct Axis {
  std::string axis;
  double value = 0;
};
// The two rules of "ads": the outcome of the next loads of a unit, and what the viewer does with the next ad of the
// unit that shows.
struct AdLoadRule {
  bool fills = true;
  std::string failure;          // the message of a load that does not fill
  std::optional<double> delay;  // none: the unit's delay stays
};
struct AdViewRule {
  enum class Action { Watch, Close, Fail } action = Action::Watch;
  std::string failure;  // the message of Fail
};
struct Ads {
  std::string unit;  // or "*"
  std::variant<AdLoadRule, AdViewRule> rule;
};
struct PrefsSet {
  std::string key;
  std::variant<int32_t, std::string> value;
};
struct Seed {
  uint64_t seed = 0;
};
struct Timescale {
  double scale = 0;  // 0 or more
};
struct ExpectPrefs {
  std::string key;
  CompareOp op = CompareOp::Equal;
  std::variant<double, std::string> value;  // a string compares only with == or !=
};
struct ExpectLog {
  std::string line;
};
struct ExpectActive {
  std::string object;
  bool active = false;
};
struct ExpectExists {
  std::string object;
  bool exists = false;
};
struct ExpectScene {
  std::string name;
};
struct ExpectCount {
  std::string tag;
  CompareOp op = CompareOp::Equal;
  double count = 0;  // 0 or more
};
struct ExpectText {
  std::string object;
  std::string text;
};
struct ExpectPosition {
  std::string object;
  int axis = 0;  // 0 x, 1 y, 2 z
  CompareOp op = CompareOp::Equal;
  double value = 0;
};
struct ExpectTimescale {
  CompareOp op = CompareOp::Equal;
  double scale = 0;
};
struct Dump {
  enum class What { Prefs, Log, Tree, Object } what = What::Object;
  std::string object;  // for Object
};
struct Screenshot {
  std::string file;
};

}  // namespace verbs

// In the order of the table of verbs.
using CommandArgs =
    std::variant<verbs::Scene, verbs::Frames, verbs::Seconds, verbs::Press, verbs::Down, verbs::Up, verbs::Pointer,
                 verbs::Touches, verbs::Tilt, verbs::Key, verbs::Axis, verbs::Ads, verbs::PrefsSet, verbs::Seed,
                 verbs::Timescale, verbs::ExpectPrefs, verbs::ExpectLog, verbs::ExpectActive, verbs::ExpectExists,
                 verbs::ExpectScene, verbs::ExpectCount, verbs::ExpectText, verbs::ExpectPosition,
                 verbs::ExpectTimescale, verbs::Dump, verbs::Screenshot>;

// The place of a verb's arguments in CommandArgs.
template <class Args, class Variant = CommandArgs>
struct ArgsIndex;
template <class Args, class... All>
struct ArgsIndex<Args, std::variant<All...>> {
  static constexpr size_t find() {
    constexpr bool same[] = {std::is_same_v<Args, All>...};
    for (size_t i = 0; i < sizeof...(All); ++i) {
      if (same[i]) return i;
    }
    return sizeof...(All);
  }
  static_assert(find() < sizeof...(All), "not the arguments of a verb");
  static constexpr size_t value = find();
};
template <class Args>
inline constexpr size_t kArgsIndex = ArgsIndex<Args>::value;

struct ScriptCommand {
  int line = 0;
  CommandArgs args;

  // The verb as the script spells it: "press", "expect text", "prefs set", ...
  std::string_view verb() const;
  template <class Args>
  const Args& as() const {
    return std::get<Args>(args);
  }
};

}  // namespace app
