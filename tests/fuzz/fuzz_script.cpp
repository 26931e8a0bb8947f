// The automation script's parser on any text: no crash, no undefined behaviour, and what it accepts keeps
// within the bounds the driver relies on.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <type_traits>

#include "app/script.hpp"
#include "app/whole_number.hpp"

namespace {

// The limit holds for both signs and includes its ends: 1e12 and -1e12 pass, NaN and the
// infinities fail.
bool bounded(double number) { return std::isfinite(number) && std::abs(number) <= 1e12; }

// The numbers of each verb, the ones the driver turns into frames, floats and counts.
bool withinBounds(const app::CommandArgs& args) {
  namespace verbs = app::verbs;
  // The lambda is instantiated for each alternative of the variant, and if constexpr discards the
  // other verbs' branches, so a field such as a.count need exist only in the verb that has it.
  return std::visit(
      [](const auto& a) {
        using A = std::decay_t<decltype(a)>;
        if constexpr (std::is_same_v<A, verbs::Frames>) return a.count >= 0 && a.count <= app::kMaxFrameCount;
        if constexpr (std::is_same_v<A, verbs::Touches>) return a.count >= 0 && a.count <= INT32_MAX;
        if constexpr (std::is_same_v<A, verbs::Seconds>) return bounded(a.seconds) && a.seconds >= 0;
        if constexpr (std::is_same_v<A, verbs::Timescale>) return bounded(a.scale) && a.scale >= 0;
        if constexpr (std::is_same_v<A, verbs::Pointer>) return bounded(a.x) && bounded(a.y);
        if constexpr (std::is_same_v<A, verbs::Tilt>) return bounded(a.x);
        if constexpr (std::is_same_v<A, verbs::Axis>) return bounded(a.value);
        if constexpr (std::is_same_v<A, verbs::ExpectCount>) return bounded(a.count) && a.count >= 0;
        // Unlike Timescale above, a negative scale passes here.
        if constexpr (std::is_same_v<A, verbs::ExpectTimescale>) return bounded(a.scale);
        if constexpr (std::is_same_v<A, verbs::ExpectPosition>) return bounded(a.value) && a.axis >= 0 && a.axis < 3;
        if constexpr (std::is_same_v<A, verbs::ExpectPrefs>) {
          // Null when the expected value holds another type, which then passes unchecked.
          const double* number = std::get_if<double>(&a.value);
          return !number || bounded(*number);
        }
        if constexpr (std::is_same_v<A, verbs::Ads>) {
          const auto* load = std::get_if<verbs::AdLoadRule>(&a.rule);
          // A rule of another kind, or a load rule without a delay, passes; a delay of 0 passes
          // and -0.5 fails.
          return !load || !load->delay || (bounded(*load->delay) && *load->delay >= 0);
        }
        if constexpr (std::is_same_v<A, verbs::PrefsSet>) return a.key.find('\0') == std::string::npos;
        // A verb without a branch above lands here, so a new verb with numbers goes unchecked
        // until it gets one.
        return true;
      },
      args);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto script = app::parseScript(text, "fuzz.script", error);
  if (!script) {
    // Searching back from position 0 matches only at the start, so an empty error aborts too.
    if (error.rfind("fuzz.script:", 0) != 0) std::abort();  // every refusal names its file and line
    return 0;
  }
  for (const app::ScriptCommand& command : script->commands) {
    // Aborting makes libFuzzer report the input as a crash.
    if (command.verb().empty() || command.line < 1 || !withinBounds(command.args)) std::abort();
  }
  return 0;
}
