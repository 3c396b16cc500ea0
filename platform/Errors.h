#pragma once
// Run-time error kinds of the framework layer. Every error the layer raises derives from
// RunTimeError and carries a message.

#include <memory>
#include <stdexcept>
#include <string>

namespace platform {

class RunTimeError : public std::runtime_error {
 public:
  explicit RunTimeError(const std::string& message) : std::runtime_error(message) {}
  std::string Message() const { return what(); }
  // The kind's name, as shown by the unhandled-exception handler.
  virtual const char* KindName() const { return "RunTimeError"; }
};

class NilObjectError : public RunTimeError {
 public:
  explicit NilObjectError(const std::string& message = "An object was nothing where one is needed.")
      : RunTimeError(message) {}
  const char* KindName() const override { return "NilObjectError"; }
};

class CastError : public RunTimeError {
 public:
  explicit CastError(const std::string& message) : RunTimeError(message) {}
  const char* KindName() const override { return "CastError"; }
};

class ThreadAccessError : public RunTimeError {
 public:
  explicit ThreadAccessError(const std::string& message = "A user-interface object was used off the user-interface thread.")
      : RunTimeError(message) {}
  const char* KindName() const override { return "ThreadAccessError"; }
};

class FileError : public RunTimeError {
 public:
  explicit FileError(const std::string& message) : RunTimeError(message) {}
  const char* KindName() const override { return "FileError"; }
};

// Dereferences a shared reference, raising the nil-object error when it holds nothing.
template <class T>
T& Deref(const std::shared_ptr<T>& object) {
  if (!object) throw NilObjectError();
  return *object;
}

// Raises ThreadAccessError unless called on the user-interface thread (the thread of
// the application instance; before there is one, nothing is checked).
void RequireUiThread();

}  // namespace platform
