#include "platform/engine/Log.h"

#include "platform/engine/LogText.h"

#include <atomic>
#include <iostream>
#include <mutex>

namespace Platform {

namespace {
std::mutex& logMutex() {
  static std::mutex m;
  return m;
}
std::atomic<bool> echo{true};
std::atomic<bool> quietInfo{false};

const char* Prefix(LogType type) {
  switch (type) {
    case LogType::Error: return "[error] ";
    case LogType::Assert: return "[assert] ";
    case LogType::Warning: return "[warning] ";
    case LogType::Exception: return "[exception] ";
    case LogType::Log: break;
  }
  return "";
}
}  // namespace

Event<const std::string&, const std::string&, LogType>& Log::messageReceived() {
  static Event<const std::string&, const std::string&, LogType> e;
  return e;
}

// Pieces read from files are escaped where the message is made; this keeps a message one line even where one was
// missed, on stderr and for the crash reporter alike.
void Log::Write(LogType type, const std::string& text, const std::string& stack) {
  const std::string line = LogText::OneLine(text);
  if (echo && !(quietInfo && type == LogType::Log)) {
    std::lock_guard lock(logMutex());
    std::cerr << Prefix(type) << line << '\n';
  }
  messageReceived().Invoke(line, stack, type);
}

void Log::Info(const std::string& text) { Write(LogType::Log, text); }
void Log::Warning(const std::string& text) { Write(LogType::Warning, text); }
void Log::Error(const std::string& text) { Write(LogType::Error, text); }
void Log::Exception(const std::exception& e) { Write(LogType::Exception, e.what()); }
void Log::Exception(const std::string& text) { Write(LogType::Exception, text); }
void Log::SetEchoToStderr(bool e) { echo = e; }
void Log::SetQuietInfo(bool q) { quietInfo = q; }

}  // namespace Platform
