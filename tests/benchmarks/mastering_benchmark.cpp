// Benchmark: the real window against the same command in the shell, on a generated song.
//
// The window runs as the application runs: its own start-up and event loop, shown on a real
// X server, "Master Song" clicked, and the real message box, which a click on OK closes as
// soon as it shows. A round times the window from the click to the box, and the logged
// command run through /bin/sh with its output read through a pipe, as the window reads it;
// the two alternate which goes first. The first round only settles the file cache.
//
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/tests/mastering_benchmark [rounds [minutes]]

#include <sys/resource.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Startup.h"
#include "platform/Seams.h"
#include "platform/DebugLog.h"
#include "platform/Runtime.h"
#include "tests/support/Ui.h"
#include "tests/support/TestSupport.h"
#include "ui/main_window/winMain.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// What the program itself spends: processor time and the times its threads were woken up.
struct Usage {
  Clock::time_point at = Clock::now();
  double cpuSeconds = 0;
  long switches = 0;

  static Usage Now() {
    Usage usage;
    rusage own{};
    getrusage(RUSAGE_SELF, &own);
    usage.cpuSeconds = static_cast<double>(own.ru_utime.tv_sec + own.ru_stime.tv_sec) +
                       static_cast<double>(own.ru_utime.tv_usec + own.ru_stime.tv_usec) / 1e6;
    for (const auto& task : fs::directory_iterator("/proc/self/task")) {
      std::ifstream status(task.path() / "status");
      for (std::string line; std::getline(status, line);) {
        if (line.rfind("voluntary_ctxt_switches:", 0) == 0 || line.rfind("nonvoluntary_ctxt_switches:", 0) == 0)
          usage.switches += std::stol(line.substr(line.find(':') + 1));
      }
    }
    return usage;
  }
};

struct Spent {
  double seconds, cpuShare, wakeupsPerSecond;
};

Spent Between(const Usage& from, const Usage& to) {
  const double seconds = std::chrono::duration<double>(to.at - from.at).count();
  return {seconds, (to.cpuSeconds - from.cpuSeconds) / seconds, static_cast<double>(to.switches - from.switches) / seconds};
}

// The command through /bin/sh, everything it writes read through a pipe.
double TimeInShell(const std::string& command) {
  const auto start = Clock::now();
  std::FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) std::exit(2);
  std::string output;
  char buffer[4096];
  for (size_t count; (count = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, count);
  if (pclose(pipe) != 0) {
    std::fprintf(stderr, "the command failed:\n%s\n", output.c_str());
    std::exit(2);
  }
  return std::chrono::duration<double>(Clock::now() - start).count();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Drives the rounds from the application's own event loop.
class Bench : public QObject {
 public:
  explicit Bench(int rounds) : rounds_(rounds) { qApp->installEventFilter(this); }
  // The command line each run logs, which the shell side runs.
  void SetCommand(const std::string& command) { command_ = command; }

  // The window at rest first, once it has settled after opening; then the rounds.
  void Start() {
    window_ = winMain();
    QTimer::singleShot(2000, this, [this] {
      const Usage before = Usage::Now();
      QTimer::singleShot(3000, this, [this, before] {
        idle_ = Between(before, Usage::Now());
        NextRound();
      });
    });
  }

 protected:
  // The result box: the moment the window's run ends for the user. It is closed as a user
  // would, once it is on screen.
  bool eventFilter(QObject* object, QEvent* event) override {
    auto* box = qobject_cast<QMessageBox*>(object);
    if (box && event->type() == QEvent::Show && running_) {
      running_ = false;
      windowRun_ = Between(clicked_, Usage::Now());
      message_ = box->text().toStdString();
      QTimer::singleShot(0, box, [box] { box->button(QMessageBox::Ok)->click(); });
      WhenIdle([this] { FinishWindowSide(); });
    }
    return false;
  }

 private:
  void NextRound() {
    if (round_ > rounds_) {
      Report();
      platform::Runtime::Quit(0);
      return;
    }
    shellFirst_ = round_ % 2 == 1;
    shell_ = shellFirst_ && !command_.empty() ? TimeInShell(command_) : 0;
    clicked_ = Usage::Now();
    running_ = true;
    ui::Click(window_->btnMasterSong());
  }

  void FinishWindowSide() {
    if (message_ != "Mastered file saved successfully.") {
      std::fprintf(stderr, "the window reported: %s\n", message_.c_str());
      platform::Runtime::Quit(2);
      return;
    }
    if (!shellFirst_) shell_ = TimeInShell(command_);
    if (round_ > 0) {
      ratios_.push_back(windowRun_.seconds / shell_);
      windowSeconds_.push_back(windowRun_.seconds);
      shellSeconds_.push_back(shell_);
      cpuShares_.push_back(windowRun_.cpuShare);
      wakeups_.push_back(windowRun_.wakeupsPerSecond);
      std::printf("round %2d (%s first): window %.3f s, shell %.3f s, ratio %.3f, program %.2f %% of a core, %.1f wake-ups/s\n",
                  round_, shellFirst_ ? "shell " : "window", windowRun_.seconds, shell_, ratios_.back(),
                  100 * windowRun_.cpuShare, windowRun_.wakeupsPerSecond);
      std::fflush(stdout);
    }
    ++round_;
    QTimer::singleShot(0, this, [this] { NextRound(); });
  }

  // Once the box is closed and the window is idle again.
  void WhenIdle(std::function<void()> next) {
    auto* poll = new QTimer(this);
    QObject::connect(poll, &QTimer::timeout, this, [this, poll, next] {
      if (!window_->btnMasterSong().Enabled()) return;
      poll->deleteLater();
      next();
    });
    poll->start(20);
  }

  void Report() const {
    const auto [least, most] = std::minmax_element(ratios_.begin(), ratios_.end());
    std::printf("\n%d rounds: ratio window/shell median %.3f [%.3f..%.3f]; window %.2f s, shell %.2f s (medians)\n",
                rounds_, Median(ratios_), *least, *most, Median(windowSeconds_), Median(shellSeconds_));
    std::printf("the program during a run: %.2f %% of a core, %.1f wake-ups/s (medians); at rest: %.2f %%, %.1f wake-ups/s\n",
                100 * Median(cpuShares_), Median(wakeups_), 100 * idle_.cpuShare, idle_.wakeupsPerSecond);
  }

  int rounds_;
  int round_ = 0;
  std::shared_ptr<class winMain> window_;
  bool shellFirst_ = false, running_ = false;
  Usage clicked_;
  Spent windowRun_{}, idle_{};
  double shell_ = 0;
  std::string command_, message_;
  std::vector<double> ratios_, windowSeconds_, shellSeconds_, cpuShares_, wakeups_;
};

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 11;
  const double minutes = argc > 2 ? std::atof(argv[2]) : 3.0;
  const platform::Runtime::Instance instance = platform::Runtime::Initialise(1, argv, nullptr, nullptr);

  testsupport::ScratchFolder scratch("benchmark");
  testsupport::InstallBundledFFmpeg(scratch.Path() / "resources");
  const fs::path song = scratch.Path() / "03 - Long Song.wav";
  testsupport::GenerateSong(song, 2.0, minutes * 60 - 4.0, 2.0);
  std::printf("song of %.1f minutes\n", minutes);

  Bench bench(rounds);
  platform::seams::SetDebugLogSink([&bench](const std::string& command) { bench.SetCommand(command); });
  ui::RunSoon([&] {
    winMain()->txtInputPath().SetText(song.string());
    winMain()->txtOutputPath().SetText((scratch.Path() / "Long Song_mastered.wav").string());
    bench.Start();
  });
  char* envp[] = {nullptr};
  return RunApplication(1, argv, envp);
}
