// Only https addresses are opened; anything else is refused with one log line.

#include <gtest/gtest.h>

#include "backends/sdl/sdl_url_opener.hpp"
#include "engine/log.hpp"
#include "engine/url.hpp"

namespace {

// Runs the address check over a table of accepted and refused addresses, then sends addresses
// through two openers to see that a refusal is returned and logged with the same reason, and that
// only the accepted address is recorded as opened.
TEST(UrlOpening, OnlyHttpsAddressesWithAHostPass) {
  struct Case {
    const char* url;
    const char* refusal;  // null: accepted
  };
  // The scheme is matched without regard to case and only at the very start, so an https address
  // after other text is refused.
  const Case cases[] = {
      {"https://www.instagram.com/featherline", nullptr},
      {"HTTPS://example.org/a?b=c#d", nullptr},
      {"http://example.org/", "only https:// addresses are opened"},
      {"file:///etc/passwd", "only https:// addresses are opened"},
      {"javascript:alert(1)", "only https:// addresses are opened"},
      {"--help https://example.org", "only https:// addresses are opened"},
      {"https://", "the address has no host"},
      {"https:///path", "the address has no host"},
      {"https://example.org/a b", "the address contains a blank or a control character"},
      {"https://example.org/\nrm", "the address contains a blank or a control character"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    std::string reason;
    EXPECT_EQ(engine::isOpenableUrl(c.url, reason), c.refusal == nullptr);
    if (c.refusal) {
      // The reason is compared only for refusals; nothing is expected of it when an address
      // passes.
      EXPECT_EQ(reason, c.refusal);
    }
  }
}

TEST(UrlOpening, RefusedAddressesAreLoggedAndNeverHandedOn) {
  engine::Log log;
  engine::HeadlessUrlOpener headless(&log);
  EXPECT_EQ(headless.open("ftp://example.org/file"), engine::UrlRequest::Refused);
  EXPECT_EQ(headless.open("https://www.patreon.com/featherline"), engine::UrlRequest::HandedOver);
  EXPECT_EQ(headless.opened(), std::vector<std::string>{"https://www.patreon.com/featherline"});
  EXPECT_EQ(log.lines().front(), "Refused to open \"ftp://example.org/file\": only https:// addresses are opened");

  // The SDL opener refuses before it reaches SDL (a test never starts a browser).
  engine::SdlUrlOpener sdl(log);
  // This address also contains a control character, but the scheme is what gets reported. The log
  // line shows the escape character as a question mark, so it does not reach a terminal raw.
  EXPECT_EQ(sdl.open("http://example.org/\x1b[2J"), engine::UrlRequest::Refused);
  EXPECT_EQ(log.lines().back(), "Refused to open \"http://example.org/?[2J\": only https:// addresses are opened");
}

}  // namespace
