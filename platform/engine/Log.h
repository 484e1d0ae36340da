#pragma once
// The engine log: one line per message on stderr ("[warning] text"), and the messageReceived event (text, stack,
// type) that the crash reporter listens to. A message is kept to one line of at most LogText::kMaxLineChars
// characters (LogText::OneLine) before it is printed or raised; text read from a file goes in through
// LogText::Escape. Safe to call from any thread; the event is raised on the calling thread.
#include <exception>
#include <string>

#include "platform/engine/Event.h"

namespace Platform {

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

class Log {
 public:
  static void Info(const std::string& text);
  static void Warning(const std::string& text);
  static void Error(const std::string& text);
  static void Exception(const std::exception& e);
  static void Exception(const std::string& text);
  static void Write(LogType type, const std::string& text, const std::string& stack = "");

  // Lines below this level are not printed (they still reach messageReceived). Default: everything.
  static void SetEchoToStderr(bool echo);
  static void SetQuietInfo(bool quiet);

  static Event<const std::string&, const std::string&, LogType>& messageReceived();
};

}  // namespace Platform
