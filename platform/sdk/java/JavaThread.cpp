/*
 * Runs the work on a fresh thread and reports its exceptions only in the log, so the caller cannot
 * tell failure from success.
 */
#include "platform/sdk/java/JavaThread.h"

#include <exception>
#include <thread>

#include "platform/engine/Log.h"

namespace Platform::Sdk {

void RunOnJavaThread(const std::function<void()>& work) {
  std::thread thread([&work] {
    // An exception leaving a std::thread's function would end the process.
    try {
      work();
    } catch (const std::exception& e) {
      Log::Warning(std::string("[Java] uncaught exception on a Java thread: ") + e.what());
    } catch (...) {
      Log::Warning("[Java] uncaught exception on a Java thread");
    }
  });
  thread.join();
}

}  // namespace Platform::Sdk
