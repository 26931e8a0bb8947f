#pragma once
// The whole program run in-process on a command line, with what it printed.

#include <string>
#include <vector>

namespace testing_support {

struct ProgramRun {
  int status = -1;
  std::string out, err;
};

// `args` are the arguments after the program's name.
ProgramRun runProgram(const std::vector<std::string>& args);

}  // namespace testing_support
