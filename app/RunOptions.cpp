/*
 * Turns the argument list into RunOptions in a single pass, stopping at the first argument it
 * can't accept and returning the message for it. Number parsing and word lists live in small
 * helpers that only answer yes or no, so the wording of errors stays in ParseRunOptions. Rules
 * that join two options are checked after the pass, which makes the order of the options
 * irrelevant.
 */
#include "app/RunOptions.h"

#include <charconv>
#include <cmath>
#include <initializer_list>

namespace Hoardmania::App {

namespace {

// A number of seconds from 0 to kMaxSeconds; "inf", "nan" and numbers past the bound are refused, since a run that
// long never ends in practice.
bool ParseSeconds(const std::string& text, double& out) {
  // stod throws on text without a number and on values too large for a double, such as "1e400";
  // both end as a plain refusal.
  try {
    size_t used = 0;
    out = std::stod(text, &used);
    // Comparing the count of characters used with the length refuses trailing text such as "10s".
    return used == text.size() && std::isfinite(out) && out >= 0.0 && out <= kMaxSeconds;
  } catch (const std::exception&) {
    return false;
  }
}

// from_chars takes no sign and no leading blanks for an unsigned type, so "-1" is refused instead
// of wrapping round. 18446744073709551616, one past the largest value, comes back as an
// out-of-range error, and "12x" fails the end-pointer test.
bool ParseSeed(const std::string& text, uint64_t& out) {
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && ptr == text.data() + text.size();
}

bool IsOneOf(const std::string& text, std::initializer_list<const char*> accepted) {
  for (const char* a : accepted)
    if (text == a) return true;
  return false;
}

}  // namespace

// The bounds are typed out here and again in ParseRunOptions' messages: 1000000 is kMaxSeconds,
// and 18446744073709551615 is 2^64 - 1, the largest seed. A change to kMaxSeconds has to reach all
// of them.
std::string UsageText() {
  return "usage: hoardmania [--headless] [--seconds N] [--data-dir DIR] [--seed S] [--network on|off|auto]\n"
         "                  [--screenshot FILE] [--ads OUTCOME] [--consent MODE] [--sdk FILE]\n"
         "  --headless        run without a window (also when no display is found)\n"
         "  --seconds N       run N seconds of game time (0 to 1000000), then quit through the normal quit path\n"
         "  --data-dir DIR    folder for the save and preferences (default $XDG_DATA_HOME/hoardmania)\n"
         "  --seed S          seed of the game's random numbers, 0 to 18446744073709551615 (headless runs with one\n"
         "                    seed are identical)\n"
         "  --network MODE    on, off, or auto (a network interface other than loopback is up)\n"
         "  --screenshot FILE with --seconds: save the last frame as a PNG (window build)\n"
         "  --ads OUTCOME     simulated ads: fill, nofill, fail (shows fail) or early-close\n"
         "  --consent MODE    simulated consent: notrequired, stored, form-accept, form-decline, update-error,\n"
         "                    form-error or silent\n"
         "  --sdk FILE        a JSON script of the simulated ads, analytics, attribution and consent services\n";
}

ParseResult ParseRunOptions(const std::vector<std::string>& args) {
  ParseResult r;
  RunOptions& o = r.options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Moves i on to the following argument, so the loop does not read it as an option. It takes
    // that argument whatever it looks like: after --data-dir, "--headless" is a folder name. At
    // the end of the list it returns false and leaves out alone.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) return false;
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--help" || a == "-h") {
      o.showHelp = true;
    } else if (a == "--seconds") {
      double s = 0;
      if (!value(v) || !ParseSeconds(v, s)) return {o, "--seconds needs a number of seconds from 0 to 1000000"};
      // Set only after the check, since a present value, even 0, is what makes the run timed.
      o.seconds = s;
    } else if (a == "--data-dir") {
      // An empty folder given outright is refused because an empty dataDir already means the
      // default folder.
      if (!value(o.dataDir) || o.dataDir.empty()) return {o, "--data-dir needs a folder"};
    } else if (a == "--seed") {
      if (!value(v) || !ParseSeed(v, o.seed)) return {o, "--seed needs a whole number from 0 to 18446744073709551615"};
      // 0 is both a valid seed and the default, so the number alone can't tell whether one was
      // given.
      o.seedGiven = true;
    } else if (a == "--network") {
      if (!value(v)) return {o, "--network needs on, off or auto"};
      if (v == "on")
        o.network = Platform::NetworkMode::On;
      else if (v == "off")
        o.network = Platform::NetworkMode::Off;
      else if (v == "auto")
        o.network = Platform::NetworkMode::Auto;
      else
        return {o, "--network needs on, off or auto"};
    } else if (a == "--screenshot") {
      if (!value(o.screenshot) || o.screenshot.empty()) return {o, "--screenshot needs a file name"};
    } else if (a == "--ads") {
      // SdkScript::Apply dereferences the parsed outcome without a test, so each word accepted
      // here must be one AdScript::ParseOutcome knows. The consent words below carry the same duty
      // towards ConsentInformation::ParseMode.
      if (!value(o.ads) || !IsOneOf(o.ads, {"fill", "nofill", "fail", "early-close"}))
        return {o, "--ads needs fill, nofill, fail or early-close"};
    } else if (a == "--consent") {
      if (!value(o.consent) || !IsOneOf(o.consent, {"notrequired", "stored", "form-accept", "form-decline",
                                                    "update-error", "form-error", "silent"}))
        return {o, "--consent needs notrequired, stored, form-accept, form-decline, update-error, form-error or silent"};
    } else if (a == "--sdk") {
      if (!value(o.sdkFile) || o.sdkFile.empty()) return {o, "--sdk needs a file name"};
    } else {
      return {o, "unknown option '" + a + "'"};
    }
  }
  // The picture is taken at the last frame, so the run needs a known end.
  if (!o.screenshot.empty() && !o.seconds) return {o, "--screenshot needs --seconds N"};
  if (!o.screenshot.empty() && o.headless) return {o, "--screenshot needs a window, not --headless"};
  return r;
}

}  // namespace Hoardmania::App
