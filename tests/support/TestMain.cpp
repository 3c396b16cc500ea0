// Test entry: initialises the framework (on the offscreen platform under ctest), then runs
// the tests, none of them for longer than a minute.
#include <gtest/gtest.h>

#include "platform/Runtime.h"
#include "tests/support/Deadlines.h"

int main(int argc, char** argv) {
  const platform::Runtime::Instance instance = platform::Runtime::Initialise(argc, argv, nullptr, nullptr);
  ::testing::InitGoogleTest(&argc, argv);
  testsupport::StopAnyTestThatRunsLongerThan(std::chrono::seconds(60));
  return RUN_ALL_TESTS();
}
