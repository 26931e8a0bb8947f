/*
 * Reads a script file whole, cuts it into lines and each line into tokens, and has the grammar
 * turn the tokens into typed commands. loadScript checks the file and hands its text to
 * parseScript, which calls tokenize for each line and stops at the first problem. A caller
 * therefore gets either a complete script or one error line, not part of a script.
 */
#include "app/script.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "app/script_grammar.hpp"
#include "app/script_verbs.hpp"

namespace app {

namespace {

// Splits one line into tokens; false with `error` set on a malformed string.
bool tokenize(std::string_view line, std::vector<ScriptToken>& tokens, std::string& error) {
  size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
      continue;
    }
    // A # starts a comment only where a token could begin; inside a word it is kept, so a#b is one
    // token.
    if (c == '#') break;
    ScriptToken token;
    if (c == '"') {
      token.quoted = true;
      ++i;
      bool closed = false;
      while (i < line.size()) {
        const char d = line[i++];
        if (d == '"') {
          closed = true;
          break;
        }
        if (d == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
          token.text += line[i++];
          continue;
        }
        token.text += d;
      }
      if (!closed) {
        error = "the string has no closing quote";
        return false;
      }
      // Without this check "a"b would silently become two tokens.
      if (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' && line[i] != '#') {
        error = "put a blank after the closing quote";
        return false;
      }
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
        if (line[i] == '"') {
          error = "a quote in the middle of a word; quote the whole argument";
          return false;
        }
        token.text += line[i++];
      }
    }
    tokens.push_back(std::move(token));
  }
  return true;
}

}  // namespace

std::optional<Script> parseScript(std::string_view text, const std::string& file, std::string& error) {
  Script script;
  script.file = file;
  int lineNumber = 0;
  size_t start = 0;
  // The <= lets empty text, and the empty piece after a final newline, pass as a blank line; the
  // break at text.size() ends the loop.
  while (start <= text.size()) {
    size_t stop = text.find('\n', start);
    if (stop == std::string_view::npos) stop = text.size();
    const std::string_view line = text.substr(start, stop - start);
    ++lineNumber;
    std::vector<ScriptToken> tokens;
    std::string problem;
    if (!tokenize(line, tokens, problem)) {
      error = file + ":" + std::to_string(lineNumber) + ": " + problem;
      return std::nullopt;
    }
    // Blank and comment-only lines add no command but were counted above, so the line numbers in
    // messages match the file.
    if (!tokens.empty()) {
      ScriptCommand command;
      command.line = lineNumber;
      ScriptGrammar grammar(std::move(tokens), problem);
      const Verb* verb = readVerb(grammar);
      if (!verb || !verb->parse(grammar, command.args)) {
        error = file + ":" + std::to_string(lineNumber) + ": " + problem;
        return std::nullopt;
      }
      script.commands.push_back(std::move(command));
    }
    if (stop == text.size()) break;
    start = stop + 1;
  }
  return script;
}

std::optional<Script> loadScript(const std::string& path, std::string& error) {
  // Non-blocking, so that a FIFO given by mistake is refused below instead of waiting for a writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    error = path + ": cannot read the script file (" + std::strerror(errno) + ")";
    return std::nullopt;
  }
  struct stat info {};
  std::string text;
  // Asking the open descriptor rather than the path means that the file checked is the file read.
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    error = path + ": not a regular file; give the path of a script file";
  } else if (info.st_size > static_cast<off_t>(kMaxScriptBytes)) {
    error = path + ": the script is " + std::to_string(info.st_size) + " bytes; a script may hold at most " +
            std::to_string(kMaxScriptBytes) + " bytes (1 MB)";
  } else {
    // Read one byte more than allowed: a file that grows while it is read is refused too.
    text.resize(kMaxScriptBytes + 1);
    size_t got = 0;
    // read may return fewer bytes than asked for, so this goes on until the end of the file or a
    // full buffer.
    while (got < text.size()) {
      const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        error = path + ": cannot read the script file (" + std::strerror(errno) + ")";
        break;
      }
      if (n == 0) break;
      got += static_cast<size_t>(n);
    }
    text.resize(got);
    if (error.empty() && got > kMaxScriptBytes) {
      error = path + ": the script grew past " + std::to_string(kMaxScriptBytes) + " bytes (1 MB) while it was read";
    }
  }
  ::close(fd);
  // The checks above signal failure through error alone, so the caller must pass it in empty: text
  // left from an earlier call would refuse a good file.
  if (!error.empty()) return std::nullopt;
  return parseScript(text, path, error);
}

}  // namespace app
