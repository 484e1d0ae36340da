/*
 * Plays a native ad's life from a script: Java calls move the state, coroutine timers supply the
 * delayed answers, and results go back through Raise to the Java callback. A load must succeed
 * before show has an effect; show then draws the view, reports an impression and starts timers
 * that carry the number of the showing they belong to. Timers and view callbacks hold weak
 * pointers, so waiting ones do not keep a plugin alive. A process-wide registry counts the objects
 * and remembers those made through the Java constructor.
 */
#include "platform/sdk/java/OverlayPlugin.h"

#include <cstdio>
#include <mutex>

#include "platform/engine/AsyncTask.h"
#include "platform/engine/Log.h"
#include "platform/sdk/java/JavaRuntime.h"
#include "platform/sdk/java/JavaThread.h"
#include "platform/sdk/java/OverlayLoadError.h"
#include "platform/sdk/java/OverlayPaidValue.h"
#include "platform/sdk/java/OverlayPluginNames.h"
#include "platform/sdk/java/OverlayPluginScript.h"

namespace Platform::Sdk {

namespace {

// The list holds weak pointers, so remembering an object never extends its life. The counters are
// atomic because the constructor and MarkGone change them without taking the mutex.
struct Registry {
  std::mutex mutex;
  std::vector<std::weak_ptr<OverlayPlugin>> made;
  std::atomic<int> live{0};
  std::atomic<int> created{0};
};

Registry& registry() {
  static Registry r;
  return r;
}

// If the plugin dies during the wait, lock gives null and the answer is dropped. An answer that
// comes after destroy is turned away by AnswerLoad itself.
AsyncTask AnswerLater(std::weak_ptr<OverlayPlugin> weak, float seconds, bool filled) {
  co_await Async::Delay(seconds);
  if (auto self = weak.lock()) self->AnswerLoad(filled);
}

// Ends at the first wake-up after the showing number has moved on. self lives inside the loop body
// and is released before the next wait; held across it, the timer would keep the plugin alive.
AsyncTask RefreshEvery(std::weak_ptr<OverlayPlugin> weak, float seconds, uint64_t showing) {
  for (;;) {
    co_await Async::Delay(seconds);
    auto self = weak.lock();
    if (!self || self->showing() != showing) co_return;
    self->Refresh(showing);
  }
}

AsyncTask TapLater(std::weak_ptr<OverlayPlugin> weak, float seconds, uint64_t showing, bool close) {
  co_await Async::Delay(seconds);
  if (auto self = weak.lock()) self->ScriptedTap(showing, close);
}

// %g drops trailing zeros, so 1790.0 prints as 1790 and 0.5 as 0.5.
std::string Pixels(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
  return text;
}

// Indexes follow the constructor signature in DefinePluginClass; index 0 is the callback, which
// the constructor keeps separately. Reordering one side alone would make an As* reader throw or,
// between equal types such as the four paddings, silently swap values.
OverlayPluginArguments Read(const std::vector<JavaValue>& a) {
  OverlayPluginArguments r;
  r.unitId = a[1].AsString();
  r.refresh = a[2].AsLong();
  r.x = a[3].AsFloat();
  r.y = a[4].AsFloat();
  r.width = a[5].AsFloat();
  r.height = a[6].AsFloat();
  r.templateName = a[7].AsString();
  r.orientation = a[8].AsString();
  r.quitType = a[9].AsString();
  r.paddingStart = a[10].AsFloat();
  r.paddingEnd = a[11].AsFloat();
  r.paddingTop = a[12].AsFloat();
  r.paddingBottom = a[13].AsFloat();
  r.muted = a[14].AsBoolean();
  return r;
}

// The body is a plain function pointer, so only lambdas without captures fit. A Java void result
// is returned as a null JavaValue.
JavaMethod Method(std::string name, std::vector<std::string> parameters, void (*body)(OverlayPlugin&, const std::vector<JavaValue>&)) {
  return {std::move(name), std::move(parameters), "void",
          [body](JavaInstance& self, const std::vector<JavaValue>& args) {
            body(static_cast<OverlayPlugin&>(self), args);
            return JavaValue();
          }};
}

void DefineCallbackInterface() {
  JavaClass c;
  c.name = OverlayPluginNames::kOverlayPluginCallback;
  c.isInterface = true;
  // These methods have no body here. Raise calls them on the constructor's callback object, so its
  // names and argument types must stay equal to the ones declared here.
  for (const char* name : {"onLoadSucceed", "onClosed", "onClicked", "onImpression"}) c.methods.push_back({name, {}, "void", {}});
  c.methods.push_back({"onLoadFailed", {OverlayPluginNames::kLoadError}, "void", {}});
  c.methods.push_back({"onAdPaid", {OverlayPluginNames::kPaidValue}, "void", {}});
  JavaRuntime::Define(std::move(c));
}

void DefinePluginClass() {
  const std::string text = "java.lang.String";
  JavaClass c;
  c.name = OverlayPluginNames::kOverlayPlugin;
  c.constructors.push_back({{OverlayPluginNames::kOverlayPluginCallback, text, "long", "float", "float", "float", "float",
                             text, text, text, "float", "float", "float", "float", "boolean"},
                            [](const std::vector<JavaValue>& args) -> std::shared_ptr<JavaInstance> {
                              // Shared ownership must exist before load or show runs, since both
                              // call weak_from_this. Only objects made here enter the list; one
                              // constructed directly in C++ is counted but not returned by Live.
                              auto plugin = std::make_shared<OverlayPlugin>(args);
                              std::lock_guard lock(registry().mutex);
                              registry().made.push_back(plugin);
                              return plugin;
                            }});
  c.methods.push_back(Method("load", {}, [](OverlayPlugin& p, const auto&) { p.load(); }));
  c.methods.push_back(Method("show", {}, [](OverlayPlugin& p, const auto&) { p.show(); }));
  c.methods.push_back(Method("hide", {}, [](OverlayPlugin& p, const auto&) { p.hide(); }));
  c.methods.push_back(Method("destroy", {}, [](OverlayPlugin& p, const auto&) { p.destroy(); }));
  c.methods.push_back(Method("onApplicationPause", {"boolean"},
                             [](OverlayPlugin& p, const auto& args) { p.onApplicationPause(args[0].AsBoolean()); }));
  JavaRuntime::Define(std::move(c));
}

}  // namespace

void OverlayPlugin::DefineJavaClasses() {
  DefineCallbackInterface();
  DefinePluginClass();
  OverlayLoadError::DefineJavaClass();
  OverlayPaidValue::DefineJavaClass();
}

OverlayPlugin::OverlayPlugin(const std::vector<JavaValue>& args)
    : JavaInstance(OverlayPluginNames::kOverlayPlugin), arguments_(Read(args)), raw_(args), callback_(args[0]) {
  ++registry().live;
  ++registry().created;
  std::string line = "[OverlayPlugin] new OverlayPlugin(";
  for (size_t i = 0; i < args.size(); ++i) line += (i ? ", " : "") + args[i].ToLogText();
  Log::Info(line + ")");
}

OverlayPlugin::~OverlayPlugin() { MarkGone(); }

// Lowers the live count once per object: destroy takes it from 1 to 0, and the later destructor
// finds counted_ false and leaves it there.
void OverlayPlugin::MarkGone() {
  if (!counted_) return;
  counted_ = false;
  --registry().live;
}

void OverlayPlugin::load() {
  // Recorded before the state check, so calls() also lists loads that are ignored.
  calls_.push_back("load");
  if (state_ != State::Created) {
    Log::Warning("[OverlayPlugin] load ignored: unit " + arguments_.unitId + " was loaded already or destroyed");
    return;
  }
  state_ = State::Loading;
  OverlayPluginScript& script = OverlayPluginScript::Current();
  // Taken only for an accepted load, so an ignored one uses up no step of the unit's script. A
  // silent outcome leaves the state at Loading, and show keeps being refused.
  const OverlayOutcome outcome = script.NextOutcome(arguments_.unitId);
  Log::Info("[OverlayPlugin] load " + arguments_.unitId + " (" + OverlayPluginScript::OutcomeName(outcome) + ")");
  if (outcome == OverlayOutcome::Silent) return;
  AnswerLater(weak_from_this(), script.ScriptFor(arguments_.unitId).loadSeconds, outcome == OverlayOutcome::Fill);
}

void OverlayPlugin::AnswerLoad(bool filled) {
  if (state_ != State::Loading) return;
  if (filled) {
    // The state changes before the callback, so a callback that calls show at once finds the ad
    // loaded.
    state_ = State::Loaded;
    Raise("onLoadSucceed");
    return;
  }
  state_ = State::Failed;
  // The script is looked up again at answer time, so the error text is the one set by then, not
  // the one at the load call.
  const OverlayUnitScript& script = OverlayPluginScript::Current().ScriptFor(arguments_.unitId);
  auto error = std::make_shared<OverlayLoadError>(script.errorMessage, script.errorToStringThrows);
  Raise("onLoadFailed", {JavaValue::Object(error)});
}

void OverlayPlugin::show() {
  calls_.push_back("show");
  if (state_ != State::Loaded) {
    Log::Warning("[OverlayPlugin] show ignored: unit " + arguments_.unitId + " has no loaded ad");
    return;
  }
  // A repeated show while visible counts no second impression and starts no second set of timers.
  if (visible_) return;
  visible_ = true;
  // Taken before any callback runs. If onImpression or onAdPaid hides the ad, showing_ moves on,
  // and the timers started below carry an old number and do nothing.
  const uint64_t showing = ++showing_;
  const OverlayPluginArguments& a = arguments_;
  Log::Info("[OverlayPlugin] show " + a.unitId + " at x " + Pixels(a.x) + ", y " + Pixels(a.y) + ", " +
            Pixels(a.width) + " x " + Pixels(a.height) + " (top-left origin), template " + a.templateName +
            ", quit " + a.quitType);
  std::weak_ptr<OverlayPlugin> weak = weak_from_this();
  // The closures hold weak pointers, as strong ones would let the drawn buttons keep the plugin
  // alive. Quit type "none" with template "banner" gives a layout without a close control on the
  // lower canvas.
  view_.Show({a.x, a.y, a.width, a.height, "AD  " + a.unitId + "  [" + a.templateName + "]", a.quitType != "none",
              a.templateName == OverlayPluginNames::kBannerTemplate, a.paddingTop, a.paddingEnd},
             [weak] { if (auto self = weak.lock()) self->Click(); },
             [weak] { if (auto self = weak.lock()) self->Close(); });
  Impression();
  if (a.refresh > 0) RefreshEvery(weak, static_cast<float>(a.refresh), showing);
  const OverlayUnitScript& script = OverlayPluginScript::Current().ScriptFor(a.unitId);
  if (script.clickAfter > 0.0f) TapLater(weak, script.clickAfter, showing, false);
  if (script.closeAfter > 0.0f) TapLater(weak, script.closeAfter, showing, true);
}

void OverlayPlugin::Refresh(uint64_t showing) {
  if (showing != showing_ || !visible_) return;
  Impression();
}

void OverlayPlugin::ScriptedTap(uint64_t showing, bool close) {
  // Show, hide and show again number 1, 2 and 3, so a tap scheduled for showing 1 cannot hit the
  // second drawing.
  if (showing != showing_) return;
  if (close)
    Close();
  else
    Click();
}

void OverlayPlugin::Impression() {
  // If the callback destroys the plugin here, the paid event below is not sent, because Raise
  // checks the state each time.
  Raise("onImpression");
  const OverlayUnitScript& script = OverlayPluginScript::Current().ScriptFor(arguments_.unitId);
  auto paid = std::make_shared<OverlayPaidValue>(script.currency, script.paidMicros, script.precision,
                                                 script.paidValueThrows);
  Raise("onAdPaid", {JavaValue::Object(paid)});
}

void OverlayPlugin::hide() {
  calls_.push_back("hide");
  HideView();
}

// Shared by hide, Close and destroy, so that calls() records only what Java called. Moving
// showing_ on retires the refresh and tap timers of this showing.
void OverlayPlugin::HideView() {
  if (!visible_) return;
  visible_ = false;
  ++showing_;
  view_.Hide();
}

void OverlayPlugin::destroy() {
  calls_.push_back("destroy");
  if (state_ == State::Destroyed) return;
  // Goes through HideView and not Close, so destroying a visible ad raises no onClosed.
  HideView();
  state_ = State::Destroyed;
  MarkGone();
}

void OverlayPlugin::onApplicationPause(bool paused) {
  calls_.push_back(std::string("onApplicationPause(") + (paused ? "true" : "false") + ")");
  paused_ = paused;
}

void OverlayPlugin::Click() {
  if (!visible_) return;
  Raise("onClicked");
}

void OverlayPlugin::Close() {
  if (!visible_) return;
  // Hidden first, so the callback already sees visible() false and a second tap stops at the check
  // above.
  HideView();
  Raise("onClosed");
}

void OverlayPlugin::Raise(const char* callback, std::vector<JavaValue> args) {
  if (state_ == State::Destroyed || callback_.isNull()) return;
  // The copy holds its own reference to the callback object during the call. Capturing locals by
  // reference works only because the Java thread is joined before this method goes on.
  JavaValue target = callback_;
  RunOnJavaThread([&] { JavaRuntime::Call(target.AsObject().get(), callback, "void", args); });
}

int OverlayPlugin::LiveCount() { return registry().live; }
int OverlayPlugin::CreatedCount() { return registry().created; }

std::vector<std::shared_ptr<OverlayPlugin>> OverlayPlugin::Live() {
  std::lock_guard lock(registry().mutex);
  std::vector<std::shared_ptr<OverlayPlugin>> out;
  // Erasing keeps the remaining objects in creation order, which Latest relies on.
  std::erase_if(registry().made, [](const auto& w) { return w.expired(); });
  // p may turn out to be the last reference, so the destructor can run while the mutex is held and
  // must not lock it; MarkGone touches only the atomic counter.
  for (const auto& w : registry().made)
    if (auto p = w.lock(); p && p->state() != State::Destroyed) out.push_back(p);
  return out;
}

// Searches from the newest end: for objects made for units a, b, a, a lookup of a returns the
// third.
std::shared_ptr<OverlayPlugin> OverlayPlugin::Latest(const std::string& unitId) {
  auto live = Live();
  for (auto it = live.rbegin(); it != live.rend(); ++it)
    if ((*it)->arguments().unitId == unitId) return *it;
  return nullptr;
}

void OverlayPlugin::ResetCounts() {
  std::lock_guard lock(registry().mutex);
  registry().made.clear();
  // The live count stays, because surviving objects still lower it when they go; zeroing it with
  // two survivors would end at -2.
  registry().created = 0;
}

}  // namespace Platform::Sdk
