// The calls into the page's script (web/page/page.js), each guarded so that a page without that part (a bare
// test page) simply has no such feature.

#include "backends/web/web_page.hpp"

#include <emscripten.h>

namespace {

// clang-format off
EM_JS(int, featherline_page_tilt, (float* out), {
  var t = Module.featherlineTilt;
  if (!t) return 0;
  HEAPF32[(out >> 2) + 0] = t.x;
  HEAPF32[(out >> 2) + 1] = t.y;
  HEAPF32[(out >> 2) + 2] = t.z;
  return 1;
});

EM_JS(void, featherline_page_persist, (), {
  if (Module.featherlinePersist) Module.featherlinePersist();
});

EM_JS(void, featherline_page_orientation, (int portrait), {
  if (Module.featherlineLayout) Module.featherlineLayout(portrait ? "portrait" : "landscape");
});

EM_JS(void, featherline_page_open, (const char* url), {
  if (Module.featherlineOpenLink) Module.featherlineOpenLink(UTF8ToString(url));
});

EM_JS(void, featherline_page_first_frame, (), {
  if (Module.featherlineFirstFrame) Module.featherlineFirstFrame();
});
// clang-format on

}  // namespace

namespace engine::web {

std::optional<Vec3> pageTilt() {
  float reading[3] = {0.0f, 0.0f, 0.0f};
  if (!featherline_page_tilt(reading)) return std::nullopt;
  return Vec3(reading[0], reading[1], reading[2]);
}

void requestPersist() { featherline_page_persist(); }

void showOrientation(Orientation orientation) { featherline_page_orientation(orientation == Orientation::Portrait); }

void openInNewTab(const std::string& url) { featherline_page_open(url.c_str()); }

void firstFrameShown() { featherline_page_first_frame(); }

}  // namespace engine::web
