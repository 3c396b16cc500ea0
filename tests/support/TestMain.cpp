// Test entry: initialises the framework (on the offscreen platform under ctest), then runs
// the tests, none of them for longer than a minute, and none seeing another's injection
// marker.
#include <gtest/gtest.h>

#include "platform/Runtime.h"
#include "tests/support/Deadlines.h"
#include "tests/support/TestSupport.h"

int main(int argc, char** argv) {
  const platform::Runtime::Instance instance = platform::Runtime::Initialise(argc, argv, nullptr, nullptr);
  ::testing::InitGoogleTest(&argc, argv);
  testsupport::StopAnyTestThatRunsLongerThan(std::chrono::seconds(60));
  testsupport::RemoveHostileMarkerAroundEachTest();
  return RUN_ALL_TESTS();
}
