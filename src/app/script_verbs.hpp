#pragma once
// The verbs of the automation script, in one table (script_verbs.cpp): each verb's name, its grammar (how the rest of
// its line reads into its typed arguments) and the service it needs. Its handler is the overload of handle() for its
// arguments (script_handlers.hpp): a verb without one does not compile, and the parser needs none of the services.
// A new verb is a type in script_command.hpp, a row and a handler.

#include <cstddef>
#include <string>
#include <string_view>

#include "app/script_command.hpp"

namespace app {

class ScriptGrammar;

// The service a verb needs. A script that uses a verb whose service the run lacks is refused before any frame runs:
// "press needs the UI service, which this run does not have".
enum class ScriptService { None, Ui, Input, Ads, Window };

struct Verb {
  std::string_view name;  // one word, or two for a family: "expect text", "prefs set"
  bool (*parse)(ScriptGrammar&, CommandArgs&);
  ScriptService service;
  size_t index;  // of its arguments in CommandArgs
};

const Verb& verbAt(size_t index);
inline const Verb& verbOf(const CommandArgs& args) { return verbAt(args.index()); }

// Reads the verb's name from the start of a line: its first word, and for a family the word that follows. Null with the
// reason set in `grammar` when the words name no verb.
const Verb* readVerb(ScriptGrammar& grammar);

}  // namespace app
