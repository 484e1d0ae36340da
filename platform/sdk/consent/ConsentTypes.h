#pragma once
// Values and records of the consent service.
#include <string>
#include <vector>

namespace Platform::Sdk {

enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };
enum class PrivacyOptionsRequirementStatus { Unknown = 0, NotRequired = 1, Required = 2 };
enum class DebugGeography { Disabled = 0, EEA = 1, NotEEA = 2, RegulatedUSState = 3, Other = 4 };

struct ConsentDebugSettings {
  DebugGeography debugGeography = DebugGeography::Disabled;
  std::vector<std::string> testDeviceHashedIds;
};

struct ConsentRequestParameters {
  bool tagForUnderAgeOfConsent = false;
  bool hasDebugSettings = false;
  ConsentDebugSettings debugSettings;
};

struct FormError {
  int ErrorCode = 0;
  std::string Message;
};

// How the simulated service answers this run (--consent):
//   notrequired   the update finds no consent needed;       stored       consent was given in an earlier run;
//   form-accept   the form is shown and the user accepts;    form-decline the form is shown and the user declines;
//   update-error  the update fails;                          form-error   the update needs a form that fails;
//   silent        the update never answers.
enum class ConsentMode { NotRequired, Stored, FormAccept, FormDecline, UpdateError, FormError, Silent };

}  // namespace Platform::Sdk
