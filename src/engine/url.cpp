/*
 * Decides whether an address may be opened and words the refusal. The opener asks isOpenableUrl
 * first, and the reason it fills goes on to refusedUrlLine; an accepted address is recorded and
 * reported as handed over. A null log drops the lines but changes no result.
 */
#include "engine/url.hpp"

#include <cctype>

#include "engine/log.hpp"

namespace engine {

namespace {
constexpr std::string_view kScheme = "https://";
}

bool isOpenableUrl(std::string_view url, std::string& reason) {
  bool schemeOk = url.size() >= kScheme.size();
  // The length test comes first so that url[i] stays in range; the cast keeps tolower defined for
  // bytes above 127.
  for (size_t i = 0; schemeOk && i < kScheme.size(); ++i) {
    schemeOk = std::tolower(static_cast<unsigned char>(url[i])) == kScheme[i];
  }
  if (!schemeOk) {
    reason = "only https:// addresses are opened";
    return false;
  }
  for (const char c : url) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte == 0x7f) {
      reason = "the address contains a blank or a control character";
      return false;
    }
  }
  const std::string_view rest = url.substr(kScheme.size());
  const size_t hostEnd = rest.find_first_of("/?#");
  // Without a delimiter hostEnd is npos and the whole rest counts as host; a rest of "/a" gives 0
  // and an empty host.
  if (rest.substr(0, hostEnd).empty()) {
    reason = "the address has no host";
    return false;
  }
  return true;
}

std::string refusedUrlLine(std::string_view url, const std::string& reason) {
  std::string shown;
  for (const char c : url) {
    const auto byte = static_cast<unsigned char>(c);
    shown += (byte < 0x20 || byte == 0x7f) ? '?' : c;  // keep the log line one line
  }
  return "Refused to open \"" + shown + "\": " + reason;
}

UrlRequest HeadlessUrlOpener::open(std::string_view url) {
  std::string reason;
  if (!isOpenableUrl(url, reason)) {
    if (m_log) m_log->write(refusedUrlLine(url, reason));
    return UrlRequest::Refused;
  }
  m_opened.emplace_back(url);
  if (m_log) m_log->write("Headless run: would open " + std::string(url));
  return UrlRequest::HandedOver;
}

}  // namespace engine
