/*
 * Works in two passes: layoutText decodes the text, splits it into paragraphs and has
 * wrapParagraph collect measured lines, and only then places them, since alignment needs the
 * block's height and each line's width. The loop that places glyphs adds kerning and advances in
 * the same order as measure, so a line ends where its measured width says; change both together or
 * centred and right-aligned text drifts.
 */
#include "backends/gl/text_layout.hpp"

#include <algorithm>

namespace engine {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

struct Line {
  std::u32string text;
  float width = 0.0f;
};

float measure(TextMetrics& metrics, const std::u32string& text, float size, bool bold) {
  float width = 0.0f;
  char32_t previous = 0;
  for (char32_t ch : text) {
    // Kerning belongs to a pair, so the first character gets none: two advances of 10 with a
    // kerning of -1 give 19.
    if (previous) width += metrics.kerning(previous, ch, size, bold);
    width += metrics.advance(ch, size, bold);
    previous = ch;
  }
  return width;
}

// Greedy wrapping at blanks; the blanks at a break are dropped.
void wrapParagraph(TextMetrics& metrics, const std::u32string& paragraph, float size, bool bold, float wrapWidth,
                   std::vector<Line>& lines) {
  if (wrapWidth <= 0.0f) {
    lines.push_back({paragraph, measure(metrics, paragraph, size, bold)});
    return;
  }
  std::u32string current;
  size_t i = 0;
  while (i <= paragraph.size()) {
    size_t end = paragraph.find(U' ', i);
    if (end == std::u32string::npos) end = paragraph.size();
    const std::u32string word = paragraph.substr(i, end - i);
    const std::u32string candidate = current.empty() ? word : current + U' ' + word;
    // The whole candidate is measured so that kerning around the blank counts. With 10 per
    // character, no kerning and a wrapWidth of 50, "ab cd" fits at exactly 50, while adding " ef"
    // makes 80 and starts a new line. An empty `current` takes any word, however wide.
    if (!current.empty() && measure(metrics, candidate, size, bold) > wrapWidth) {
      lines.push_back({current, measure(metrics, current, size, bold)});
      current = word;
    } else {
      current = candidate;
    }
    i = end + 1;
  }
  // Reached for an empty paragraph too, so a blank line in the text keeps its height.
  lines.push_back({current, measure(metrics, current, size, bold)});
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const auto byte = static_cast<unsigned char>(text[i]);
    int length = 0;
    char32_t cp = 0;
    if (byte < 0x80) {
      length = 1;
      cp = byte;
    } else if ((byte & 0xE0) == 0xC0) {
      length = 2;
      cp = byte & 0x1F;
    } else if ((byte & 0xF0) == 0xE0) {
      length = 3;
      cp = byte & 0x0F;
    } else if ((byte & 0xF8) == 0xF0) {
      length = 4;
      cp = byte & 0x07;
    }
    // The length is still 0 for a stray continuation byte or a lead byte of 0xF8 and up; the
    // second test stops the loop below from reading past a sequence cut off by the end.
    bool valid = length > 0 && i + static_cast<size_t>(length) <= text.size();
    for (int k = 1; valid && k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
      if ((next & 0xC0) != 0x80) valid = false;
      cp = (cp << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are malformed too.
    static constexpr char32_t kMinimum[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (valid && (cp < kMinimum[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) valid = false;
    if (!valid) {
      out.push_back(kReplacement);
      // Skip one byte only, so that a good character after a broken lead survives: E2 41 gives
      // U+FFFD and then 'A'.
      ++i;
      continue;
    }
    out.push_back(cp);
    i += static_cast<size_t>(length);
  }
  return out;
}

// Expects code points such as decodeUtf8 returns and does not check them. Each byte after the lead
// carries six bits: U+00E9 becomes C3 A9.
std::string encodeUtf8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t cp : text) {
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  return out;
}

TextLayout layoutText(TextMetrics& metrics, std::string_view text, float size, bool bold, const Rect& rect,
                      TextAlign align, float wrapWidth) {
  TextLayout layout;
  if (size <= 0.0f) return layout;
  const std::u32string decoded = decodeUtf8(text);
  std::vector<Line> lines;
  size_t start = 0;
  for (;;) {
    const size_t end = decoded.find(U'\n', start);
    std::u32string paragraph = decoded.substr(start, end == std::u32string::npos ? std::u32string::npos : end - start);
    if (!paragraph.empty() && paragraph.back() == U'\r') paragraph.pop_back();
    wrapParagraph(metrics, paragraph, size, bold, wrapWidth, lines);
    if (end == std::u32string::npos) break;
    // After a final '\n' this equals the size, which substr accepts, so "a\n" gives two lines, the
    // second empty.
    start = end + 1;
  }

  layout.lines = static_cast<int>(lines.size());
  for (const Line& line : lines) layout.size.x = std::max(layout.size.x, line.width);
  layout.size.y = size * static_cast<float>(lines.size());

  // Relies on TextAlign counting row by row from the upper left: 5 gives column 2 and row 1, right
  // and middle.
  const int column = static_cast<int>(align) % 3;  // left, centre, right
  const int row = static_cast<int>(align) / 3;     // upper, middle, lower
  float top = rect.y;
  if (row == 1) top = rect.y + (rect.height - layout.size.y) * 0.5f;
  if (row == 2) top = rect.y + rect.height - layout.size.y;
  const float ascent = metrics.ascent(size, bold);

  for (size_t l = 0; l < lines.size(); ++l) {
    const Line& line = lines[l];
    float x = rect.x;
    if (column == 1) x = rect.x + (rect.width - line.width) * 0.5f;
    if (column == 2) x = rect.x + rect.width - line.width;
    const float baseline = top + size * static_cast<float>(l) + ascent;
    layout.lineList.push_back({line.text, x, baseline, line.width});
    char32_t previous = 0;
    for (char32_t ch : line.text) {
      if (previous) x += metrics.kerning(previous, ch, size, bold);
      if (ch != U' ' && ch != U'\t') layout.glyphs.push_back({ch, x, baseline});
      x += metrics.advance(ch, size, bold);
      previous = ch;
    }
  }
  return layout;
}

}  // namespace engine
