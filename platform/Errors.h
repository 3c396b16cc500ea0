#pragma once
// Run-time error kinds of the framework layer. Every error the layer raises derives from
// RuntimeException and carries a message.

#include <memory>
#include <stdexcept>
#include <string>

namespace platform {

class RuntimeException : public std::runtime_error {
 public:
  explicit RuntimeException(const std::string& message) : std::runtime_error(message) {}
  std::string Message() const { return what(); }
  // The kind's name, as shown by the unhandled-exception handler.
  virtual const char* KindName() const { return "RuntimeException"; }
};

class NilObjectException : public RuntimeException {
 public:
  explicit NilObjectException(const std::string& message = "An object was nothing where one is needed.")
      : RuntimeException(message) {}
  const char* KindName() const override { return "NilObjectException"; }
};

class IllegalCastException : public RuntimeException {
 public:
  explicit IllegalCastException(const std::string& message) : RuntimeException(message) {}
  const char* KindName() const override { return "IllegalCastException"; }
};

class ThreadAccessException : public RuntimeException {
 public:
  explicit ThreadAccessException(const std::string& message = "A user-interface object was used off the user-interface thread.")
      : RuntimeException(message) {}
  const char* KindName() const override { return "ThreadAccessException"; }
};

class IOException : public RuntimeException {
 public:
  explicit IOException(const std::string& message) : RuntimeException(message) {}
  const char* KindName() const override { return "IOException"; }
};

// Dereferences a shared reference, raising the nil-object error when it holds nothing.
template <class T>
T& Deref(const std::shared_ptr<T>& object) {
  if (!object) throw NilObjectException();
  return *object;
}

// Raises ThreadAccessException unless called on the user-interface thread (the thread of
// the application instance; before there is one, nothing is checked).
void RequireUiThread();

}  // namespace platform
