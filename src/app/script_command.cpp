/*
 * Spells and evaluates the comparison operators of the script, and names a command by looking up
 * its arguments in the table of verbs.
 */
#include "app/script_command.hpp"

#include <cmath>

#include "app/script_verbs.hpp"

namespace app {

std::string_view opText(CompareOp op) {
  switch (op) {
    case CompareOp::Equal:
      return "==";
    case CompareOp::NotEqual:
      return "!=";
    case CompareOp::Less:
      return "<";
    case CompareOp::LessEqual:
      return "<=";
    case CompareOp::Greater:
      return ">";
    case CompareOp::GreaterEqual:
      return ">=";
  }
  return "?";
}

bool compare(double actual, CompareOp op, double expected) {
  // The slack applies to == and != alone: 0.30001 == 0.3 holds, the two being 0.00001 apart, yet
  // 0.30001 <= 0.3 does not.
  constexpr double kTolerance = 1e-4;
  switch (op) {
    case CompareOp::Equal:
      return std::abs(actual - expected) <= kTolerance;
    case CompareOp::NotEqual:
      return std::abs(actual - expected) > kTolerance;
    case CompareOp::Less:
      return actual < expected;
    case CompareOp::LessEqual:
      return actual <= expected;
    case CompareOp::Greater:
      return actual > expected;
    case CompareOp::GreaterEqual:
      return actual >= expected;
  }
  return false;
}

std::string_view ScriptCommand::verb() const { return verbOf(args).name; }

}  // namespace app
