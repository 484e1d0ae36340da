/*
 * Runs the simulated consent service through its modes and checks that the attribution journal
 * keeps the developer key out. A consent case goes in a fixed order: set the mode, reset, update,
 * then load and show the form if one is required. Answers come after a delay, so each step is
 * followed by Seconds before its result is read. Mode, status and journals are static and not held
 * by the engine.
 */
#include "platform/engine/MainThreadDispatcher.h"
#include "platform/sdk/attribution/AttributionService.h"
#include "platform/sdk/consent/ConsentInformation.h"
#include "tests/platform/sdk/SdkFixture.h"

namespace SdkTest {

using namespace Platform::Sdk;

// One row per mode, with what the update and the form must lead to.
struct ConsentCase {
  const char* mode;
  bool updateError;
  bool formNeeded;
  const char* formAnswer;  // journal line after the form; "" when the form is not shown
  bool canRequestAfter;
};

// Joins the engine fixture to the parameter, so each mode runs on a fresh engine.
class ConsentModes : public SdkFixture, public ::testing::WithParamInterface<ConsentCase> {};

TEST_P(ConsentModes, UpdateThenFormAnswerOffTheMainThread) {
  const ConsentCase& c = GetParam();
  // ParseMode gives an optional that is dereferenced unchecked, so a row's mode must be a name it
  // knows.
  ConsentInformation::SetMode(*ConsentInformation::ParseMode(c.mode));
  ConsentInformation::ClearJournal();
  ConsentInformation::Reset();
  std::vector<std::string> seen;
  bool foreign = false;
  ConsentInformation::Update({}, [&](std::optional<FormError> e) {
    foreign = !Platform::MainThreadDispatcher::IsMainThread();
    seen.push_back(e ? "update error" : "updated");
  });
  Seconds(0.5f);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_TRUE(foreign);
  EXPECT_EQ(seen[0], c.updateError ? "update error" : "updated");
  // Without an update there is no form step, so formAnswer and canRequestAfter are not looked at
  // for the "update-error" row.
  if (c.updateError) return;
  EXPECT_EQ(ConsentInformation::status() == ConsentStatus::Required, c.formNeeded);
  ConsentForm::LoadAndShowConsentFormIfRequired([&](std::optional<FormError> e) {
    seen.push_back(e ? "form error" : "dismissed");
  });
  Seconds(1.5f);
  // Declining still counts as a normal dismissal. Only "form-error" hands the callback an error;
  // the refusal shows in the journal and in canRequestAds().
  EXPECT_EQ(seen.back(), std::string(c.mode) == "form-error" ? "form error" : "dismissed");
  if (*c.formAnswer) {
    EXPECT_EQ(ConsentInformation::journal().back(), c.formAnswer);
  }
  EXPECT_EQ(ConsentInformation::canRequestAds(), c.canRequestAfter);
}

INSTANTIATE_TEST_SUITE_P(Modes, ConsentModes,
                         ::testing::Values(ConsentCase{"notrequired", false, false, "form not required", true},
                                           ConsentCase{"stored", false, false, "form not required", true},
                                           ConsentCase{"form-accept", false, true, "form accepted", true},
                                           ConsentCase{"form-decline", false, true, "form declined", false},
                                           ConsentCase{"form-error", false, true, "form failed", false},
                                           ConsentCase{"update-error", true, false, "", false}),
                         [](const auto& info) {
                           std::string name = info.param.mode;
                           // GoogleTest allows no hyphens in test names, so "form-accept" becomes
                           // "formaccept".
                           std::erase(name, '-');
                           return name;
                         });

TEST_F(SdkFixture, ASilentConsentServiceNeverAnswers) {
  ConsentInformation::SetMode(ConsentMode::Silent);
  bool answered = false;
  ConsentInformation::Update({}, [&](std::optional<FormError>) { answered = true; });
  // Ten times the wait that is enough for an answer in the other modes.
  Seconds(5.0f);
  EXPECT_FALSE(answered);
}

TEST_F(SdkFixture, TheAttributionJournalNeverHoldsTheDeveloperKey) {
  AttributionService::Reset();
  AttributionService::InitSDK("sekret-key-123", "id.app", nullptr);
  AttributionService::StartSDK();
  AttributionService::Log("didReceiveConversionData", "{}");
  Seconds(1.0f);
  // Shows that the key did arrive, so its absence from the journal is not for want of a key.
  EXPECT_TRUE(AttributionService::hasDevKey());
  for (const std::string& line : AttributionService::journal()) EXPECT_EQ(line.find("sekret"), std::string::npos);
  AttributionService::Reset();
}

}  // namespace SdkTest
