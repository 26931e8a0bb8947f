#pragma once
// URL opening through SDL_OpenURL, which starts the desktop's browser launcher (xdg-open on Linux) directly,
// without a shell. Only https:// addresses pass (engine/url.hpp); anything else is refused with a log line.
// SDL_OpenURL returns 0 even when the launcher then fails, so a request is reported as handed over, never as
// opened. Depends on SDL2 (no subsystem needs to be initialised).

#include "engine/url.hpp"

namespace engine {

class SdlUrlOpener final : public UrlOpener {
 public:
  explicit SdlUrlOpener(Log& log) : m_log(log) {}
  UrlRequest open(std::string_view url) override;

 private:
  Log& m_log;
};

}  // namespace engine
