/*
 * Refuses and logs an address that isOpenableUrl rejects and passes the others to the page, so
 * HandedOver means the page was asked, not that a tab opened.
 */
#include "backends/web/web_url_opener.hpp"

#include <string>

#include "backends/web/web_page.hpp"
#include "engine/log.hpp"

namespace engine {

UrlRequest WebUrlOpener::open(std::string_view url) {
  std::string reason;
  if (!isOpenableUrl(url, reason)) {
    m_log.write(refusedUrlLine(url, reason));
    return UrlRequest::Refused;
  }
  const std::string address(url);
  web::openInNewTab(address);
  m_log.write("Asked the page to open " + address + " in a new tab");
  return UrlRequest::HandedOver;
}

}  // namespace engine
