#pragma once
// The consent flow: gathers consent through the consent service before the ad manager starts the ads SDK, offers
// the privacy-options form and a reset of the stored consent. A singleton across scenes; a second one destroys its
// own object.
//
// The service answers on a thread of its own; each answer is handled on the main thread (the handlers hop first),
// so the done callback, which starts routines, and the flags are only ever touched there. The gathering's wait reads
// the status that came with the last answer handled, so a status the service has changed ahead of its answer does not
// end the wait before that answer's handler has run (after an accepted form: the done callback, then the
// continuation as the gathering's nested step). The continuation may be
// driven twice, by the dispatcher after an update that finds consent in place and as the gathering's nested step:
// it runs once, and the nested step waits for that one run to end.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/sdk/consent/ConsentTypes.h"
#include "platform/ui/Button.h"

namespace Brisq {

class UMP : public Platform::Behaviour {
 public:
  using Continuation = std::function<Platform::Routine()>;
  using Answer = std::function<void(std::optional<Platform::Sdk::FormError>)>;

  std::string logPrefix = "UMP ";
  bool HasUnknownError = false;
  bool CanRequestAds = false;
  Platform::Sdk::DebugGeography debugGeography = Platform::Sdk::DebugGeography::Disabled;
  std::vector<std::string> testDeviceIds;
  Platform::Handle<Platform::Button> buttonReset;
  static Platform::Handle<UMP> Instance;

  bool Initialize() const { return _initialize; }
  Platform::Routine DOGatherConsent(Continuation onCanRequestAd, std::function<void(bool)> consentSuccessAction);
  void ShowPrivacyOptionsForm(Platform::Handle<Platform::Button> privacyButton,
                              std::function<void(std::optional<std::string>)> onComplete);
  void ResetConsentInformation();

  void Awake() override;
  void Start() override;

  // The status as the log lines write it: UNKNOWN, NOTREQUIRED, REQUIRED or OBTAINED.
  static std::string StatusText();

 private:
  void OnUpdated(std::optional<Platform::Sdk::FormError> error, std::function<void(bool)> done);
  void OnFormDismissed(std::optional<Platform::Sdk::FormError> error, std::function<void(bool)> done);
  Answer GatheringAnswer(std::function<void(UMP&, std::optional<Platform::Sdk::FormError>)> step);
  void StartContinuationOnce();
  Platform::Routine AwaitContinuation();

  bool _initialize = false;
  Continuation OnCanRequestAd;
  bool isChecking = false;
  Platform::Sdk::ConsentStatus statusSeen_ = Platform::Sdk::ConsentStatus::Unknown;  // as of the last answer handled
  bool continuationStarted_ = false;
  Platform::RoutineHandle continuation_;
};

}  // namespace Brisq
