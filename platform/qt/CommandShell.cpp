// Command lines run by /bin/sh in a QProcess. The shell gets the command as the one
// argument of -c, standard input from the null device, and standard output and standard
// error on one channel.

#include "platform/CommandShell.h"

#include <signal.h>
#include <unistd.h>

#include <QProcess>
#include <QStringDecoder>
#include <QTimer>
#include <array>
#include <climits>
#include <memory>
#include <vector>

#include "platform/Errors.h"
#include "platform/Runtime.h"
#include "platform/Seams.h"

namespace platform {
namespace {

const char* const kDefaultShellProgram = "/bin/sh";

std::string& ShellProgram() {
  static std::string program = kDefaultShellProgram;
  return program;
}

seams::CommandInterceptor& TheInterceptor() {
  static seams::CommandInterceptor interceptor;
  return interceptor;
}

// The words the shell is started with, made before the fork: the child may only use them.
class ShellWords {
 public:
  ShellWords(std::string program, std::string command) : program_(std::move(program)), command_(std::move(command)) {
    words_ = {program_.data(), option_.data(), command_.data(), nullptr};
  }
  ShellWords(const ShellWords&) = delete;
  ShellWords& operator=(const ShellWords&) = delete;
  const char* Program() const { return program_.c_str(); }
  char* const* Words() const { return words_.data(); }

 private:
  std::string program_, option_ = "-c", command_;
  std::array<char*, 4> words_{};
};

// The shell leads a process group of its own, so that a kill reaches the commands it
// started as well (dash forks even for the last command of -c). The child starts the shell
// itself: QProcess would hand it the command re-encoded as UTF-8, which replaces the bytes
// of a file name that is not valid UTF-8. Should that start fail, QProcess's own start
// reports the failure. Every descriptor above standard error is marked close-on-exec first
// (not closed: QProcess's report of a failed start travels through one of them), so that
// descriptors this program holds without that mark never reach the shell and ffmpeg.
void Configure(QProcess& process, const std::string& command) {
  auto words = std::make_shared<const ShellWords>(ShellProgram(), command);
  process.setProgram(QString::fromStdString(ShellProgram()));
  process.setArguments({QStringLiteral("-c"), QString::fromStdString(command)});
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.setStandardInputFile(QProcess::nullDevice());
  process.setChildProcessModifier([words] {
    setpgid(0, 0);
    close_range(3, ~0U, CLOSE_RANGE_CLOEXEC);
    execv(words->Program(), words->Words());
  });
}

void KillCommand(QProcess& process) {
  const qint64 pid = process.processId();
  if (pid > 0) ::kill(-static_cast<pid_t>(pid), SIGKILL);
  process.kill();
}

int64_t ExitCodeOf(const QProcess& process) {
  return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : CommandShell::kNotRun;
}

// Never destroyed: what it holds stays reachable until the process has ended.
std::vector<QProcess*>& RunsLeftToFinish() {
  static auto* runs = new std::vector<QProcess*>;
  return *runs;
}

int WaitLimit(int64_t timeOut) { return timeOut > 0 ? static_cast<int>(std::min<int64_t>(timeOut, INT_MAX)) : -1; }

}  // namespace

struct CommandShell::Impl {
  explicit Impl(CommandShell& shell) : owner(shell) {}

  CommandShell& owner;
  int64_t mode = kSynchronous;
  int64_t timeOut = -1;
  int64_t exitCode = kNotRun;
  bool running = false;
  std::string output;  // decoded and not read yet
  QStringDecoder decoder{QStringDecoder::Utf8};
  QProcess* process = nullptr;  // the asynchronous run's process
  Handler dataAvailable, completed;

  // Decodes what the process holds; false when that adds no text (a character may still be
  // incomplete).
  bool TakeOutput(QProcess& from) {
    const QString text = decoder.decode(from.readAll());
    output += text.toStdString();
    return !text.isEmpty();
  }

  void Raise(const Handler& handler) {
    Handler call = handler;  // the handler may replace itself
    if (!call) return;
    CommandShellPtr self = owner.shared_from_this();
    Runtime::InvokeHandler([&] { call(self); });
  }

  void RunSynchronously(const std::string& command) {
    QProcess child;
    Configure(child, command);
    child.start();
    if (!child.waitForStarted(-1))
      throw RunTimeError("The shell " + ShellProgram() + " could not be started: " + child.errorString().toStdString());
    if (!child.waitForFinished(WaitLimit(timeOut))) {
      KillCommand(child);
      child.waitForFinished(-1);
    }
    TakeOutput(child);
    exitCode = ExitCodeOf(child);
  }

  void StartAsynchronously(const std::string& command) {
    process = new QProcess;
    Configure(*process, command);
    running = true;
    std::weak_ptr<CommandShell> weak = owner.weak_from_this();
    QProcess* child = process;
    QObject::connect(child, &QProcess::readyReadStandardOutput, child, [weak] {
      if (CommandShellPtr shell = weak.lock()) shell->impl_->DeliverOutput();
    });
    QObject::connect(child, &QProcess::finished, child, [weak, child] {
      if (CommandShellPtr shell = weak.lock()) shell->impl_->Finish(ExitCodeOf(*child));
    });
    // A shell that fails to start never emits finished.
    QObject::connect(child, &QProcess::errorOccurred, child, [weak, child](QProcess::ProcessError error) {
      if (error != QProcess::FailedToStart) return;
      QTimer::singleShot(0, child, [weak] {
        if (CommandShellPtr shell = weak.lock()) shell->impl_->Finish(kNotRun);
      });
    });
    if (timeOut > 0) QTimer::singleShot(WaitLimit(timeOut), child, [child] { KillCommand(*child); });
    child->start();
  }

  // Completes a command that did not run, from the event loop as a real one would.
  void CompleteLater(int64_t code) {
    running = true;
    std::weak_ptr<CommandShell> weak = owner.weak_from_this();
    QTimer::singleShot(0, [weak, code] {
      if (CommandShellPtr shell = weak.lock()) shell->impl_->Finish(code);
    });
  }

  void DeliverOutput() {
    if (process && TakeOutput(*process)) Raise(dataAvailable);
  }

  // All output is handed out before Completed is raised.
  void Finish(int64_t code) {
    if (!running) return;
    if (process) {
      DeliverOutput();
      ReleaseProcess();
    }
    running = false;
    exitCode = code;
    Raise(completed);
  }

  // The process may be in the middle of emitting a signal: it is deleted from the event loop.
  void ReleaseProcess() {
    process->disconnect();
    process->deleteLater();
    process = nullptr;
  }
};

CommandShellPtr CommandShell::Create() { return CommandShellPtr(new CommandShell()); }

CommandShell::CommandShell() : impl_(std::make_unique<Impl>(*this)) {}

// A command still running when its shell is dropped is left to finish on its own: its
// process object is kept (destroying it would kill /bin/sh), its output is drained so the
// command never blocks on a full pipe, and it deletes itself when the command ends. Until
// then it stands in the list of runs left to finish, which lasts for the process, so that a
// run still going when the process ends is held, not lost.
CommandShell::~CommandShell() {
  QProcess* orphan = impl_->process;
  if (!orphan) return;
  orphan->disconnect();
  RunsLeftToFinish().push_back(orphan);
  QObject::connect(orphan, &QObject::destroyed, [orphan] { std::erase(RunsLeftToFinish(), orphan); });
  QObject::connect(orphan, &QProcess::readyReadStandardOutput, orphan, [orphan] { orphan->readAll(); });
  QObject::connect(orphan, &QProcess::finished, orphan, &QObject::deleteLater);
  if (orphan->state() == QProcess::NotRunning) orphan->deleteLater();
}

void CommandShell::SetExecuteMode(int64_t mode) {
  if (mode != kSynchronous && mode != kAsynchronous)
    throw RunTimeError("The execute mode must be 0 (synchronous) or 1 (asynchronous).");
  impl_->mode = mode;
}

int64_t CommandShell::ExecuteMode() const { return impl_->mode; }
void CommandShell::SetTimeOut(int64_t milliseconds) { impl_->timeOut = milliseconds; }
int64_t CommandShell::TimeOut() const { return impl_->timeOut; }

void CommandShell::Execute(const std::string& command) {
  if (impl_->running) throw RunTimeError("The shell is still running a command.");
  const bool asynchronous = impl_->mode == kAsynchronous;
  if (asynchronous) RequireUiThread();  // the events come from this thread's event loop
  impl_->output.clear();
  impl_->exitCode = kNotRun;
  impl_->decoder = QStringDecoder(QStringDecoder::Utf8);

  const seams::CommandInterceptor interceptor = TheInterceptor();
  if (std::optional<int64_t> code = interceptor ? interceptor(command) : std::nullopt) {
    if (asynchronous)
      impl_->CompleteLater(*code);
    else
      impl_->exitCode = *code;
    return;
  }
  if (asynchronous)
    impl_->StartAsynchronously(command);
  else
    impl_->RunSynchronously(command);
}

bool CommandShell::IsRunning() const { return impl_->running; }
int64_t CommandShell::ExitCode() const { return impl_->exitCode; }

std::string CommandShell::ReadAll() {
  std::string text;
  text.swap(impl_->output);
  return text;
}

void CommandShell::SetDataAvailableHandler(Handler handler) { impl_->dataAvailable = std::move(handler); }
void CommandShell::SetCompletedHandler(Handler handler) { impl_->completed = std::move(handler); }

namespace seams {
void InterceptCommands(CommandInterceptor interceptor) { TheInterceptor() = std::move(interceptor); }
void SetShellProgram(const std::string& program) { ShellProgram() = program.empty() ? kDefaultShellProgram : program; }
}  // namespace seams

}  // namespace platform
