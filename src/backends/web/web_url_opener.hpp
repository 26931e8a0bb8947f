#pragma once
// URL opening in a browser: the page opens the address in a new tab (without access to this one) when the tap that
// asked for it ends. Only https:// addresses pass (engine/url.hpp), as on a desktop.

#include "engine/url.hpp"

namespace engine {

class WebUrlOpener final : public UrlOpener {
 public:
  explicit WebUrlOpener(Log& log) : m_log(log) {}
  UrlRequest open(std::string_view url) override;

 private:
  Log& m_log;
};

}  // namespace engine
