/*
 * Keeps the reports and the fatal flag in one static state, which the setters change and the
 * accessors read directly.
 */
#include "platform/sdk/analytics/CrashReporter.h"

namespace Platform::Sdk {

namespace {
struct ReporterState {
  bool fatal = false;
  std::vector<std::string> reports;
};
ReporterState& state() {
  static ReporterState s;
  return s;
}
}  // namespace

// Clears the flag along with the reports; a reference from reports() then sees an empty list.
void CrashReporter::Reset() { state() = ReporterState(); }
void CrashReporter::SetReportUncaughtExceptionsAsFatal(bool on) { state().fatal = on; }
bool CrashReporter::reportUncaughtExceptionsAsFatal() { return state().fatal; }
void CrashReporter::LogException(const std::string& message) { state().reports.push_back(message); }
const std::vector<std::string>& CrashReporter::reports() { return state().reports; }

}  // namespace Platform::Sdk
