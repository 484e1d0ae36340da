#pragma once
// Sets up the SDK stand-ins for a run from --ads, --consent and --sdk FILE (the file wins where both speak); --ads
// also sets the native-overlay plugin (nofill fails its loads, early-close closes its ads after 1 s). The file is JSON:
//   "ads":         {"init": "ok|error|throw", "initDelay": s, "default": SCRIPT,
//                   "formats": {"interstitial"|"rewarded"|"app_open"|...: SCRIPT}, "units": {"unit id": SCRIPT}}
//                  SCRIPT = {"outcomes": ["fill"|"nofill"|"fail"|"early-close", ...] (the last repeats),
//                            "loadDelay", "rewardAfter", "closeAfter", "earlyCloseAfter": s,
//                            "paidMicros": n, "currency": "USD"}
//   "overlay":     {"default": OVERLAY, "units": {"unit id": OVERLAY}}  (the native-overlay plugin)
//                  OVERLAY = {"outcomes": ["fill"|"nofill"|"silent", ...], "loadSeconds", "closeAfter",
//                             "clickAfter": s, "paidMicros": n, "currency": "USD", "errorMessage": text}
//   "consent":     a --consent mode
//   "analytics":   {"dependencies": "available|unavailable", "fetch": "ok|error|canceled",
//                   "fetchStatus": "success|failure|pending", "failureReason": "invalid|throttled|error"}
//   "attribution": {"conversion": "success|fail", "appOpenAttribution": bool}
//   "press":       [{"second": s, "button": "object name"}, ...]  (clicks for the headless runner)
// A file that cannot be read or holds unknown keys or values is an error: the run does not start.
#include <string>
#include <vector>

#include "app/RunOptions.h"

namespace Hoardmania::App {

struct ScriptedPress {
  double second = 0.0;
  std::string button;
};

class SdkScript {
 public:
  // Resets every stand-in, then applies the options; the error text is empty when all was understood.
  static std::string Apply(const RunOptions& options);
  static const std::vector<ScriptedPress>& presses();
  static std::string ApplyFile(const std::string& path);
};

}  // namespace Hoardmania::App
