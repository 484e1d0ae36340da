/*
 * Holds the process-wide script of ad answers and turns a unit's load count into its next outcome.
 * Units without an entry share the defaults, yet each keeps its own count.
 */
#include "platform/sdk/java/OverlayPluginScript.h"

#include <algorithm>

namespace Platform::Sdk {

OverlayPluginScript& OverlayPluginScript::Current() {
  static OverlayPluginScript script;
  return script;
}

void OverlayPluginScript::Reset() { *this = OverlayPluginScript(); }

const OverlayUnitScript& OverlayPluginScript::ScriptFor(const std::string& unitId) const {
  auto it = byUnit.find(unitId);
  return it == byUnit.end() ? defaults : it->second;
}

OverlayOutcome OverlayPluginScript::NextOutcome(const std::string& unitId) {
  const OverlayUnitScript& script = ScriptFor(unitId);
  size_t& served = served_[unitId];
  ++served;
  if (script.outcomes.empty()) return OverlayOutcome::Fill;
  // With outcomes NoFill, Fill, loads 1, 2 and 3 read indexes 0, 1 and 1, so the last entry
  // repeats. The empty check must come first, or the unsigned index would wrap below 0.
  return script.outcomes[std::min(served, script.outcomes.size()) - 1];
}

std::optional<OverlayOutcome> OverlayPluginScript::ParseOutcome(const std::string& text) {
  if (text == "fill") return OverlayOutcome::Fill;
  if (text == "nofill") return OverlayOutcome::NoFill;
  if (text == "silent") return OverlayOutcome::Silent;
  return std::nullopt;
}

const char* OverlayPluginScript::OutcomeName(OverlayOutcome outcome) {
  switch (outcome) {
    case OverlayOutcome::Fill: return "fill";
    case OverlayOutcome::NoFill: return "nofill";
    case OverlayOutcome::Silent: return "silent";
  }
  return "fill";
}

}  // namespace Platform::Sdk
