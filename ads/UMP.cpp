/*
 * Gathers ad consent in a coroutine that starts an asynchronous update and then waits frame by
 * frame for its answer. DOGatherConsent sets up the run, OnUpdated ends it or asks for the form,
 * and OnFormDismissed records the outcome and calls the done callback. isChecking marks a run in
 * progress, and statusSeen_ helps decide whether the wait goes on. Service answers pass through
 * OnMainThread before they touch this state.
 */
#include "ads/UMP.h"

#include <stdexcept>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/MainThreadDispatcher.h"
#include "platform/engine/SceneManager.h"
#include "platform/sdk/consent/ConsentInformation.h"

namespace Brisq {

using namespace Platform;
using namespace Platform::Sdk;

Handle<UMP> UMP::Instance;

namespace {
using Answer = UMP::Answer;

// A service answer, continued on the main thread while the consent object lives.
Answer OnMainThread(Handle<UMP> self, std::function<void(UMP&, std::optional<FormError>)> step) {
  // The handle is looked up after the hop, since the object can be destroyed while the step is
  // queued. The step is copied into the queue, so the answer can be called again.
  return [self, step = std::move(step)](std::optional<FormError> error) {
    MainThreadDispatcher::Enqueue([self, step, error] {
      if (UMP* u = self.get()) step(*u, error);
    });
  };
}
}  // namespace

std::string UMP::StatusText() {
  switch (ConsentInformation::status()) {
    case ConsentStatus::Unknown: return "UNKNOWN";
    case ConsentStatus::NotRequired: return "NOTREQUIRED";
    case ConsentStatus::Required: return "REQUIRED";
    case ConsentStatus::Obtained: return "OBTAINED";
  }
  return "UNKNOWN";
}

void UMP::Awake() {
  if (Instance && Instance.get() != this) {
    Object::Destroy(gameObject());
    return;
  }
  Instance = this;
  SceneManager::DontDestroyOnLoad(gameObject());
  if (Button* reset = buttonReset.get()) {
    Handle<UMP> self(this);
    reset->onClick.Add([self] {
      if (UMP* u = self.get()) u->ResetConsentInformation();
    });
  }
}

// Takes over what the service already allows, so that OnUpdated can skip the form when consent is
// in place.
void UMP::Start() { CanRequestAds = ConsentInformation::canRequestAds(); }

Routine UMP::DOGatherConsent(Continuation onCanRequestAd, std::function<void(bool)> consentSuccessAction) {
  if (!Instance) throw std::runtime_error("UMP: the consent controller is missing");
  // A second call during a run returns without waiting, and its arguments are dropped. The check
  // comes before the members are overwritten, so the first run keeps its continuation.
  if (isChecking) {
    Log::Error(logPrefix + StatusText() + " CHECKING");
    co_return;
  }
  OnCanRequestAd = std::move(onCanRequestAd);
  continuationStarted_ = false;
  continuation_ = {};
  isChecking = true;
  if (OnCanRequestAd) ConsentInformation::Reset();

  ConsentRequestParameters request;
  UMP* settings = Instance.get();
  if (settings->debugGeography != DebugGeography::Disabled) {
    request.tagForUnderAgeOfConsent = false;
    request.hasDebugSettings = true;
    request.debugSettings.debugGeography = settings->debugGeography;
    request.debugSettings.testDeviceHashedIds = settings->testDeviceIds;
  }
  Log::Info(logPrefix + StatusText() + " --> UPDATE");
  // Taken before Update, so the wait starts from the current status and not from one left by an
  // earlier run.
  statusSeen_ = ConsentInformation::status();
  ConsentInformation::Update(request, GatheringAnswer([consentSuccessAction](UMP& u, auto error) {
                               u.OnUpdated(error, consentSuccessAction);
                             }));
  Log::Info(logPrefix + StatusText() + " --> WAIT!");
  // Waiting needs both conditions: a handler that clears isChecking ends it even if the status is
  // still Required, for example after an error.
  while (isChecking && (statusSeen_ == ConsentStatus::Required || statusSeen_ == ConsentStatus::Unknown))
    co_await WaitForEndOfFrame();
  Log::Info(logPrefix + StatusText());
  if (CanRequestAds && OnCanRequestAd) co_await AwaitContinuation();
  _initialize = true;
}

// An error, or consent already in place, ends the run here without calling done; it is only passed
// on to the form step.
void UMP::OnUpdated(std::optional<FormError> error, std::function<void(bool)> done) {
  if (error) {
    Log::Info(logPrefix + StatusText() + " --> " + error->Message);
    isChecking = false;
    HasUnknownError = true;
    return;
  }
  if (CanRequestAds) {
    Log::Info(logPrefix + "Update " + StatusText() + " -- Consent has already been gathered or not required");
    isChecking = false;
    if (!OnCanRequestAd) return;
    Handle<UMP> self(this);
    MainThreadDispatcher::Enqueue([self] {
      if (UMP* u = self.get()) u->StartContinuationOnce();
    });
    return;
  }
  Log::Info(logPrefix + StatusText() + " --> LOAD AND SHOW ConsentForm If Required");
  ConsentForm::LoadAndShowConsentFormIfRequired(
      GatheringAnswer([done](UMP& u, auto formError) { u.OnFormDismissed(formError, done); }));
}

// The service changes its status on its own thread before its answer reaches the main thread; the wait goes by the
// status that came with the last answer handled, so it never ends ahead of the handler that goes with it.
UMP::Answer UMP::GatheringAnswer(std::function<void(UMP&, std::optional<FormError>)> step) {
  return OnMainThread(Handle<UMP>(this), [step = std::move(step)](UMP& u, std::optional<FormError> error) {
    u.statusSeen_ = ConsentInformation::status();
    step(u, error);
  });
}

void UMP::OnFormDismissed(std::optional<FormError> error, std::function<void(bool)> done) {
  if (error) {
    Log::Info(logPrefix + StatusText() + " --> " + error->Message);
    HasUnknownError = true;
  } else {
    Log::Info(logPrefix + StatusText() + " --> LOAD AND SHOW SUCCESS");
  }
  // Asked again on both paths, so done receives the service's current answer and not the value
  // read in Start.
  CanRequestAds = ConsentInformation::canRequestAds();
  isChecking = false;
  if (done) done(CanRequestAds);
}

void UMP::StartContinuationOnce() {
  if (continuationStarted_ || !OnCanRequestAd) return;
  // Set before StartRoutine, so a call made while the routine is starting finds the flag and does
  // not start another.
  continuationStarted_ = true;
  continuation_ = StartRoutine(OnCanRequestAd());
}

// Starts the continuation if the dispatcher has not done so yet, then waits on its id. An id of 0
// is taken as nothing to wait for.
Routine UMP::AwaitContinuation() {
  StartContinuationOnce();
  uint64_t id = continuation_.id;
  if (id == 0) co_return;
  co_await WaitWhile([id] { return Engine::current().IsRoutineRunning(id); });
}

// onComplete gets the error text on failure and nullopt on success. It is not called if this
// object is gone when the answer is handled.
void UMP::ShowPrivacyOptionsForm(Handle<Button> privacyButton,
                                 std::function<void(std::optional<std::string>)> onComplete) {
  Log::Info(logPrefix + "Showing privacy options form...");
  ConsentForm::ShowPrivacyOptionsForm(
      OnMainThread(Handle<UMP>(this), [privacyButton, onComplete](UMP& u, std::optional<FormError> error) {
        if (error) {
          std::string message = u.logPrefix + "Showing privacy options form - ERROR " + error->Message;
          Log::Error(message);
          if (onComplete) onComplete(error->Message);
          return;
        }
        if (Button* b = privacyButton.get())
          b->SetInteractable(ConsentInformation::privacyOptionsRequirementStatus() ==
                             PrivacyOptionsRequirementStatus::Required);
        Log::Info(u.logPrefix + "Showing privacy options form - SUCCESS");
        if (onComplete) onComplete(std::nullopt);
      }));
}

void UMP::ResetConsentInformation() { ConsentInformation::Reset(); }

}  // namespace Brisq
