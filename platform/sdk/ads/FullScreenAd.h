#pragma once
// One loaded full-screen ad of the simulated network (app-open, interstitial or rewarded). Made only by a format's
// static Load and held by shared pointer. It can show once. A show follows the outcome its load drew (AdScript): the
// application is paused and the placeholder drawn, the paid event raised, then (rewarded) the reward and the close,
// which removes the placeholder and resumes the application; or the failed-to-show event. A tap on the
// placeholder's close control closes it at once, as the scripted close would, and a reward not yet given is not
// given. Destroy ends it at any point: nothing more is raised and a shown placeholder goes. Events are raised where
// AdNetwork raises answers.
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Event.h"
#include "platform/sdk/ads/AdError.h"
#include "platform/sdk/ads/AdScript.h"
#include "platform/sdk/ads/AdValue.h"

namespace Platform::Sdk {

class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
 public:
  FullScreenAd(std::string format, std::string unitId, AdOutcome outcome, AdUnitScript script);
  virtual ~FullScreenAd() = default;
  FullScreenAd(const FullScreenAd&) = delete;
  FullScreenAd& operator=(const FullScreenAd&) = delete;

  bool CanShowAd() const { return !shown_ && !destroyed_; }
  void Destroy();
  bool destroyed() const { return destroyed_; }
  bool shown() const { return shown_; }
  const std::string& unitId() const { return unitId_; }
  const std::string& format() const { return format_; }
  std::string GetResponseInfo() const;

  Event<AdValue> OnAdPaid;
  Event<> OnAdFullScreenContentClosed;
  Event<const AdError&> OnAdFullScreenContentFailed;

 protected:
  // Answers a load of this format after the script's delay with a new ad or an error.
  template <class T>
  static void LoadFormat(const std::string& format, const std::string& unitId,
                         std::function<void(std::shared_ptr<T>, const AdError*)> callback);
  void ShowContent(std::function<void()> onReward);

 private:
  static void AnswerLoad(const std::string& format, const std::string& unitId,
                         std::function<void(AdOutcome, const AdUnitScript&)> answer);
  void Close();

  std::string format_;
  std::string unitId_;
  AdOutcome outcome_;
  AdUnitScript script_;
  bool shown_ = false;
  bool destroyed_ = false;
  bool closed_ = false;
  int placeholder_ = 0;
};

template <class T>
void FullScreenAd::LoadFormat(const std::string& format, const std::string& unitId,
                              std::function<void(std::shared_ptr<T>, const AdError*)> callback) {
  AnswerLoad(format, unitId, [format, unitId, callback](AdOutcome outcome, const AdUnitScript& script) {
    if (!callback) return;
    if (outcome == AdOutcome::NoFill) {
      AdError error{3, "simulated-ads", "No fill."};
      callback(nullptr, &error);
      return;
    }
    callback(std::make_shared<T>(unitId, outcome, script), nullptr);
  });
}

}  // namespace Platform::Sdk
