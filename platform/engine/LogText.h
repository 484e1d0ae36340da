#pragma once
// Text read from a file (class and member names, keys, values, paths, names kept in the preferences) enters a log
// message only through Escape, so a damaged or hostile file can neither forge log lines, nor drive the terminal, nor
// flood the log and the crash reporter:
// - control characters show as escapes: "\n", "\r", "\t", every other one as "\x1b" style (DEL is "\x7f"); a C1
//   control or a line or paragraph separator written in UTF-8 shows as "\u009b" style; a byte that is not part of
//   well-formed UTF-8 shows as "\xff" style; a backslash shows as "\\", so an escape in the text itself stays
//   distinguishable from one made here. Everything else, other languages included, stays as it is.
// - the result holds at most maxChars characters (a UTF-8 sequence counts as one, an escape as its length); a longer
//   text is cut at a whole character or escape and ends with "…".
// OneLine is Log's own guard for whole messages: the same escapes except for backslashes (which a message may hold
// from an escaped piece) and a cut after kMaxLineChars, so every message stays one line whatever was missed.
#include <cstddef>
#include <string>
#include <string_view>

namespace Platform {

class LogText {
 public:
  static constexpr std::size_t kMaxChars = 200;
  static constexpr std::size_t kMaxLineChars = 4000;
  static constexpr std::string_view kCutMark = "…";

  static std::string Escape(std::string_view text, std::size_t maxChars = kMaxChars);
  static std::string OneLine(std::string_view message);
};

}  // namespace Platform
