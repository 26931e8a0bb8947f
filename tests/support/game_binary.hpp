#pragma once
// The built game run as its own process, through the shell, for the tests that need a real window or a
// process's own exit.

#include <string>

namespace testing_support {

// Runs `launcher` (an `env` that takes the display away, say; empty or ending in a space) before the game
// with `arguments`, its output sent where the shell text `redirection` says. Returns the exit status, or -1
// when the game did not exit on its own.
int runGameBinary(const std::string& arguments, const std::string& redirection, const std::string& launcher = "");

// The whole text of the file at `path`; empty when it cannot be read.
std::string readText(const std::string& path);

}  // namespace testing_support
