#pragma once
// The commands the driver serves on the engine alone: scenes, frames and time, the random seed, saved progress, the
// checks that need no service, and dumps.

#include "app/script_command.hpp"

namespace app {

class ScriptDriver;
struct CommandResult;

CommandResult handle(const verbs::Scene& args, ScriptDriver& driver);
CommandResult handle(const verbs::Frames& args, ScriptDriver& driver);
CommandResult handle(const verbs::Seconds& args, ScriptDriver& driver);
CommandResult handle(const verbs::Seed& args, ScriptDriver& driver);
CommandResult handle(const verbs::Timescale& args, ScriptDriver& driver);
CommandResult handle(const verbs::PrefsSet& args, ScriptDriver& driver);

CommandResult handle(const verbs::ExpectPrefs& args, ScriptDriver& driver);
// Lines are matched in order: the next expect log looks after the line this one found.
CommandResult handle(const verbs::ExpectLog& args, ScriptDriver& driver);
CommandResult handle(const verbs::ExpectActive& args, ScriptDriver& driver);
CommandResult handle(const verbs::ExpectExists& args, ScriptDriver& driver);
CommandResult handle(const verbs::ExpectScene& args, ScriptDriver& driver);
CommandResult handle(const verbs::ExpectCount& args, ScriptDriver& driver);
CommandResult handle(const verbs::ExpectPosition& args, ScriptDriver& driver);
CommandResult handle(const verbs::ExpectTimescale& args, ScriptDriver& driver);

// One line of JSON on the driver's output.
CommandResult handle(const verbs::Dump& args, ScriptDriver& driver);

}  // namespace app
