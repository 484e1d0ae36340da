/*
 * Turns the run's options and an optional JSON script into settings of the simulated services,
 * which are process-wide, and into the list of scripted presses. Apply works in layers: it resets
 * what earlier calls left, lays the command-line values on top, then lets the file override those.
 * The ad and overlay readers pass the value already in force as the fallback, so a key left out of
 * the file keeps the lower layer. Problems in the file come back as text, not as exceptions.
 */
#include "app/SdkScript.h"

#include <string>
#include <vector>

#include "platform/content/DataDocument.h"
#include "platform/engine/LogText.h"
#include "platform/sdk/ads/AdNetwork.h"
#include "platform/sdk/ads/AdScript.h"
#include "platform/sdk/analytics/AnalyticsService.h"
#include "platform/sdk/attribution/AttributionService.h"
#include "platform/sdk/consent/ConsentInformation.h"
#include "platform/sdk/java/OverlayPluginScript.h"

namespace Hoardmania::App {

using Platform::DataNode;
using namespace Platform::Sdk;

namespace {

// One list serves the whole process, and presses() hands out a reference to it, so a later Apply
// changes what a holder of that reference sees.
std::vector<ScriptedPress>& pressList() {
  static std::vector<ScriptedPress> p;
  return p;
}

// Except for the dependency and conversion tables, which are only compared with 1, these numbers
// are cast straight to the services' enums, so they must match the values declared there.
constexpr Platform::EnumName kInit[] = {{"ok", 0}, {"error", 1}, {"throw", 2}};
constexpr Platform::EnumName kFetch[] = {{"ok", 0}, {"error", 1}, {"canceled", 2}};
constexpr Platform::EnumName kFetchStatus[] = {{"success", 0}, {"failure", 1}, {"pending", 2}};
constexpr Platform::EnumName kReason[] = {{"invalid", 0}, {"throttled", 1}, {"error", 2}};
constexpr Platform::EnumName kDependencies[] = {{"available", 0}, {"unavailable", 1}};
constexpr Platform::EnumName kConversion[] = {{"success", 1}, {"fail", 0}};

// Replaces `outcomes` with the list under n["outcomes"] when there is one; unknown names are reported and skipped.
template <class Outcome, class Parse>
void ReadOutcomes(const DataNode& n, std::vector<Outcome>& outcomes, Parse parse, const char* kind) {
  DataNode list = n["outcomes"];
  // No list means the inherited outcomes stay. A list that is present replaces them all, even when
  // it is empty or holds only unknown names.
  if (!list.exists()) return;
  outcomes.clear();
  for (const std::string& text : list.Strings()) {
    if (auto o = parse(text))
      outcomes.push_back(*o);
    else
      list.Report(std::string("unknown ") + kind + " outcome '" + Platform::LogText::Escape(text) + "'");
  }
}

// s arrives as a copy of the inherited script and each read falls back to its current field, so a
// unit that gives only paidMicros keeps every other default.
AdUnitScript ReadUnit(const DataNode& n, AdUnitScript s) {
  ReadOutcomes(n, s.outcomes, [](const std::string& t) { return AdScript::ParseOutcome(t); }, "ad");
  s.loadDelay = n["loadDelay"].Float(s.loadDelay);
  s.rewardAfter = n["rewardAfter"].Float(s.rewardAfter);
  s.closeAfter = n["closeAfter"].Float(s.closeAfter);
  s.earlyCloseAfter = n["earlyCloseAfter"].Float(s.earlyCloseAfter);
  s.paidMicros = n["paidMicros"].Int64(s.paidMicros);
  s.currency = n["currency"].String(s.currency);
  return s;
}

void ReadAds(const DataNode& ads) {
  AdScript& script = AdScript::Current();
  script.init = static_cast<AdInitMode>(ads["init"].Enum(kInit, static_cast<int>(script.init)));
  script.initDelay = ads["initDelay"].Float(script.initDelay);
  // Must come before the loop, since each format and unit entry starts from these defaults.
  script.defaults = ReadUnit(ads["default"], script.defaults);
  for (const char* group : {"formats", "units"}) {
    DataNode table = ads[group];
    // Formats and units share one map. Units are read second, so a unit with the same key as a
    // format replaces that entry whole, starting from the defaults and not from the format's
    // values.
    for (const std::string& key : table.Keys()) script.byKey[key] = ReadUnit(table[key], script.defaults);
  }
}

// Same layering as ReadUnit: what the node leaves out stays as in the copy passed in.
OverlayUnitScript ReadOverlayUnit(const DataNode& n, OverlayUnitScript s) {
  ReadOutcomes(n, s.outcomes, [](const std::string& t) { return OverlayPluginScript::ParseOutcome(t); }, "overlay");
  s.loadSeconds = n["loadSeconds"].Float(s.loadSeconds);
  s.closeAfter = n["closeAfter"].Float(s.closeAfter);
  s.clickAfter = n["clickAfter"].Float(s.clickAfter);
  s.paidMicros = n["paidMicros"].Int64(s.paidMicros);
  s.currency = n["currency"].String(s.currency);
  s.errorMessage = n["errorMessage"].String(s.errorMessage);
  return s;
}

void ReadOverlay(const DataNode& overlay) {
  OverlayPluginScript& script = OverlayPluginScript::Current();
  // Read first for the same reason as the ad defaults: the units below copy them.
  script.defaults = ReadOverlayUnit(overlay["default"], script.defaults);
  DataNode units = overlay["units"];
  for (const std::string& unit : units.Keys()) script.byUnit[unit] = ReadOverlayUnit(units[unit], script.defaults);
}

// The plugin knows no failed show: "fail" leaves its loads filling; "early-close" closes its ads after a second.
void ApplyOverlayOutcome(const std::string& ads) {
  OverlayUnitScript& d = OverlayPluginScript::Current().defaults;
  if (ads == "nofill") d.outcomes = {OverlayOutcome::NoFill};
  if (ads == "early-close") d.closeAfter = 1.0f;
}

void ReadAnalytics(const DataNode& a) {
  AnalyticsScript& s = AnalyticsService::script;
  // Only "unavailable" writes here; otherwise the status left by the reset stands. The three reads
  // below fall back to 0, the first name of their tables.
  if (a["dependencies"].Enum(kDependencies, 0) == 1) s.dependencies = DependencyStatus::UnavailableOther;
  s.fetchTask = static_cast<TaskState>(a["fetch"].Enum(kFetch, 0));
  s.fetchStatus = static_cast<LastFetchStatus>(a["fetchStatus"].Enum(kFetchStatus, 0));
  s.failureReason = static_cast<FetchFailureReason>(a["failureReason"].Enum(kReason, 0));
}

void ReadPresses(const DataNode& list) {
  for (const DataNode& p : list.Elements()) {
    ScriptedPress press{p["second"].Require().Float(), p["button"].Require().String()};
    // A press without a button name has nothing to look up, so it never enters the list.
    if (!press.button.empty()) pressList().push_back(press);
  }
}

}  // namespace

const std::vector<ScriptedPress>& SdkScript::presses() { return pressList(); }

std::string SdkScript::Apply(const RunOptions& options) {
  // The resets come first because the services outlive a run; without them a second Apply would
  // build on the first one's script.
  AdNetwork::Reset();
  AdScript::Current().Reset();
  AnalyticsService::Reset();
  AttributionService::Reset();
  OverlayPluginScript::Current().Reset();
  pressList().clear();
  if (!options.ads.empty()) {
    // The unchecked dereference relies on ParseRunOptions having refused unknown words; options
    // filled in by other means must keep to the same list. The consent mode below relies on it
    // too.
    AdScript::Current().defaults.outcomes = {*AdScript::ParseOutcome(options.ads)};
    ApplyOverlayOutcome(options.ads);
  }
  // Consent has no reset above, so the mode is set on every call, option or not.
  ConsentInformation::SetMode(
      options.consent.empty() ? ConsentMode::NotRequired : *ConsentInformation::ParseMode(options.consent));
  // The file goes last and inherits from the options: with --ads nofill and a file that names no
  // outcomes, loads still go unfilled.
  return options.sdkFile.empty() ? "" : ApplyFile(options.sdkFile);
}

std::string SdkScript::ApplyFile(const std::string& path) {
  Platform::DataDocument doc = Platform::DataDocument::LoadFile(path);
  DataNode root = doc.root();
  ReadAds(root["ads"]);
  ReadOverlay(root["overlay"]);
  // Tested for presence first, so a file without this key leaves the mode from --consent in force.
  if (DataNode consent = root["consent"]; consent.exists()) {
    if (auto mode = ConsentInformation::ParseMode(consent.String()))
      ConsentInformation::SetMode(*mode);
    else
      consent.Report("unknown consent mode");
  }
  ReadAnalytics(root["analytics"]);
  DataNode attribution = root["attribution"];
  // Without the key the fallback 1 means conversion succeeds.
  AttributionService::script.conversionSucceeds = attribution["conversion"].Enum(kConversion, 1) == 1;
  AttributionService::script.appOpenAttribution = attribution["appOpenAttribution"].Bool(false);
  ReadPresses(root["press"]);
  // Has to follow every reader, since a key counts as taken only once it has been asked for; a new
  // section must be read above this line.
  doc.ReportUntakenKeys();
  std::string error;
  // All issues are joined with "; " so that one run shows them together. A single one is enough to
  // make PrepareServices throw, although the settings have been applied by then.
  for (const Platform::DataIssue& issue : doc.issues()) error += (error.empty() ? "" : "; ") + issue.Describe();
  return error;
}

}  // namespace Hoardmania::App
