/*
 * Writes and reads the text form of a recorded run. Three functions write the start, one frame and
 * the end as separate pieces, which together make up a file. Reading goes the other way:
 * loadReplay() fetches the bytes, parseReplay() checks the first line and cuts the rest into
 * lines, splitLine() makes words of a line, and Reader stores them through Words according to the
 * section it is in. The first problem stops the reading and leaves one message in the caller's
 * error string. The word order of a line is fixed in both a writer and a reader, so the two must
 * change together.
 */
#include "app/replay_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <type_traits>

#include "app/decimal_number.hpp"
#include "app/whole_number.hpp"
#include "engine/log.hpp"

namespace app {

namespace {

using Kind = engine::InputFeed::Kind;

// The word of each kind of input line, in the order of InputFeed::Kind.
constexpr std::array<std::string_view, static_cast<size_t>(Kind::Count)> kInputWords = {
    "key", "down", "move", "up", "mouse", "touches", "pointer", "tilt", "stick", "axis", "release", "tuning"};

// The result never contains a line break, which matters because parseReplay() cuts the text at
// line breaks before it looks at quotes. Bytes from 0x80 up pass unchanged, so UTF-8 stays
// readable. The cast to unsigned char keeps those bytes from counting as negative and landing in
// the control branch.
std::string quoted(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else if (byte < 0x20 || byte == 0x7f) {
      static const char kHex[] = "0123456789abcdef";
      out += "\\x";
      // High half first: byte 0x1b gives 1 and then 11, written as \x1b.
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string sizeText(ScreenSize size) { return std::to_string(size.width) + " " + std::to_string(size.height); }

// One line per entry, such as: save "best" int 12. readSave() reads it back. A value that is not
// an int32_t must be a string, as std::get throws for another alternative.
std::string savedText(const std::vector<engine::PrefEntry>& saved) {
  std::string out;
  for (const engine::PrefEntry& entry : saved) {
    out += "save " + quoted(entry.key);
    if (const auto* number = std::get_if<int32_t>(&entry.value)) {
      out += " int " + std::to_string(*number) + "\n";
    } else {
      out += " text " + quoted(std::get<std::string>(entry.value)) + "\n";
    }
  }
  return out;
}

// The word of the kind, then just the fields that kind uses, in the order in which readInput()
// takes them. No line break is added; the caller does that.
std::string inputText(const engine::InputFeed& call) {
  std::string out(kInputWords[static_cast<size_t>(call.kind)]);
  const auto position = [&] { return " " + engine::formatNumber(call.value.x) + " " + engine::formatNumber(call.value.y); };
  switch (call.kind) {
    case Kind::Key:
      // The key goes out by name rather than by its number, so a file does not depend on the
      // numeric values of engine::Key.
      return out + " " + std::string(engine::keyName(static_cast<engine::Key>(call.number))) +
             (call.down ? " down" : " up");
    case Kind::PointerDown:
    case Kind::PointerMove:
    case Kind::PointerUp:
      return out + " " + std::to_string(call.number) + position();
    case Kind::MouseMove:
    case Kind::PointerTo:
    case Kind::Stick:
      return out + position();
    case Kind::Touches:
      return out + " " + std::to_string(call.number);
    case Kind::Acceleration:
      return out + position() + " " + engine::formatNumber(call.value.z);
    case Kind::Axis:
      return out + " " + (call.number == 0 ? engine::Input::kHorizontal : engine::Input::kVertical) + " " +
             engine::formatNumber(call.value.x);
    // The down flag carries the tilt's direction here, and x, y and z hold the tilt's sensitivity,
    // the sensor's level and the stick's level.
    case Kind::Tuning:
      return out + " " + engine::formatNumber(call.value.x) + " " + engine::formatNumber(call.value.y) + " " +
             engine::formatNumber(call.value.z) + (call.down ? " inverted" : " upright");
    // A release has no arguments, so its line is the word alone.
    case Kind::ReleaseAll:
    case Kind::Count:
      break;
  }
  return out;
}

constexpr int kMaxSide = 1 << 16;  // pixels: far beyond any screen, far below overflow

// One line split into words; a quoted string is one word (unquoted).
struct Line {
  std::vector<std::string> words;
  // Parallel to words: entry i tells whether words[i] stood in quotes. Without it, none and "none"
  // would look the same to the readers.
  std::vector<bool> quotedWord;
};

// Appends to line, so it must be handed an empty one. For example, save "a b" int 3 gives the four
// words save, a b, int and 3, with the second marked as quoted. Only spaces separate words. A
// blank line succeeds with no words, and the caller has to refuse it.
bool splitLine(std::string_view text, Line& line, std::string& error) {
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == ' ') {
      ++i;
      continue;
    }
    std::string word;
    // A bare word runs to the next space; a quote in the middle of it is an ordinary character.
    if (text[i] != '"') {
      while (i < text.size() && text[i] != ' ') word += text[i++];
      line.words.push_back(word);
      line.quotedWord.push_back(false);
      continue;
    }
    ++i;
    bool closed = false;
    while (i < text.size()) {
      const char c = text[i++];
      if (c == '"') {
        closed = true;
        break;
      }
      if (c != '\\') {
        word += c;
        continue;
      }
      // A backslash as the last character leaves the string unclosed, which is reported after the
      // loop.
      if (i >= text.size()) break;
      const char escaped = text[i++];
      if (escaped == 'n') {
        word += '\n';
      } else if (escaped == '"' || escaped == '\\') {
        word += escaped;
      } else if (escaped == 'x' && i + 2 <= text.size()) {
        unsigned value = 0;
        const auto result = std::from_chars(text.data() + i, text.data() + i + 2, value, 16);
        // The end pointer is compared as well because from_chars succeeds on a single digit: for
        // \x4g it stops after the 4.
        if (result.ec != std::errc() || result.ptr != text.data() + i + 2) {
          error = "a \\x escape takes two hexadecimal digits";
          return false;
        }
        word += static_cast<char>(value);
        i += 2;
      } else {
        error = std::string("unknown escape \\") + escaped + " in a string";
        return false;
      }
    }
    if (!closed) {
      error = "a string without its closing quote";
      return false;
    }
    // Without this, "a"b would pass as two words with no space between them.
    if (i < text.size() && text[i] != ' ') {
      error = "a string runs into the next word";
      return false;
    }
    line.words.push_back(word);
    line.quotedWord.push_back(true);
  }
  return true;
}

// Reads the words of one line in order; each reader sets `error` to what it expected.
class Words {
 public:
  Words(const Line& line, std::string& error) : m_line(line), m_error(error) {}

  // Takes a quoted word, while word() takes a bare one. Neither converts between the two, so a
  // scene name without quotes is an error. The position moves on only after success.
  bool text(std::string& out, const char* what) {
    if (!next(what, true)) return false;
    out = m_line.words[m_at++];
    return true;
  }
  bool word(std::string& out, const char* what) {
    if (!next(what, false)) return false;
    out = m_line.words[m_at++];
    return true;
  }
  // The text is checked as a bare word first, and out is written only when the number lies in the
  // range.
  bool whole(int64_t& out, int64_t min, int64_t max, const char* what) {
    std::string word;
    if (!this->word(word, what)) return false;
    const auto value = parseWholeNumber(word, min, max);
    if (!value) return fail(std::string(what) + " must be " + wholeNumberRange(min, max) + ", not " + quoted(word));
    out = *value;
    return true;
  }
  // The narrowing cast loses nothing, because the bounds passed to whole() are ints themselves.
  bool integer(int& out, int min, int max, const char* what) {
    int64_t value = 0;
    if (!whole(value, min, max, what)) return false;
    out = static_cast<int>(value);
    return true;
  }
  template <class Number>
  bool real(Number& out, const char* what) {
    std::string word;
    return this->word(word, what) && realFrom(word, out, what);
  }
  // Separate from real() for a word that has already been taken, as with the player line, whose
  // first word may be none instead of a number. The parser is chosen by the target type, so a
  // float is not read as a double and then narrowed.
  template <class Number>
  bool realFrom(const std::string& word, Number& out, const char* what) {
    std::optional<Number> value;
    if constexpr (std::is_same_v<Number, float>) {
      value = parseDecimalFloat(word);
    } else {
      value = parseDecimal(word);
    }
    if (!value || !std::isfinite(*value)) {
      return fail(std::string(what) + " must be a finite number, not " + quoted(word));
    }
    out = *value;
    return true;
  }
  bool size(ScreenSize& out) {
    return integer(out.width, 1, kMaxSide, "the screen's width") &&
           integer(out.height, 1, kMaxSide, "the screen's height");
  }
  // Called last on a line, so that surplus words are refused: "fps 60 70" fails on the 70.
  bool end() {
    if (m_at == m_line.words.size()) return true;
    return fail("unexpected " + quoted(m_line.words[m_at]) + " at the end of the line");
  }
  // Returns false so that a reader can report and give up in one return statement.
  bool fail(std::string message) {
    m_error = std::move(message);
    return false;
  }

 private:
  // Looks at the next word without taking it. The check for a missing word has to come first, as
  // the second check indexes the list.
  bool next(const char* what, bool quotedWanted) {
    if (m_at >= m_line.words.size()) return fail(std::string("missing ") + what);
    if (m_line.quotedWord[m_at] != quotedWanted) {
      return fail(std::string(what) + (quotedWanted ? " must be in double quotes" : " must not be in quotes"));
    }
    return true;
  }

  const Line& m_line;
  std::string& m_error;
  size_t m_at = 1;  // the first word names the line
};

// Serves both the saves before begin and those after the frames. A key that occurs twice gives two
// entries in file order. The entry is stored before the end of the line is checked, which does no
// harm: on failure the whole replay is dropped.
bool readSave(Words& words, std::vector<engine::PrefEntry>& saved) {
  engine::PrefEntry entry;
  std::string kind;
  if (!words.text(entry.key, "the saved key") || !words.word(kind, "int or text")) return false;
  // A NUL can get this far because the escape \x00 decodes to one.
  if (entry.key.find('\0') != std::string::npos) return words.fail("a saved key holds no NUL byte");
  if (kind == "int") {
    int64_t value = 0;
    if (!words.whole(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), "the value")) {
      return false;
    }
    entry.value = static_cast<int32_t>(value);
  } else if (kind == "text") {
    std::string value;
    if (!words.text(value, "the text")) return false;
    entry.value = std::move(value);
  } else {
    return words.fail("a saved value is int or text, not " + quoted(kind));
  }
  saved.push_back(std::move(entry));
  return words.end();
}

bool readPosition(Words& words, engine::InputFeed& call) {
  return words.real(call.value.x, "x") && words.real(call.value.y, "y");
}

// The counterpart of inputText(). Fields that the kind does not use keep their defaults, and the
// check for surplus words is left to frameLine().
bool readInput(Words& words, Kind kind, engine::InputFeed& call) {
  call.kind = kind;
  switch (kind) {
    case Kind::Key: {
      std::string name, state;
      if (!words.word(name, "the key name") || !words.word(state, "down or up")) return false;
      const auto key = engine::keyFromName(name);
      if (!key) return words.fail("unknown key " + quoted(name));
      // Both words are compared, so that a misspelt "down" is an error rather than a key going up.
      if (state != "down" && state != "up") return words.fail("a key is down or up, not " + quoted(state));
      call.number = static_cast<int>(*key);
      call.down = state == "down";
      return true;
    }
    case Kind::PointerDown:
    case Kind::PointerMove:
    case Kind::PointerUp:
      return words.integer(call.number, 0, std::numeric_limits<int>::max(), "the pointer") && readPosition(words, call);
    case Kind::MouseMove:
    case Kind::PointerTo:
    case Kind::Stick:
      return readPosition(words, call);
    case Kind::Touches:
      return words.integer(call.number, 0, engine::Input::kFirstFinger, "the count of fingers");
    case Kind::Acceleration:
      return readPosition(words, call) && words.real(call.value.z, "z");
    case Kind::Axis: {
      std::string name;
      if (!words.word(name, "the axis")) return false;
      if (!engine::Input::isAxisName(name)) return words.fail("unknown axis " + quoted(name));
      // These numbers are the ones inputText() turns back into names: 0 is horizontal, anything
      // else vertical. The name has been checked above, so the second branch does not swallow an
      // unknown axis.
      call.number = name == engine::Input::kHorizontal ? 0 : 1;
      return words.real(call.value.x, "the axis value");
    }
    case Kind::Tuning: {
      std::string direction;
      if (!words.real(call.value.x, "the tilt's sensitivity") || !words.real(call.value.y, "the sensor's level") ||
          !words.real(call.value.z, "the stick's level") || !words.word(direction, "inverted or upright")) {
        return false;
      }
      // Zero is refused along with negative values.
      if (!(call.value.x > 0.0f)) return words.fail("the tilt's sensitivity is above 0");
      if (direction != "inverted" && direction != "upright") {
        return words.fail("a tilt is inverted or upright, not " + quoted(direction));
      }
      call.down = direction == "inverted";
      return true;
    }
    case Kind::ReleaseAll:
    case Kind::Count:
      break;
  }
  return true;
}

// The index of the word is the Kind, the reverse of the lookup in inputText(). Nothing is returned
// for other words, which lets frameLine() go on to try its own.
std::optional<Kind> inputKind(std::string_view word) {
  for (size_t i = 0; i < kInputWords.size(); ++i) {
    if (kInputWords[i] == word) return static_cast<Kind>(i);
  }
  return std::nullopt;
}

// Reads the lines after the first, section by section.
class Reader {
 public:
  Reader(Replay& replay, std::string& error) : m_replay(replay), m_error(error) {}

  // The line must have at least one word; parseReplay() makes sure of that before it calls. The
  // section decides which words may start a line, so "save" is accepted before begin and after the
  // frames but not among them.
  bool line(const Line& line) {
    if (m_section == Section::Done) return fail("a line after the end line");
    Words words(line, m_error);
    const std::string& verb = line.words[0];
    if (line.quotedWord[0]) return fail("a line starts with a word, not a string");
    switch (m_section) {
      case Section::Start:
        return startLine(verb, words);
      case Section::Frames:
        return frameLine(verb, words);
      case Section::End:
        return endLine(verb, words);
      case Section::Done:
        break;
    }
    return false;
  }
  bool ended() const { return m_section == Section::Done; }
  size_t frames() const { return m_replay.frames.size(); }

 private:
  // The sections only move forward: begin leads to Frames, after to End, and end to Done.
  enum class Section { Start, Frames, End, Done };

  bool fail(std::string message) {
    m_error = std::move(message);
    return false;
  }

  // The lines before begin may come in any order. A repeated seed, scene, fps or screen replaces
  // the earlier one, while save and turn lines add up. The ads and recorded lines may be left out.
  bool startLine(const std::string& verb, Words& words) {
    ReplayStart& start = m_replay.start;
    if (verb == "seed") {
      std::string word;
      if (!words.word(word, "the seed")) return false;
      const auto seed = parseUnsignedNumber(word, std::numeric_limits<uint64_t>::max());
      if (!seed) return fail("the seed must be a whole number from 0 to 18446744073709551615, not " + quoted(word));
      start.seed = *seed;
      // One bit for each required line: 1 seed, 2 scene, 4 fps, 8 screen.
      m_seen |= 1;
      return words.end();
    }
    if (verb == "scene") {
      m_seen |= 2;
      return words.text(start.scene, "the scene's name") && words.end();
    }
    if (verb == "fps") {
      m_seen |= 4;
      return words.integer(start.fps, 1, 1000, "the frame rate") && words.end();
    }
    if (verb == "screen") {
      m_seen |= 8;
      return words.size(start.screen) && words.end();
    }
    if (verb == "ads") return words.text(start.ads, "the ad plan") && words.end();
    if (verb == "recorded") {
      std::string where;
      if (!words.word(where, "window or headless")) return false;
      if (where != "window" && where != "headless") {
        return fail("recorded in a window or headless, not " + quoted(where));
      }
      start.windowed = where == "window";
      return words.end();
    }
    if (verb == "save") return readSave(words, start.saved);
    if (verb == "turn") {
      ScreenSize size;
      if (!words.size(size)) return false;
      start.turns.push_back(size);
      return words.end();
    }
    if (verb == "begin") {
      // 15 is 1 + 2 + 4 + 8, all four lines seen. A file without its fps line arrives here with 11
      // and is refused.
      if (m_seen != 15) return fail("the start lacks one of seed, scene, fps and screen");
      m_section = Section::Frames;
      return words.end();
    }
    return fail("unknown line " + quoted(verb) + " before begin");
  }

  // Input, screen and turn lines gather in m_frame until a frame line closes it. So a screen line,
  // two input lines and a frame line make one frame with a screen and two inputs. Input words are
  // tried first, so a new one must not be spelt screen, turn, frame or after.
  bool frameLine(const std::string& verb, Words& words) {
    if (const auto kind = inputKind(verb)) {
      engine::InputFeed call;
      if (!readInput(words, *kind, call)) return false;
      m_frame.inputs.push_back(call);
      return words.end();
    }
    if (verb == "screen" || verb == "turn") {
      ScreenSize size;
      if (!words.size(size)) return false;
      // A frame holds one screen size, the last one given, but a whole list of turns.
      if (verb == "screen") {
        m_frame.screen = size;
      } else {
        m_frame.turns.push_back(size);
      }
      return words.end();
    }
    if (verb == "frame") {
      if (!words.real(m_frame.seconds, "the frame's length")) return false;
      if (m_frame.seconds < 0) return fail("a frame's length is never negative");
      m_replay.frames.push_back(std::move(m_frame));
      // Moving from m_frame does not reliably empty it: a moved-from optional still holds a value.
      // Without a fresh frame, the screen size would carry over into the next one.
      m_frame = ReplayFrame{};
      return words.end();
    }
    if (verb == "after") {
      // Anything gathered since the last frame line belongs to no frame and would otherwise be
      // lost without a word.
      if (!m_frame.inputs.empty() || m_frame.screen || !m_frame.turns.empty()) {
        return fail("input after the last frame line");
      }
      if (!words.whole(m_replay.end.frames, 0, kMaxFrameCount, "the count of frames")) return false;
      // Catches frames that were lost or added in the middle of a file that still has a proper
      // end: "after 3" with two frame lines is refused.
      if (m_replay.end.frames != static_cast<int64_t>(m_replay.frames.size())) {
        return fail("the end counts " + std::to_string(m_replay.end.frames) + " frames, the file holds " +
                    std::to_string(m_replay.frames.size()));
      }
      m_section = Section::End;
      return words.end();
    }
    return fail("unknown line " + quoted(verb) + " among the frames");
  }

  bool endLine(const std::string& verb, Words& words) {
    if (verb == "player") {
      std::string first;
      if (!words.word(first, "the player's x, or none")) return false;
      // The player stays unset, which is what replayEndText() writes this word for.
      if (first == "none") return words.end();
      // Filled completely before it is stored, so the end holds either all three coordinates or no
      // player.
      engine::Vec3 at{0.0f};
      if (!words.realFrom(first, at.x, "the player's x") || !words.real(at.y, "the player's y") ||
          !words.real(at.z, "the player's z")) {
        return false;
      }
      m_replay.end.player = at;
      return words.end();
    }
    if (verb == "save") return readSave(words, m_replay.end.saved);
    if (verb == "end") {
      m_section = Section::Done;
      return words.end();
    }
    return fail("unknown line " + quoted(verb) + " after the frames");
  }

  Replay& m_replay;
  std::string& m_error;
  Section m_section = Section::Start;
  ReplayFrame m_frame;
  int m_seen = 0;
};

// A recording that went through a tool that ends lines with CR LF still reads.
std::string_view withoutReturn(std::string_view line) {
  // Removes a single return. One that belongs to a quoted string is not at risk, since quoted()
  // writes it as \x0d.
  return !line.empty() && line.back() == '\r' ? line.substr(0, line.size() - 1) : line;
}

}  // namespace

// The first line is checked by parseReplay(), the rest by Reader. The begin line has to come last,
// because it closes the section and needs the four required lines before it.
std::string replayStartText(const ReplayStart& start) {
  std::string out = std::string(kReplayMagic) + " " + std::to_string(kReplayFormatVersion) + "\n";
  out += "seed " + std::to_string(start.seed) + "\n";
  out += "scene " + quoted(start.scene) + "\n";
  out += "fps " + std::to_string(start.fps) + "\n";
  out += "ads " + quoted(start.ads) + "\n";
  out += std::string("recorded ") + (start.windowed ? "window" : "headless") + "\n";
  out += "screen " + sizeText(start.screen) + "\n";
  out += savedText(start.saved);
  for (const ScreenSize& turn : start.turns) out += "turn " + sizeText(turn) + "\n";
  return out + "begin\n";
}

// The frame line comes last because it is what makes the reader store the frame; lines written
// after it would count towards the next one.
std::string replayFrameText(const ReplayFrame& frame) {
  std::string out;
  if (frame.screen) out += "screen " + sizeText(*frame.screen) + "\n";
  for (const engine::InputFeed& call : frame.inputs) out += inputText(call) + "\n";
  for (const ScreenSize& turn : frame.turns) out += "turn " + sizeText(turn) + "\n";
  return out + "frame " + engine::formatNumber(frame.seconds) + "\n";
}

// The count must equal the number of frame texts written before it, or the reader refuses the
// file. The closing end line is what tells a finished recording from one that was cut off.
std::string replayEndText(const ReplayEnd& end) {
  std::string out = "after " + std::to_string(end.frames) + "\n";
  if (end.player) {
    out += "player " + engine::formatNumber(end.player->x) + " " + engine::formatNumber(end.player->y) + " " +
           engine::formatNumber(end.player->z) + "\n";
  } else {
    out += "player none\n";
  }
  return out + savedText(end.saved) + "end\n";
}

// The name is used for messages only.
std::optional<Replay> parseReplay(std::string_view text, const std::string& name, std::string& error) {
  const std::string file = "the replay \"" + name + "\"";
  const size_t firstBreak = text.find('\n');
  const std::string_view first = withoutReturn(text.substr(0, firstBreak));
  const std::string magic = std::string(kReplayMagic) + " ";
  // The magic is compared with its trailing space, so a longer word that merely begins the same
  // way does not match. A first line shorter than the magic simply compares unequal.
  if (first.substr(0, magic.size()) != magic) {
    error = "\"" + name + "\" is not a recording of a run (its first line is not \"" + kReplayMagic + " " +
            std::to_string(kReplayFormatVersion) + "\"); record one with --record FILE";
    return std::nullopt;
  }
  const std::string_view version = first.substr(magic.size());
  if (version != std::to_string(kReplayFormatVersion)) {
    // A version made of digits is shown as it is; other text goes through quoted(), so that
    // control bytes from a foreign file do not reach the message.
    const bool number = !version.empty() && version.find_first_not_of("0123456789") == std::string_view::npos;
    error = file + " is of format version " + (number ? std::string(version) : quoted(version)) +
            "; this game plays version " + std::to_string(kReplayFormatVersion) + " (record it again with this game)";
    return std::nullopt;
  }

  Replay replay;
  Reader reader(replay, error);
  size_t at = firstBreak == std::string_view::npos ? text.size() : firstBreak + 1;
  // The first line has been dealt with above, and the count goes up before a line is read, so the
  // first line Reader sees is number 2.
  int lineNumber = 1;
  while (at < text.size() && !reader.ended()) {
    const size_t stop = text.find('\n', at);
    // A last line without its line break was being written when the recording stopped.
    if (stop == std::string_view::npos) break;
    const std::string_view lineText = withoutReturn(text.substr(at, stop - at));
    ++lineNumber;
    at = stop + 1;
    Line line;
    std::string problem;
    // The order matters: Reader looks at the first word, so the empty line has to be caught before
    // it. Messages from splitLine() arrive in problem and those from Reader in error; the lines
    // below bring them together behind the file name and line number, as in "bug.replay:7: an
    // empty line".
    if (!splitLine(lineText, line, problem) || line.words.empty() || !reader.line(line)) {
      if (problem.empty() && line.words.empty()) problem = "an empty line";
      if (problem.empty()) problem = error;
      error = name + ":" + std::to_string(lineNumber) + ": " + problem;
      return std::nullopt;
    }
  }
  // An end line without its line break lands here too, since the loop leaves an unterminated last
  // line unread.
  if (!reader.ended()) {
    error = file + " is cut off after frame " + std::to_string(reader.frames()) +
            " (it ends before its end line: the recording was stopped before it finished); record it again";
    return std::nullopt;
  }
  // The loop stops at the end line, so leftover text shows up here; even one blank line is
  // refused.
  if (at < text.size()) {
    error = name + ":" + std::to_string(lineNumber + 1) + ": a line after the end line";
    return std::nullopt;
  }
  return replay;
}

// The error string must be empty on entry, because the steps below use it to tell whether an
// earlier one failed.
std::optional<Replay> loadReplay(const std::string& path, std::string& error) {
  // Non-blocking, so that a FIFO given by mistake is refused below instead of waiting for a writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    error = "cannot read the replay \"" + path + "\" (" + std::strerror(errno) + ")";
    return std::nullopt;
  }
  struct stat info {};
  std::string text;
  // The open descriptor is examined rather than the path, so the file that is checked is the file
  // that is read.
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    error = "\"" + path + "\" is not a regular file; give the path of a recording (--record FILE)";
  } else if (static_cast<uint64_t>(info.st_size) > kMaxReplayBytes) {
    error = "the replay \"" + path + "\" is " + std::to_string(info.st_size) + " bytes; a replay may hold at most " +
            std::to_string(kMaxReplayBytes) + " bytes (64 MB)";
  } else {
    // One byte more than allowed, so that a file that grows while it is read is refused too.
    text.resize(static_cast<size_t>(info.st_size) + 1);
    size_t got = 0;
    // A read may return fewer bytes than asked for, hence the loop. An interrupted read is tried
    // again, and 0 marks the end of the file.
    while (got < text.size()) {
      const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        error = "cannot read the replay \"" + path + "\" (" + std::strerror(errno) + ")";
        break;
      }
      if (n == 0) break;
      got += static_cast<size_t>(n);
    }
    // With a size of 100 the buffer holds 101 bytes, so filling the last one shows that the file
    // has grown.
    if (error.empty() && got > static_cast<size_t>(info.st_size)) {
      error = "the replay \"" + path + "\" grew while it was read; let its recording finish first";
    }
    // Drops the spare byte, and the unfilled rest if the file shrank, so the parser sees just what
    // was read.
    text.resize(got);
  }
  ::close(fd);
  if (!error.empty()) return std::nullopt;
  return parseReplay(text, path, error);
}

}  // namespace app
