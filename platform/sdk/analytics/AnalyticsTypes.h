/*
 * Plain data shared by the analytics service and the remote configuration. One AnalyticsScript
 * drives both, and its defaults describe a run in which every step succeeds.
 */
#pragma once
// Values and records of the analytics platform, and how the simulated one answers this run (--sdk FILE).
#include <string>
#include <utility>
#include <vector>

namespace Platform::Sdk {

// DependencyStatusName lists these one by one; a new value needs a case there, or it reads as
// "UnavailableOther".
enum class DependencyStatus { Available = 0, UnavailableDisabled, UnavailableInvalid, UnavailableMissing,
                              UnavailablePermission, UnavailableUpdateRequired, UnavailableOther };
enum class AnalyticsConsentType { AnalyticsStorage, AdPersonalization, AdUserData, AdStorage };
enum class AnalyticsConsentStatus { Denied, Granted };
enum class TaskState { Completed, Faulted, Canceled };
enum class LastFetchStatus { Success = 0, Failure = 1, Pending = 2 };
enum class FetchFailureReason { Invalid = 0, Throttled = 1, Error = 2 };

using EventParameters = std::vector<std::pair<std::string, std::string>>;

struct AnalyticsEvent {
  std::string name;
  EventParameters parameters;
};

struct AnalyticsScript {
  DependencyStatus dependencies = DependencyStatus::Available;
  // Independent of fetchStatus: a task can complete while the recorded status says Failure.
  TaskState fetchTask = TaskState::Completed;
  LastFetchStatus fetchStatus = LastFetchStatus::Success;
  FetchFailureReason failureReason = FetchFailureReason::Invalid;
  // Handed on as text, without parsing, to ConfigInfo::throttledEndTime.
  std::string throttledUntil = "2026-12-31 23:59:59";
  bool consentThrows = false;
  float answerDelay = 0.2f;
};

const char* DependencyStatusName(DependencyStatus status);

}  // namespace Platform::Sdk
