#pragma once
// The simulated crash reporter: non-fatal reports kept in order, and the uncaught-exceptions-as-fatal setting.
#include <string>
#include <vector>

namespace Platform::Sdk {

class CrashReporter {
 public:
  static void Reset();
  static void SetReportUncaughtExceptionsAsFatal(bool on);
  static bool reportUncaughtExceptionsAsFatal();
  static void LogException(const std::string& message);  // one non-fatal report
  static const std::vector<std::string>& reports();
};

}  // namespace Platform::Sdk
