// The script's numbers read the same through the browser build's stand-in as through from_chars.

#include "app/decimal_number.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// No results are written down here: parseDecimal sets what is expected, both for texts that are
// numbers and for texts that must be refused.
TEST(DecimalNumber, StandInAgreesWithFromChars) {
  const char* cases[] = {"0",    "7",   "-3",   "0.25", ".5",    "5.",  "-0.0",  "1e3",    "1E-3",  "2.5e+2",
                         "1e12", "inf", "-INF", "nan",  "",      "-",   "+1",    " 1",     "1 ",    "0x1p3",
                         "1e",   "1e+", "e5",   ".",    "1.2.3", "--1", "1e400", "1e-400", "12abc", "infinite"};
  for (const char* text : cases) {
    const auto expected = app::parseDecimal(text);
    const auto got = app::parseDecimalWithStrtod(text);
    ASSERT_EQ(expected.has_value(), got.has_value()) << '"' << text << '"';
    // Both results are empty here, as the assertion above has shown.
    if (!expected) continue;
    // NaN is unequal even to itself, so EXPECT_EQ would fail on two matching results.
    if (std::isnan(*expected)) {
      EXPECT_TRUE(std::isnan(*got)) << text;
    } else {
      EXPECT_EQ(*expected, *got) << text;
    }
  }
}

}  // namespace
