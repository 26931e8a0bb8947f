#include "support/game_binary.hpp"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace testing_support {

int runGameBinary(const std::string& arguments, const std::string& redirection, const std::string& launcher) {
  // A game that drew with Mesa skips the sanitizer's leak check at exit, as the test binary does (see
  // support/leak_suppressions.cpp): its tracer now and then crashes among the driver's threads.
  const std::string command = "ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" " + launcher +
                              std::string(FEATHERLINE_BINARY) + " " + arguments + " " + redirection;
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string readText(const std::string& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace testing_support
