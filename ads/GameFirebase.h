#pragma once
// The analytics wrapper: starts the analytics service, the crash reporter and the remote configuration, grants the
// four analytics consent types, forwards the engine's error and exception lines to the crash reporter as non-fatal
// reports, and sends the game's one event, "event_game", for everyone (it installs IGameEvents).
//
// Only lines logged on the main thread are forwarded: our log raises its event on the logging thread, and the
// handler must not run beside the main thread; a line logged while a report is being made is not forwarded again.
// The platform's answers (dependency check, fetch, activation) come on its own thread and are continued on the main
// thread. Events sent before the service is ready are dropped with a warning. A singleton across scenes: a second
// one destroys its own object. Main thread only.
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Log.h"
#include "state/IGameEvents.h"

namespace Ombrel::Controller {

class GameFirebase : public Platform::Behaviour {
 public:
  static Platform::Handle<GameFirebase> api;
  // Set once the services are ready; never cleared in a run (tests clear it between cases).
  static bool firebaseInitialized;
  bool appFirebase = false;

  static GameFirebase* Get() { return api.get(); }
  static void SendEventGame(const std::string& content);
  static void SendEvent(const std::string& name, const std::vector<std::string>& parameters);
  static void SendEventFirebase(const std::string& name, const std::vector<std::string>& parameters);
  void LogCaughtException(const std::exception& e);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void InitializeFirebase();
  void OnDependencies(int status);
  void OnLogMessage(const std::string& text, const std::string& stack, Platform::LogType type);
  void LoadRemoteConfig();
  void OnFetched(int taskState);
  void SetConsentData();

  // How state code reaches SendEventGame.
  class Seam : public IGameEvents {
   public:
    void SendEventGame(const std::string& content) override { GameFirebase::SendEventGame(content); }
  };
  Seam seam_;
  Platform::EventToken logToken_ = 0;
  bool logSubscribed_ = false;
  bool reporting_ = false;
};

}  // namespace Ombrel::Controller
