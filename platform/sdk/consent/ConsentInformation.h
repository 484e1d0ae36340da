#pragma once
// The simulated consent service. Every answer (update, form, privacy form) comes after a short delay of real time on
// a thread of its own that is joined at once: callers that touch main-thread state must hop there first. The user's
// part of a shown form takes formDelay. The journal lists the latest calls ("reset", "update",
// "update debug EEA 2 devices", "form shown", ...). Main thread only for the calls themselves.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/RecentRecords.h"
#include "platform/sdk/consent/ConsentTypes.h"

namespace Platform::Sdk {

class ConsentInformation {
 public:
  static void SetMode(ConsentMode mode);  // also resets the stored state to what the mode starts from
  static ConsentMode mode();
  static std::optional<ConsentMode> ParseMode(const std::string& text);
  static float answerDelay;
  static float formDelay;

  static ConsentStatus status();
  static bool canRequestAds();
  static PrivacyOptionsRequirementStatus privacyOptionsRequirementStatus();
  static void Reset();
  // The answer carries an error, or none when the information is up to date.
  static void Update(const ConsentRequestParameters& request, std::function<void(std::optional<FormError>)> onDone);

  static const RecentRecords<std::string>& journal();
  static void ClearJournal();
};

class ConsentForm {
 public:
  static void LoadAndShowConsentFormIfRequired(std::function<void(std::optional<FormError>)> onDismissed);
  static void ShowPrivacyOptionsForm(std::function<void(std::optional<FormError>)> onDismissed);
};

}  // namespace Platform::Sdk
