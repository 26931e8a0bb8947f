/*
 * Turns the tokens of one script line into typed arguments. readVerb matches the leading words
 * against the table kVerbs and returns a row; that row's parse function then reads the rest of the
 * line from the same ScriptGrammar, so readVerb has to run first. The grammars stop at their first
 * failing reader, which leaves its message in the grammar's error. Rows stand in the order of the
 * alternatives of CommandArgs, checked at compile time, and this lets verbAt go straight from a
 * variant's index to its row.
 */
#include "app/script_verbs.hpp"

#include <iterator>
#include <limits>
#include <vector>

#include "app/script_grammar.hpp"
#include "app/whole_number.hpp"
#include "engine/assert.hpp"

namespace app {

namespace {

// The grammars, each reading the rest of its line after the verb's name.

bool parseScene(ScriptGrammar& g, verbs::Scene& a) { return g.word("scene name", a.name) && g.end(); }
bool parseFrames(ScriptGrammar& g, verbs::Frames& a) {
  return g.wholeNumber("frame count", kMaxFrameCount, a.count) && g.end();
}
bool parseSeconds(ScriptGrammar& g, verbs::Seconds& a) { return g.nonNegative("seconds", a.seconds) && g.end(); }
bool parsePress(ScriptGrammar& g, verbs::Press& a) { return g.word("object", a.object) && g.end(); }
bool parseDown(ScriptGrammar& g, verbs::Down& a) { return g.word("object", a.object) && g.end(); }
bool parseUp(ScriptGrammar& g, verbs::Up& a) { return g.word("object", a.object) && g.end(); }
bool parsePointer(ScriptGrammar& g, verbs::Pointer& a) { return g.number("x", a.x) && g.number("y", a.y) && g.end(); }
// The bound here is only what fits an int32_t. The handler applies the tighter limit, the input
// service's kFirstFinger, so the grammar needs no engine header for it.
bool parseTouches(ScriptGrammar& g, verbs::Touches& a) {
  return g.wholeNumber("touch count", std::numeric_limits<int32_t>::max(), a.count) && g.end();
}
bool parseTilt(ScriptGrammar& g, verbs::Tilt& a) { return g.number("tilt", a.x) && g.end(); }
// Only the state word is checked here; whether the key exists is for the handler to find out.
bool parseKey(ScriptGrammar& g, verbs::Key& a) {
  return g.word("key name", a.key) && g.choose("key state", {{"down", true}, {"up", false}}, a.down) && g.end();
}
bool parseAxis(ScriptGrammar& g, verbs::Axis& a) {
  return g.word("axis name", a.axis) && g.number("axis value", a.value) && g.end();
}

// Reads what follows "load": `ok` or `fail "message"`, then an optional `after` with seconds. So
// `fail "no fill" after 2` gives fills = false, failure = "no fill" and delay = 2. Without
// `after`, the delay keeps the default of the rule.
bool parseAdsLoad(ScriptGrammar& g, verbs::AdLoadRule& load) {
  if (!g.choose("load outcome", {{"ok", true}, {"fail", false}}, load.fills)) return false;
  if (!load.fills && !g.text("failure message", load.failure)) return false;
  if (g.take("after")) {
    double delay = 0;
    if (!g.nonNegative("delay in seconds", delay)) return false;
    load.delay = delay;
  }
  return g.end();
}
// Only `fail` carries a message; a string after `watch` or `close` is left over for end() to
// refuse.
bool parseAdsView(ScriptGrammar& g, verbs::AdViewRule& view) {
  using Action = verbs::AdViewRule::Action;
  if (!g.choose("viewer action", {{"watch", Action::Watch}, {"close", Action::Close}, {"fail", Action::Fail}},
                view.action)) {
    return false;
  }
  if (view.action == Action::Fail && !g.text("failure message", view.failure)) return false;
  return g.end();
}
bool parseAds(ScriptGrammar& g, verbs::Ads& a) {
  bool load = false;
  if (!g.word("ad unit (or *)", a.unit) || !g.choose("ads action", {{"load", true}, {"view", false}}, load)) {
    return false;
  }
  // emplace makes the chosen alternative current and returns a reference to it, so the sub-grammar
  // fills the rule in place and the handler can tell load from view by the type held.
  if (load) return parseAdsLoad(g, a.rule.emplace<verbs::AdLoadRule>());
  return parseAdsView(g, a.rule.emplace<verbs::AdViewRule>());
}

// The kind word decides the stored type, not the look of the value: `prefs set coins int 5` holds
// the int32_t 5, `prefs set coins str "5"` the string "5".
bool parsePrefsSet(ScriptGrammar& g, verbs::PrefsSet& a) {
  if (!g.word("key", a.key)) return false;
  // The store cannot keep such a key: it would be saved, then ignored when the game starts again.
  if (a.key.find('\0') != std::string::npos) return g.fail("a key cannot hold a NUL byte");
  bool isInt = false;
  if (!g.choose("value kind", {{"int", true}, {"str", false}}, isInt)) return false;
  if (isInt) return g.int32("integer value", a.value.emplace<int32_t>()) && g.end();
  return g.text("string value", a.value.emplace<std::string>()) && g.end();
}
bool parseSeed(ScriptGrammar& g, verbs::Seed& a) { return g.seed(a.seed) && g.end(); }
bool parseTimescale(ScriptGrammar& g, verbs::Timescale& a) { return g.nonNegative("time scale", a.scale) && g.end(); }

// Unlike "prefs set", this has no kind word: quotes decide. `expect prefs coins >= 10` compares
// with the number 10, `expect prefs coins == "10"` with a string.
bool parseExpectPrefs(ScriptGrammar& g, verbs::ExpectPrefs& a) {
  if (!g.word("key", a.key) || !g.op(a.op)) return false;
  // peek() needs a token, so atEnd() comes first; a line that stops after the operator falls
  // through to number(), which reports the missing value.
  if (!g.atEnd() && g.peek().quoted) {
    if (a.op != CompareOp::Equal && a.op != CompareOp::NotEqual) return g.fail("strings compare only with == or !=");
    return g.text("string value", a.value.emplace<std::string>()) && g.end();
  }
  return g.number("value", a.value.emplace<double>()) && g.end();
}
bool parseExpectLog(ScriptGrammar& g, verbs::ExpectLog& a) { return g.text("log line", a.line) && g.end(); }
bool parseExpectActive(ScriptGrammar& g, verbs::ExpectActive& a) {
  return g.word("object", a.object) && g.boolean(a.active) && g.end();
}
bool parseExpectExists(ScriptGrammar& g, verbs::ExpectExists& a) {
  return g.word("object", a.object) && g.boolean(a.exists) && g.end();
}
bool parseExpectScene(ScriptGrammar& g, verbs::ExpectScene& a) { return g.word("scene name", a.name) && g.end(); }
bool parseExpectCount(ScriptGrammar& g, verbs::ExpectCount& a) {
  return g.word("tag", a.tag) && g.op(a.op) && g.nonNegative("count", a.count) && g.end();
}
bool parseExpectText(ScriptGrammar& g, verbs::ExpectText& a) {
  return g.word("object", a.object) && g.text("text", a.text) && g.end();
}
// The axis word becomes an index: `expect position Player y < -3.5` gives axis = 1 and value =
// -3.5.
bool parseExpectPosition(ScriptGrammar& g, verbs::ExpectPosition& a) {
  return g.word("object", a.object) && g.choose("axis", {{"x", 0}, {"y", 1}, {"z", 2}}, a.axis) && g.op(a.op) &&
         g.number("value", a.value) && g.end();
}
bool parseExpectTimescale(ScriptGrammar& g, verbs::ExpectTimescale& a) {
  return g.op(a.op) && g.number("time scale", a.scale) && g.end();
}
// The fixed words are tried before word(), which would accept them as object names. For an object,
// `what` keeps the default of verbs::Dump and `object` holds the name.
bool parseDump(ScriptGrammar& g, verbs::Dump& a) {
  using What = verbs::Dump::What;
  // A quoted "tree" names an object.
  if (g.take("prefs")) {
    a.what = What::Prefs;
  } else if (g.take("log")) {
    a.what = What::Log;
  } else if (g.take("tree")) {
    a.what = What::Tree;
  } else if (!g.word("what to dump (prefs, log, tree or an object)", a.object)) {
    return false;
  }
  return g.end();
}
bool parseScreenshot(ScriptGrammar& g, verbs::Screenshot& a) { return g.word("file name", a.file) && g.end(); }

// Gives a typed grammar the one signature that Verb::parse can point to. Parse is a template
// argument, so each pair becomes a plain function with no state to carry. `out` is assigned only
// after the whole line has been read, so a failed line leaves it as it was.
template <class Args, bool (*Parse)(ScriptGrammar&, Args&)>
bool parseAs(ScriptGrammar& grammar, CommandArgs& out) {
  Args args;
  if (!Parse(grammar, args)) return false;
  out = std::move(args);
  return true;
}

// The index comes from the type of the arguments, and Parse must take that same type, so a row
// that pairs a verb's type with another verb's grammar does not compile.
template <class Args, bool (*Parse)(ScriptGrammar&, Args&)>
constexpr Verb row(std::string_view name, ScriptService service = ScriptService::None) {
  return {name, &parseAs<Args, Parse>, service, kArgsIndex<Args>};
}

using S = ScriptService;

// The members of a family follow one another: "expect what?" lists them in this order.
constexpr Verb kVerbs[] = {
    row<verbs::Scene, parseScene>("scene"),
    row<verbs::Frames, parseFrames>("frames"),
    row<verbs::Seconds, parseSeconds>("seconds"),
    row<verbs::Press, parsePress>("press", S::Ui),
    row<verbs::Down, parseDown>("down", S::Ui),
    row<verbs::Up, parseUp>("up", S::Ui),
    row<verbs::Pointer, parsePointer>("pointer", S::Input),
    row<verbs::Touches, parseTouches>("touches", S::Input),
    row<verbs::Tilt, parseTilt>("tilt", S::Input),
    row<verbs::Key, parseKey>("key", S::Input),
    row<verbs::Axis, parseAxis>("axis", S::Input),
    row<verbs::Ads, parseAds>("ads", S::Ads),
    row<verbs::PrefsSet, parsePrefsSet>("prefs set"),
    row<verbs::Seed, parseSeed>("seed"),
    row<verbs::Timescale, parseTimescale>("timescale"),
    row<verbs::ExpectPrefs, parseExpectPrefs>("expect prefs"),
    row<verbs::ExpectLog, parseExpectLog>("expect log"),
    row<verbs::ExpectActive, parseExpectActive>("expect active"),
    row<verbs::ExpectExists, parseExpectExists>("expect exists"),
    row<verbs::ExpectScene, parseExpectScene>("expect scene"),
    row<verbs::ExpectCount, parseExpectCount>("expect count"),
    row<verbs::ExpectText, parseExpectText>("expect text", S::Ui),
    row<verbs::ExpectPosition, parseExpectPosition>("expect position"),
    row<verbs::ExpectTimescale, parseExpectTimescale>("expect timescale"),
    row<verbs::Dump, parseDump>("dump"),
    row<verbs::Screenshot, parseScreenshot>("screenshot", S::Window),
};

// Equal sizes together with index == position mean that no alternative is left out or listed
// twice. The inner loop compares each pair of names once, since readVerb would never reach the
// second of two equal names.
constexpr bool oneRowForEachVerbInOrder() {
  if (std::size(kVerbs) != std::variant_size_v<CommandArgs>) return false;
  for (size_t i = 0; i < std::size(kVerbs); ++i) {
    if (kVerbs[i].index != i) return false;
    for (size_t j = 0; j < i; ++j) {
      if (kVerbs[i].name == kVerbs[j].name) return false;
    }
  }
  return true;
}
static_assert(oneRowForEachVerbInOrder(), "every verb has one row of its own, in the order of CommandArgs");

// "a, b or c"
std::string listed(const std::vector<std::string_view>& words) {
  std::string list;
  for (size_t i = 0; i < words.size(); ++i) {
    // The last word gets " or " before it, the others a comma; a single word stands alone, so a
    // bare `prefs` is answered with "prefs what? set".
    if (i > 0) list += i + 1 == words.size() ? " or " : ", ";
    list += words[i];
  }
  return list;
}

}  // namespace

// Takes the index() of a CommandArgs. No search is needed, as position and index are the same.
const Verb& verbAt(size_t index) {
  ENGINE_ASSERT(index < std::size(kVerbs), "every verb has a row");
  return kVerbs[index];
}

// The line must hold at least one token, because next() does not check. On success the verb's one
// or two words are taken and the grammar stands at the first argument.
const Verb* readVerb(ScriptGrammar& grammar) {
  const ScriptToken first = grammar.next();
  if (first.quoted) {
    grammar.fail("a line starts with a command, not a string");
    return nullptr;
  }
  for (const Verb& verb : kVerbs) {
    if (verb.name == first.text) return &verb;
  }
  // A family: the next word names the member.
  const std::string lead = first.text + " ";
  std::vector<std::string_view> members;
  // The space at the end of `lead` makes only whole words match: "expect " finds "expect text" and
  // keeps "text", while "exp " finds nothing. The views point into the names of the table, so they
  // outlive this call.
  for (const Verb& verb : kVerbs) {
    if (verb.name.substr(0, lead.size()) == lead) members.push_back(verb.name.substr(lead.size()));
  }
  if (members.empty()) {
    grammar.fail("unknown command \"" + first.text + "\"");
    return nullptr;
  }
  // This has to come before the second next(), which needs a token to take.
  if (grammar.atEnd()) {
    grammar.fail(first.text + " what? " + listed(members));
    return nullptr;
  }
  const ScriptToken second = grammar.next();
  if (second.quoted) {
    grammar.fail(first.text + " takes " + listed(members) + " first, not a string");
    return nullptr;
  }
  for (const Verb& verb : kVerbs) {
    if (verb.name == lead + second.text) return &verb;
  }
  grammar.fail("unknown command \"" + lead + second.text + "\" (" + first.text + " takes " + listed(members) + ")");
  return nullptr;
}

}  // namespace app
