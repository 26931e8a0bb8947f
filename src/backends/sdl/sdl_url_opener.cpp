/*
 * Checks a URL, hands it to SDL and logs one line whichever of the three results comes back.
 */
#include "backends/sdl/sdl_url_opener.hpp"

#include <SDL.h>

#include <string>

#include "engine/log.hpp"

namespace engine {

UrlRequest SdlUrlOpener::open(std::string_view url) {
  std::string reason;
  if (!isOpenableUrl(url, reason)) {
    m_log.write(refusedUrlLine(url, reason));
    return UrlRequest::Refused;
  }
  // SDL needs a terminating null, which a string_view does not promise.
  const std::string address(url);
  if (SDL_OpenURL(address.c_str()) != 0) {
    m_log.write("Could not open " + address + ": " + SDL_GetError());
    return UrlRequest::Failed;
  }
  m_log.write("Asked the system browser to open " + address);
  return UrlRequest::HandedOver;
}

}  // namespace engine
