#pragma once
// A Java exception that crossed the bridge, carrying the Java class of the exception ("java.lang.NoSuchMethodError",
// "java.lang.ClassNotFoundException", ...) and its message. Calls into the Java side throw it where a device would.
#include <stdexcept>
#include <string>

namespace Platform::Sdk {

class JavaException : public std::runtime_error {
 public:
  JavaException(std::string javaClass, const std::string& message)
      : std::runtime_error(javaClass + ": " + message), javaClass_(std::move(javaClass)) {}
  const std::string& javaClass() const { return javaClass_; }

 private:
  std::string javaClass_;
};

}  // namespace Platform::Sdk
