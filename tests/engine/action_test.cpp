// Actions: binding a component's operation with some of its arguments, dropping calls once the component is
// gone, and lists that run their actions in order whatever one of them does.

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/action.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "support/recorder.hpp"

namespace {

using testing_support::Journal;

class Counter : public engine::Component {
 public:
  Journal* journal = nullptr;
  void pay(int amount, const std::string& currency) { journal->add(std::to_string(amount) + " " + currency); }
};

// An operation declared on a base class binds on the derived component.
class Till : public Counter {};

TEST(Actions, BoundArgumentsComeFirstAndTheOthersComeWithEachCall) {
  Journal journal;
  engine::Engine engine;
  Till& till = engine.createObject("Till").addComponent<Till>();
  till.journal = &journal;

  auto none = engine::bindAction(till, &Till::pay);
  auto amount = engine::bindAction(till, &Till::pay, 10);
  auto both = engine::bindAction(till, &Till::pay, 1, std::string("money"));
  static_assert(std::is_same_v<decltype(none), std::function<void(int, const std::string&)>>);
  static_assert(std::is_same_v<decltype(amount), std::function<void(const std::string&)>>);
  static_assert(std::is_same_v<decltype(both), engine::Action>);
  none(5, "coins");
  amount("coins");
  both();
  both();  // bound arguments are copies: each call gets them unchanged
  EXPECT_EQ(journal.all(), "5 coins 10 coins 1 money 1 money");
}

TEST(Actions, AnActionOfAComponentThatIsGoneDoesNothing) {
  Journal journal;
  engine::Engine engine;
  engine::GameObject& object = engine.createObject("Till");
  Counter& counter = object.addComponent<Counter>();
  counter.journal = &journal;
  engine::ActionList<const std::string&> paid;
  paid.add(engine::bindAction(counter, &Counter::pay, 10));

  engine.destroy(&object);  // marked, still readable until the frame ends
  paid.invoke(&engine.log(), "pay", "coins");
  engine.runFrame(1.0 / 60);  // freed: the handle reads null
  paid.invoke(&engine.log(), "pay", "coins");
  EXPECT_EQ(journal.all(), "");
}

TEST(Actions, AListRunsEveryActionInOrderAndReportsTheOnesThatThrow) {
  engine::Log log;
  Journal journal;
  engine::ActionList<int> list;
  list.add([&](int n) { journal.add("a" + std::to_string(n)); });
  list.add([](int) { throw std::runtime_error("out of coins"); });
  list.add([&](int n) {
    journal.add("b" + std::to_string(n));
    list.add([&](int m) { journal.add("late" + std::to_string(m)); });  // runs from the next call on
  });
  list.add([](int) { throw 7; });
  list.add(nullptr);  // nothing to call: not added
  EXPECT_EQ(list.size(), 4u);

  list.invoke(&log, "The value action", 1);
  EXPECT_EQ(journal.all(), "a1 b1");
  EXPECT_TRUE(log.contains("The value action failed (out of coins)"));
  EXPECT_TRUE(log.contains("The value action failed (unknown error)"));
  list.invoke(nullptr, "without a log", 2);  // failures then go nowhere, and nothing escapes
  EXPECT_EQ(journal.all(), "a1 b1 a2 b2 late2");
}

}  // namespace
