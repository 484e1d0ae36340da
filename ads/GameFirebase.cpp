/*
 * Brings up analytics, crash reports and remote configuration behind a single wrapper object, and
 * sends the game's events. Start asks for the dependency check; its answer moves to the main
 * thread, where OnDependencies opens the services and then fetches the remote configuration.
 * Events go through static calls that look up the wrapper in api and are dropped until that setup
 * has succeeded. Error logs on the main thread are forwarded to the crash reporter once setup is
 * done.
 */
#include "ads/GameFirebase.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/MainThreadDispatcher.h"
#include "platform/engine/SceneManager.h"
#include "platform/sdk/analytics/AnalyticsService.h"
#include "platform/sdk/analytics/CrashReporter.h"
#include "platform/sdk/analytics/RemoteConfig.h"
#include "state/Event_Firebase.h"

namespace Ombrel::Controller {

using namespace Platform;
using namespace Platform::Sdk;

Handle<GameFirebase> GameFirebase::api;
bool GameFirebase::firebaseInitialized = false;

namespace {
// Continues a platform answer on the main thread, while the wrapper still exists.
void OnMainThread(Handle<GameFirebase> self, std::function<void(GameFirebase&)> step) {
  // The step runs later from the dispatcher's queue, so the handle is checked at that time and not
  // when the answer arrives.
  MainThreadDispatcher::Enqueue([self, step = std::move(step)] {
    if (GameFirebase* f = self.get()) step(*f);
  });
}
}  // namespace

void GameFirebase::Awake() {
  // The first wrapper stays. A second one destroys its own object and leaves api untouched; Start
  // and OnDestroy compare with api so that a duplicate neither initializes nor tears anything
  // down.
  if (api && api.get() != this) {
    Object::Destroy(gameObject());
    return;
  }
  api = this;
  SceneManager::DontDestroyOnLoad(gameObject());
  IGameEvents::Set(&seam_);
}

void GameFirebase::Start() {
  if (api.get() != this) return;
  InitializeFirebase();
}

void GameFirebase::OnDestroy() {
  // The log handler captures a plain this, so it must be removed before the object goes; a later
  // log line would otherwise call into a dead object.
  if (logSubscribed_) Log::messageReceived().Remove(logToken_);
  logSubscribed_ = false;
  // Only the wrapper held in api may clear the event seam, or a duplicate's end would cut off the
  // one still in use.
  if (api.get() != this) return;
  IGameEvents::Set(nullptr);
}

void GameFirebase::InitializeFirebase() {
  if (firebaseInitialized) return;
  Handle<GameFirebase> self(this);
  AnalyticsService::CheckAndFixDependencies([self](DependencyStatus status) {
    OnMainThread(self, [status](GameFirebase& f) { f.OnDependencies(static_cast<int>(status)); });
  });
}

void GameFirebase::OnDependencies(int statusValue) {
  auto status = static_cast<DependencyStatus>(statusValue);
  // On failure appFirebase stays false, so SendEvent keeps dropping events with a warning.
  if (status != DependencyStatus::Available) {
    Log::Error(std::string("Could not resolve all analytics dependencies: ") + DependencyStatusName(status));
    return;
  }
  CrashReporter::SetReportUncaughtExceptionsAsFatal(true);
  appFirebase = true;
  logToken_ = Log::messageReceived().Add(
      [this](const std::string& text, const std::string& stack, LogType type) { OnLogMessage(text, stack, type); });
  logSubscribed_ = true;
  firebaseInitialized = true;
  Log::Info("Analytics, crash reports and remote configuration initialized");
  LoadRemoteConfig();
  SetConsentData();
}

void GameFirebase::OnLogMessage(const std::string& text, const std::string& stack, LogType type) {
  if (type != LogType::Error && type != LogType::Exception) return;
  // reporting_ stops a loop: if reporting an error logs another error, the handler is entered
  // again and returns here. The main-thread check comes first, so the plain bool is never used
  // from two threads.
  if (!MainThreadDispatcher::IsMainThread() || reporting_) return;
  reporting_ = true;
  CrashReporter::LogException(text + "\n" + stack);
  reporting_ = false;
}

void GameFirebase::LogCaughtException(const std::exception& e) { CrashReporter::LogException(e.what()); }

void GameFirebase::LoadRemoteConfig() {
  Log::Info("Load remote config");
  Handle<GameFirebase> self(this);
  RemoteConfig::FetchAsync(0.0, [self](TaskState task) {
    OnMainThread(self, [task](GameFirebase& f) { f.OnFetched(static_cast<int>(task)); });
  });
}

void GameFirebase::OnFetched(int taskValue) {
  auto task = static_cast<TaskState>(taskValue);
  if (task == TaskState::Canceled)
    Log::Info("Fetch canceled.");
  else if (task == TaskState::Faulted)
    Log::Info("Fetch encountered an error.");
  else
    Log::Info("Fetch completed successfully!");
  // The task state above only chooses a log line. What happens next depends on the fetch status:
  // new values are activated on Success, while Pending and Failure leave the active ones in place.
  const ConfigInfo& info = RemoteConfig::Info();
  switch (info.lastFetchStatus) {
    case LastFetchStatus::Pending:
      Log::Info("Latest Fetch call still pending.");
      return;
    case LastFetchStatus::Failure:
      if (info.lastFetchFailureReason == FetchFailureReason::Throttled)
        Log::Info("Fetch throttled until " + info.throttledEndTime);
      else if (info.lastFetchFailureReason == FetchFailureReason::Error)
        Log::Info("Fetch failed for unknown reason");
      return;
    case LastFetchStatus::Success:
      RemoteConfig::ActivateAsync([](bool) {});
      return;
  }
}

void GameFirebase::SetConsentData() {
  try {
    AnalyticsService::SetConsent({{AnalyticsConsentType::AnalyticsStorage, AnalyticsConsentStatus::Granted},
                                  {AnalyticsConsentType::AdPersonalization, AnalyticsConsentStatus::Granted},
                                  {AnalyticsConsentType::AdUserData, AnalyticsConsentStatus::Granted},
                                  {AnalyticsConsentType::AdStorage, AnalyticsConsentStatus::Granted}});
  } catch (const std::exception&) {
    // The exception ends here, so a consent failure doesn't undo the setup before it. As the log
    // handler is already subscribed, this line also reaches the crash reporter.
    Log::Error("SetConsentData error");
  }
}

void GameFirebase::SendEventGame(const std::string& content) {
  // One event name serves all game events and the content is its single parameter:
  // "load_inter_force" is sent as EVENT_GAME with the pair EVENT_GAME, "load_inter_force".
  SendEvent(Utils::Event_Firebase::EVENT_GAME, {Utils::Event_Firebase::EVENT_GAME, content});
}

void GameFirebase::SendEvent(const std::string& name, const std::vector<std::string>& parameters) {
  try {
    GameFirebase* f = api.get();
    // Covers both a wrapper that doesn't exist and one whose setup hasn't finished or has failed.
    // The event isn't queued for later.
    if (f == nullptr || !f->appFirebase) {
      Log::Warning("Analytics is not initialized yet; this feature cannot be used now.");
      return;
    }
    if (!firebaseInitialized) return;
    SendEventFirebase(name, parameters);
  } catch (...) {
    // An event that cannot be sent is not worth a line: the game goes on without it.
  }
}

void GameFirebase::SendEventFirebase(const std::string& name, const std::vector<std::string>& parameters) {
  if (!firebaseInitialized) return;
  // The list alternates name and value: {"level", "3", "mode", "hard"} makes two parameters. With
  // an odd count the whole event is dropped without a log line, so callers must pass complete
  // pairs.
  if (parameters.size() % 2 != 0) return;
  EventParameters out;
  for (size_t i = 0; i + 1 < parameters.size(); i += 2) {
    std::string value = parameters[i + 1];
    for (size_t at = value.find(".0"); at != std::string::npos; at = value.find(".0", at)) value.erase(at, 2);
    out.emplace_back(parameters[i], value);
  }
  AnalyticsService::LogEvent(name, out);
}

}  // namespace Ombrel::Controller
