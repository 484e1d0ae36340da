/*
 * Picks the script for an ad load and steps through its outcomes, counting the loads served under
 * each key in one shared instance.
 */
#include "platform/sdk/ads/AdScript.h"

namespace Platform::Sdk {

AdScript& AdScript::Current() {
  static AdScript script;
  return script;
}

void AdScript::Reset() { *this = AdScript(); }

const AdUnitScript& AdScript::ScriptFor(const std::string& format, const std::string& unitId) const {
  if (auto it = byKey.find(unitId); it != byKey.end()) return it->second;
  if (auto it = byKey.find(format); it != byKey.end()) return it->second;
  return defaults;
}

AdOutcome AdScript::NextOutcome(const std::string& format, const std::string& unitId) {
  // Same lookup order as ScriptFor, so the counter belongs to the script that is read; units
  // without a script of their own share their format's count.
  std::string key = byKey.contains(unitId) ? unitId : (byKey.contains(format) ? format : "");
  const AdUnitScript& script = ScriptFor(format, unitId);
  if (script.outcomes.empty()) return AdOutcome::Fill;
  size_t n = served_[key]++;
  // With outcomes NoFill, Fill the loads get NoFill, Fill, Fill: past the end the index stays on
  // the last entry.
  return script.outcomes[n < script.outcomes.size() ? n : script.outcomes.size() - 1];
}

std::optional<AdOutcome> AdScript::ParseOutcome(const std::string& text) {
  if (text == "fill") return AdOutcome::Fill;
  if (text == "nofill") return AdOutcome::NoFill;
  if (text == "fail") return AdOutcome::Fail;
  if (text == "early-close") return AdOutcome::EarlyClose;
  return std::nullopt;
}

const char* AdScript::OutcomeName(AdOutcome outcome) {
  switch (outcome) {
    case AdOutcome::Fill: return "fill";
    case AdOutcome::NoFill: return "nofill";
    case AdOutcome::Fail: return "fail";
    case AdOutcome::EarlyClose: return "early-close";
  }
  return "fill";
}

}  // namespace Platform::Sdk
