#pragma once
// Stand-in for the Java side of the native-overlay Android plugin: the class OverlayPlugin with its 15-argument
// constructor (callback, unit id, refresh, x, y, width, height, template, orientation, quit type, inset start, end,
// top, bottom, muted: OverlayPluginCallback, String, long, float x4, String x3, float x4, boolean) and its methods
// "load", "show", "hide", "destroy" and "onApplicationPause(boolean)", scripted by unit id (OverlayPluginScript).
//
// What callers can rely on, as on the device:
//   - "load" ends in exactly one "onLoadSucceed" or "onLoadFailed" (its error object an OverlayLoadError), loadSeconds
//     of real time later; a second "load" on the same object is ignored.
//   - "show" of a loaded ad draws it (OverlayPluginView) at its rectangle, top-left origin, and raises "onImpression"
//     then "onAdPaid" (an OverlayPaidValue); while it stays visible it refreshes every `refresh` seconds (real time,
//     none when refresh <= 0) with another impression and paid event. "hide" removes the drawing; a later "show"
//     draws it again and counts a new impression.
//   - A tap on the ad raises "onClicked"; a tap on its close control hides it and raises "onClosed".
//   - "destroy" removes it for good; the object then answers nothing more.
// Every callback runs on a Java thread of its own, joined before the plugin goes on (JavaThread). The plugin's own
// state is touched on the main thread only: its methods are called there and its timers resume there.
// A plugin object is live from its construction until "destroy" or until nothing refers to it any more.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdk/java/JavaInstance.h"
#include "platform/sdk/java/JavaValue.h"
#include "platform/sdk/java/OverlayPluginView.h"

namespace Platform::Sdk {

struct OverlayPluginArguments {
  std::string unitId;
  int64_t refresh = 0;
  float x = 0, y = 0, width = 0, height = 0;
  std::string templateName, orientation, quitType;
  float paddingStart = 0, paddingEnd = 0, paddingTop = 0, paddingBottom = 0;
  bool muted = false;
};

class OverlayPlugin : public JavaInstance, public std::enable_shared_from_this<OverlayPlugin> {
 public:
  enum class State { Created, Loading, Loaded, Failed, Destroyed };

  static void DefineJavaClasses();

  explicit OverlayPlugin(const std::vector<JavaValue>& args);  // the 15 arguments, types already checked
  ~OverlayPlugin() override;

  // ---- the Java methods ----
  void load();
  void show();
  void hide();
  void destroy();
  void onApplicationPause(bool paused);

  // ---- a player's taps (tests, the runner's scripted presses) ----
  void Click();
  void Close();

  // ---- inspection ----
  const OverlayPluginArguments& arguments() const { return arguments_; }
  const std::vector<JavaValue>& constructorArguments() const { return raw_; }
  // Java calls received, in order: "load", "show", "hide", "destroy", "onApplicationPause(true)".
  const std::vector<std::string>& calls() const { return calls_; }
  State state() const { return state_; }
  bool visible() const { return visible_; }
  bool paused() const { return paused_; }
  const OverlayPluginView& view() const { return view_; }

  static int LiveCount();
  static int CreatedCount();
  static std::vector<std::shared_ptr<OverlayPlugin>> Live();
  static std::shared_ptr<OverlayPlugin> Latest(const std::string& unitId);  // newest live object of the unit
  static void ResetCounts();  // forgets the objects made so far (they stay valid), between tests

  // ---- used by the plugin's timers ----
  void AnswerLoad(bool filled);
  void Refresh(uint64_t showing);
  void ScriptedTap(uint64_t showing, bool close);
  uint64_t showing() const { return showing_; }

 private:
  void Impression();
  void HideView();
  void Raise(const char* callback, std::vector<JavaValue> args = {});
  void MarkGone();

  OverlayPluginArguments arguments_;
  std::vector<JavaValue> raw_;
  JavaValue callback_;
  std::vector<std::string> calls_;
  State state_ = State::Created;
  bool visible_ = false;
  bool paused_ = false;
  bool counted_ = true;
  uint64_t showing_ = 0;  // grows with every show and hide, so timers of an earlier showing stop
  OverlayPluginView view_;
};

}  // namespace Platform::Sdk
