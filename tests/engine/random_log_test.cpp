// Seeded randomness and the debug log.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "engine/log.hpp"
#include "engine/random.hpp"
#include "support/temp_dir.hpp"

namespace {

TEST(Random, DrawsStayInTheHalfOpenRangeAndRepeatForASeed) {
  engine::Random a(42), b(42), c(43);
  std::map<int, int> seen;
  bool differs = false;
  for (int i = 0; i < 13000; ++i) {
    const int x = a.range(1, 14);
    ASSERT_EQ(x, b.range(1, 14));
    // A single pair of draws may agree by chance, so the test asks only that the two seeds differ
    // somewhere in the run.
    differs |= x != c.range(1, 14);
    ASSERT_GE(x, 1);
    ASSERT_LT(x, 14);
    ++seen[x];
  }
  EXPECT_TRUE(differs);
  // The range 1 to 14 holds 13 values, and 13000 draws give each about 1000. All of them must turn
  // up, including 1 and 13 at the ends.
  EXPECT_EQ(seen.size(), 13u);
  EXPECT_NEAR(seen[4], 1000, 150);  // one in 13
  EXPECT_EQ(a.range(5, 5), 5);     // an empty range gives its minimum
  EXPECT_EQ(a.range(7, 2), 7);
  for (int i = 0; i < 1000; ++i) {
    const int x = a.range(-40, 40);
    ASSERT_TRUE(x >= -40 && x < 40);
  }
  // This generator has made thousands of draws by now, so matching a fresh one shows that
  // reseeding restarts the sequence from its beginning.
  a.reseed(42);
  engine::Random fresh(42);
  EXPECT_EQ(a.range(0, 1 << 30), fresh.range(0, 1 << 30));
}

// A float has to be formatted as a float: widened to double first, 7.98f would print as
// 7.980000019073486.
TEST(Log, NumbersUseTheShortestRoundTripForm) {
  struct Case {
    std::string text, expected;
  };
  const Case cases[] = {
      {engine::formatNumber(0.1), "0.1"},      {engine::formatNumber(5.0), "5"},
      {engine::formatNumber(7.98f), "7.98"},   {engine::formatNumber(-2.5f), "-2.5"},
      {engine::formatNumber(1.0 / 3), "0.3333333333333333"}, {engine::formatNumber(8), "8"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.text, c.expected);
}

TEST(Log, LinesGoToMemoryAndTheFileExactlyAsGiven) {
  testing_support::TempDir dir;
  {
    engine::Log log;
    log.setMemoryLimit(2);
    ASSERT_TRUE(log.openFile(dir.file("log.txt")));
    log.write("Timer is reading:7.5");
    log.write("  spaced  ");
    log.write("third");
    log.flush();
    EXPECT_EQ(log.lines().size(), 2u);  // the oldest line left memory, not the file
    // Indices count from the first line ever written, not from the start of what memory holds.
    // After one line is dropped, the oldest one kept is number 1.
    EXPECT_EQ(log.firstIndex(), 1u);
    EXPECT_EQ(log.line(1), "  spaced  ");
  }
  std::ifstream in(dir.file("log.txt"));
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "Timer is reading:7.5\n  spaced  \nthird\n");
}

}  // namespace
