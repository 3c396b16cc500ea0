#include "tests/support/Deadlines.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMetaObject>
#include <cstdio>
#include <cstdlib>

namespace testsupport {

LoopDeadline::LoopDeadline(std::string waitedFor, std::chrono::milliseconds limit)
    : waitedFor_(std::move(waitedFor)), limit_(limit) {
  watcher_ = std::thread([this] {
    std::unique_lock<std::mutex> lock(mutex_);
    if (ended_.wait_for(lock, limit_, [this] { return done_; })) return;
    passed_ = true;
    // Posted to the application's own thread: every loop there ends, nested ones too, and a
    // loop started after this returns at once.
    if (QCoreApplication* application = QCoreApplication::instance()) {
      QMetaObject::invokeMethod(application, [] { QCoreApplication::exit(kEndedByDeadline); }, Qt::QueuedConnection);
    }
  });
}

LoopDeadline::~LoopDeadline() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    done_ = true;
  }
  ended_.notify_all();
  watcher_.join();
  if (passed_) ADD_FAILURE() << "Waited " << limit_.count() << " ms for " << waitedFor_ << "; the event loop was ended.";
}

namespace {

// The test under way and since when, watched from a thread of its own. It lasts for the
// process: the thread may still wait on it while the process ends.
struct RunningTest {
  std::chrono::seconds limit{0};
  std::mutex mutex;
  std::condition_variable changed;
  std::string name;  // empty between tests
  std::chrono::steady_clock::time_point started;
  unsigned long generation = 0;

  void Set(std::string now) {
    std::lock_guard<std::mutex> lock(mutex);
    name = std::move(now);
    started = std::chrono::steady_clock::now();
    ++generation;
    changed.notify_all();
  }

  [[noreturn]] void Watch() {
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
      const unsigned long seen = generation;
      if (name.empty()) {
        changed.wait(lock, [&] { return generation != seen; });
        continue;
      }
      if (changed.wait_until(lock, started + limit, [&] { return generation != seen; })) continue;
      std::fprintf(stderr, "\n%s has run for %lld s without ending: the test program is stopped.\n", name.c_str(),
                   static_cast<long long>(limit.count()));
      std::fflush(stderr);
      std::_Exit(1);
    }
  }
};

class TestWatch : public ::testing::EmptyTestEventListener {
 public:
  explicit TestWatch(RunningTest& running) : running_(running) {}
  void OnTestStart(const ::testing::TestInfo& test) override {
    running_.Set(std::string(test.test_suite_name()) + "." + test.name());
  }
  void OnTestEnd(const ::testing::TestInfo&) override { running_.Set(std::string()); }

 private:
  RunningTest& running_;
};

}  // namespace

void StopAnyTestThatRunsLongerThan(std::chrono::seconds limit) {
  static RunningTest* running = new RunningTest;
  running->limit = limit;
  std::thread([] { running->Watch(); }).detach();
  ::testing::UnitTest::GetInstance()->listeners().Append(new TestWatch(*running));
}

}  // namespace testsupport
