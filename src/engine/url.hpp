#pragma once
// Opening a web address in the system browser. Only https:// addresses are opened; anything else is refused
// with one log line. The SDL backend (backends/sdl/sdl_url_opener) hands addresses to SDL_OpenURL, never to a
// shell; headless runs record them instead.

#include <string>
#include <string_view>
#include <vector>

#include "engine/service.hpp"

namespace engine {

class Log;

// What became of a request. The system's browser launcher reports no result of its own, so HandedOver says
// only that the address went to it, not that a page opened.
enum class UrlRequest { Refused, Failed, HandedOver };

// True for an https:// address with a host and no blanks or control characters; otherwise false with the
// reason in `reason`.
bool isOpenableUrl(std::string_view url, std::string& reason);

class UrlOpener : public Service {
 public:
  virtual UrlRequest open(std::string_view url) = 0;
};

// Headless: records each address it accepts and opens nothing.
class HeadlessUrlOpener final : public UrlOpener {
 public:
  explicit HeadlessUrlOpener(Log* log = nullptr) : m_log(log) {}
  UrlRequest open(std::string_view url) override;
  const std::vector<std::string>& opened() const { return m_opened; }

 private:
  Log* m_log;
  std::vector<std::string> m_opened;
};

// The refusal line both openers write: Refused to open "ftp://x": only https:// addresses are opened.
std::string refusedUrlLine(std::string_view url, const std::string& reason);

}  // namespace engine
