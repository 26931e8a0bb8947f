/*
 * Reads a text such as "*:fill=0.7;banner:view=close" into one plan per ad unit and hands the
 * rules to the scripted ads. Entries are split at ";", settings at ",", and each entry goes
 * through its own EntryParser. The first mistake ends the parse with a message and no plan, so
 * nothing is applied by halves. Parsing and applying are separate steps, joined by the order of
 * the list: the rule for every unit comes first.
 */
#include "backends/adsim/ad_plan.hpp"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace engine {

namespace {

std::string_view trim(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// Keeps empty parts: "a;;b" gives three and an empty text gives one, so callers skip the blanks
// themselves. The parts are views into `text` and must not outlive it.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

// A finite number, the whole of `text`.
std::optional<double> number(std::string_view text) {
  // strtod needs a terminating zero, which a string_view does not promise.
  const std::string copy(text);
  if (copy.empty()) return std::nullopt;
  char* end = nullptr;
  errno = 0;
  const double value = std::strtod(copy.c_str(), &end);
  // The check on `end` refuses "0.5s", errno catches values out of range, and isfinite refuses
  // "inf" and "nan", which strtod accepts.
  if (errno != 0 || end != copy.c_str() + copy.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

class EntryParser {
 public:
  EntryParser(std::string_view entry, std::string& error) : m_entry(entry), m_error(error) {}

  std::optional<AdUnitPlan> parse() {
    // Splits at the first colon only, so a message may contain more of them: "*:fail=Error: none"
    // still names the unit "*".
    const size_t colon = m_entry.find(':');
    if (colon == std::string_view::npos) return fail("needs UNIT:KEY=VALUE, e.g. *:fill=0.7");
    AdUnitPlan plan;
    plan.unit = std::string(trim(m_entry.substr(0, colon)));
    if (plan.unit.empty()) return fail("names no ad unit before \":\" (use * for every unit)");
    ScriptedAds::LoadRule load;
    AdService::ViewPlan view;
    bool fillGiven = false, viewGiven = false, anyLoad = false, anyView = false;
    std::string failMessage, showFailMessage;
    // The commas are split before any value is read, so a message cannot contain one: in "fail=No
    // fill, sorry" the "sorry" becomes a setting without "=" and is refused.
    for (std::string_view setting : split(m_entry.substr(colon + 1), ',')) {
      setting = trim(setting);
      if (setting.empty()) continue;
      const size_t equals = setting.find('=');
      if (equals == std::string_view::npos) return fail("needs KEY=VALUE, not \"" + std::string(setting) + "\"");
      const std::string key(trim(setting.substr(0, equals)));
      const std::string_view value = trim(setting.substr(equals + 1));
      if (key == "fill") {
        const auto share = number(value);
        if (!share || *share < 0 || *share > 1) return fail("fill takes a share from 0 to 1, e.g. fill=0.7");
        load.fillRate = *share;
        fillGiven = anyLoad = true;
      } else if (key == "delay") {
        const auto seconds = number(value);
        if (!seconds || *seconds < 0) return fail("delay takes seconds from 0 up, e.g. delay=0.5");
        load.delay = *seconds;
        anyLoad = true;
      } else if (key == "fail") {
        if (value.empty()) return fail("fail takes the failure message, e.g. fail=No fill");
        failMessage = std::string(value);
        anyLoad = true;
      } else if (key == "view") {
        if (value == "watch") {
          view.action = AdService::ViewPlan::Action::Watch;
        } else if (value == "close") {
          view.action = AdService::ViewPlan::Action::Close;
        } else if (value == "fail") {
          view.action = AdService::ViewPlan::Action::Fail;
        } else {
          return fail("view takes watch, close or fail, e.g. view=close");
        }
        viewGiven = anyView = true;
      } else if (key == "watch") {
        const auto seconds = number(value);
        // Zero is refused here, though "delay" accepts it: an ad has to play for some time.
        if (!seconds || *seconds <= 0) return fail("watch takes the seconds an ad plays, e.g. watch=2");
        view.seconds = *seconds;
        anyView = true;
      } else if (key == "showfail") {
        if (value.empty()) return fail("showfail takes the failure message, e.g. showfail=Renderer lost");
        showFailMessage = std::string(value);
        anyView = true;
      } else {
        return fail("has no setting \"" + key + "\" (settings: fill, delay, fail, view, watch, showfail)");
      }
    }
    // Reached by an entry such as "*:" or "*: ,", whose settings are all blank.
    if (!anyLoad && !anyView) return fail("sets nothing for \"" + plan.unit + "\"");
    // Messages are applied after the loop, so the order of settings does not matter. "fail=No
    // fill" alone sets the fill rate to 0, while "fill=0.7,fail=No fill" keeps 0.7 in either
    // order.
    if (!failMessage.empty()) {
      load.message = failMessage;
      if (!fillGiven) load.fillRate = 0;  // a message alone: every load fails
    }
    if (!showFailMessage.empty()) {
      view.message = showFailMessage;
      // A showfail message alone makes the view fail; an explicit "view=close" keeps its action
      // and merely carries the message.
      if (!viewGiven) view.action = AdService::ViewPlan::Action::Fail;
    }
    // Each half stays unset unless one of its settings was given, so an entry about loads leaves
    // the unit's view rule alone.
    if (anyLoad) plan.load = load;
    if (anyView) plan.view = view;
    return plan;
  }

 private:
  // Returns nullopt so that parse() can report and leave in one statement. The entry is quoted in
  // front, as in "banner:fill=2" followed by what is wrong.
  std::nullopt_t fail(const std::string& what) {
    m_error = "\"" + std::string(trim(m_entry)) + "\" " + what;
    return std::nullopt;
  }

  std::string_view m_entry;
  std::string& m_error;
};

}  // namespace

// An empty text, or one of only blanks and ";", gives an empty plan, not a failure. `error` is
// written only when the result is nullopt.
std::optional<std::vector<AdUnitPlan>> parseAdPlan(std::string_view text, std::string& error) {
  std::vector<AdUnitPlan> plan;
  for (std::string_view entry : split(text, ';')) {
    if (trim(entry).empty()) continue;
    std::optional<AdUnitPlan> parsed = EntryParser(entry, error).parse();
    if (!parsed) return std::nullopt;
    // Names are compared after trimming, so "a:fill=1; a :delay=2" counts as the same unit twice.
    // This also means the partition below moves at most one "*" entry.
    const bool twice = std::any_of(plan.begin(), plan.end(), [&](const AdUnitPlan& p) { return p.unit == parsed->unit; });
    if (twice) {
      error = "the unit \"" + parsed->unit + "\" is given twice; put all its settings in one entry";
      return std::nullopt;
    }
    plan.push_back(std::move(*parsed));
  }
  // "*" replaces every unit's own rules when it is set, so it goes first.
  std::stable_partition(plan.begin(), plan.end(), [](const AdUnitPlan& p) { return p.unit == ScriptedAds::kAnyUnit; });
  return plan;
}

// Applies entries in list order and relies on parseAdPlan having put "*" first; later, it would
// wipe out the rules of single units.
void applyAdPlan(const std::vector<AdUnitPlan>& plan, ScriptedAds& ads) {
  for (const AdUnitPlan& entry : plan) {
    if (entry.load) ads.setLoadRule(entry.unit, *entry.load);
    if (entry.view) ads.setViewRule(entry.unit, *entry.view);
  }
}

}  // namespace engine
