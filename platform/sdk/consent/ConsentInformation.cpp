/*
 * Plays out a consent service from a chosen mode, with no real form behind it. One static record
 * holds the mode, the status, the permission to request ads and the journal, and both classes work
 * on it. The normal order is SetMode, Update, then LoadAndShowConsentFormIfRequired, because the
 * form is shown only after an update has settled the status at Required. Status changes from an
 * update or a form happen in the delayed step, just before the callback, so the callback already
 * sees the new values.
 */
#include "platform/sdk/consent/ConsentInformation.h"

#include <thread>

#include "platform/engine/AsyncTask.h"
#include "platform/engine/Log.h"

namespace Platform::Sdk {

namespace {

struct ConsentState {
  ConsentMode mode = ConsentMode::NotRequired;
  ConsentStatus status = ConsentStatus::Unknown;
  bool canRequest = false;
  RecentRecords<std::string> journal;
};

ConsentState& state() {
  static ConsentState s;
  return s;
}

using Answer = std::function<void(std::optional<FormError>)>;

// Consent answers never come on the caller's thread, as on a device.
AsyncTask AnswerLater(float seconds, std::function<void()> step) {
  // The step is a by-value parameter and so lives in the coroutine's frame across the wait; a
  // reference could dangle once the caller has returned.
  co_await Async::Delay(seconds);
  std::thread worker(step);
  // The join holds the resuming thread until the step is finished, including its writes to the
  // shared state.
  worker.join();
}

void Settle(ConsentStatus status, bool canRequest) {
  state().status = status;
  state().canRequest = canRequest;
}

}  // namespace

float ConsentInformation::answerDelay = 0.3f;
float ConsentInformation::formDelay = 1.0f;

void ConsentInformation::SetMode(ConsentMode mode) {
  ConsentState& s = state();
  s.mode = mode;
  // Stored is the one mode that starts with consent in place, so ads may be requested even before
  // the first Update.
  bool stored = mode == ConsentMode::Stored;
  Settle(stored ? ConsentStatus::Obtained : ConsentStatus::Unknown, stored);
}

ConsentMode ConsentInformation::mode() { return state().mode; }

std::optional<ConsentMode> ConsentInformation::ParseMode(const std::string& text) {
  if (text == "notrequired") return ConsentMode::NotRequired;
  if (text == "stored") return ConsentMode::Stored;
  if (text == "form-accept") return ConsentMode::FormAccept;
  if (text == "form-decline") return ConsentMode::FormDecline;
  if (text == "update-error") return ConsentMode::UpdateError;
  if (text == "form-error") return ConsentMode::FormError;
  if (text == "silent") return ConsentMode::Silent;
  // Matching is exact and case-sensitive; an unknown word gives no mode rather than a default.
  return std::nullopt;
}

ConsentStatus ConsentInformation::status() { return state().status; }
bool ConsentInformation::canRequestAds() { return state().canRequest; }

PrivacyOptionsRequirementStatus ConsentInformation::privacyOptionsRequirementStatus() {
  // Depends on the mode alone, so the answer is the same before and after an update, and Unknown
  // is not returned.
  bool regulated = state().mode != ConsentMode::NotRequired;
  return regulated ? PrivacyOptionsRequirementStatus::Required : PrivacyOptionsRequirementStatus::NotRequired;
}

void ConsentInformation::Reset() {
  state().journal.push_back("reset");
  // The mode and the journal survive a reset. In Stored mode the status therefore goes back to
  // Unknown until the next Update settles it at Obtained.
  Settle(ConsentStatus::Unknown, false);
}

void ConsentInformation::Update(const ConsentRequestParameters& request, Answer onDone) {
  std::string line = "update";
  if (request.hasDebugSettings)
    line += " debug " + std::to_string(static_cast<int>(request.debugSettings.debugGeography)) + " " +
            std::to_string(request.debugSettings.testDeviceHashedIds.size()) + " devices";
  state().journal.push_back(line);
  // The mode is captured now, so a SetMode during the delay does not change which answer this call
  // gives.
  ConsentMode mode = state().mode;
  if (mode == ConsentMode::Silent) return;
  AnswerLater(answerDelay, [mode, onDone = std::move(onDone)] {
    if (mode == ConsentMode::UpdateError) {
      // A failed update leaves the status as it was. After SetMode(UpdateError) it stays Unknown,
      // so a following form call takes the "form not required" path.
      if (onDone) onDone(FormError{2, "Error making the consent request (simulated)."});
      return;
    }
    if (mode == ConsentMode::NotRequired) Settle(ConsentStatus::NotRequired, true);
    else if (mode == ConsentMode::Stored) Settle(ConsentStatus::Obtained, true);
    else Settle(ConsentStatus::Required, false);
    if (onDone) onDone(std::nullopt);
  });
}

const RecentRecords<std::string>& ConsentInformation::journal() { return state().journal; }
void ConsentInformation::ClearJournal() { state().journal.clear(); }

void ConsentForm::LoadAndShowConsentFormIfRequired(Answer onDismissed) {
  ConsentState& s = state();
  if (s.status != ConsentStatus::Required) {
    s.journal.push_back("form not required");
    AnswerLater(0.0f, [onDismissed = std::move(onDismissed)] {
      if (onDismissed) onDismissed(std::nullopt);
    });
    return;
  }
  // The status stays Required after this failure, so another call fails in the same way.
  if (s.mode == ConsentMode::FormError) {
    s.journal.push_back("form failed");
    AnswerLater(ConsentInformation::answerDelay, [onDismissed = std::move(onDismissed)] {
      if (onDismissed) onDismissed(FormError{7, "The consent form could not be loaded (simulated)."});
    });
    return;
  }
  s.journal.push_back("form shown");
  Log::Info("[Consent] the consent form is shown (simulated)");
  bool accept = s.mode == ConsentMode::FormAccept;
  AnswerLater(ConsentInformation::formDelay, [accept, onDismissed = std::move(onDismissed)] {
    state().journal.push_back(accept ? "form accepted" : "form declined");
    // A declined form also counts as Obtained; only canRequest tells the two outcomes apart. A
    // second call then finds that no form is required.
    Settle(ConsentStatus::Obtained, accept);
    if (onDismissed) onDismissed(std::nullopt);
  });
}

void ConsentForm::ShowPrivacyOptionsForm(Answer onDismissed) {
  state().journal.push_back("privacy form shown");
  AnswerLater(ConsentInformation::answerDelay, [onDismissed = std::move(onDismissed)] {
    if (onDismissed) onDismissed(std::nullopt);
  });
}

}  // namespace Platform::Sdk
