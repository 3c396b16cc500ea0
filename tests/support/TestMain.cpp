// Test entry: initialises the framework (on the offscreen platform under ctest), then runs
// the tests.
#include <gtest/gtest.h>

#include "platform/Runtime.h"

int main(int argc, char** argv) {
  const platform::Runtime::Instance instance = platform::Runtime::Initialise(argc, argv, nullptr, nullptr);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
