/*
 * Runs the life of one simulated ad as a chain of delayed answers posted to AdNetwork. A load
 * draws its outcome first and delivers it after loadDelay; a show then posts the opening, an
 * optional reward and the close, or a lone failure. Posted answers are not cancelled here, so the
 * flags destroyed_ and closed_ turn late ones into no-ops.
 */
#include "platform/sdk/ads/FullScreenAd.h"

#include "platform/sdk/ads/AdNetwork.h"
#include "platform/sdk/ads/AdPlaceholder.h"

namespace Platform::Sdk {

FullScreenAd::FullScreenAd(std::string format, std::string unitId, AdOutcome outcome, AdUnitScript script)
    : format_(std::move(format)), unitId_(std::move(unitId)), outcome_(outcome), script_(std::move(script)) {
  AdNetwork::AddLive(1);
}

void FullScreenAd::AnswerLoad(const std::string& format, const std::string& unitId,
                              std::function<void(AdOutcome, const AdUnitScript&)> answer) {
  AdScript& scripts = AdScript::Current();
  AdOutcome outcome = scripts.NextOutcome(format, unitId);
  // Outcome and script are copied into the answer, so changing the scripts during the delay does
  // not alter a load already under way.
  AdUnitScript script = scripts.ScriptFor(format, unitId);
  AdNetwork::Record("load " + format + " " + unitId + " -> " + AdScript::OutcomeName(outcome));
  AdNetwork::Answer(script.loadDelay, [outcome, script, answer = std::move(answer)] { answer(outcome, script); });
}

std::string FullScreenAd::GetResponseInfo() const {
  return "{ \"adapter\": \"simulated\", \"format\": \"" + format_ + "\", \"unit\": \"" + unitId_ + "\" }";
}

void FullScreenAd::Destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  AdNetwork::AddLive(-1);
  AdNetwork::Record("destroy " + format_ + " " + unitId_);
  // A non-zero id means the show opened and paused the application, so the resume here or in Close
  // happens once per pause.
  if (placeholder_ != 0) {
    AdPlaceholder::Hide(placeholder_);
    placeholder_ = 0;
    AdNetwork::ResumeApplication();
  }
}

// The ad must already be owned by a shared_ptr, or shared_from_this throws.
void FullScreenAd::ShowContent(std::function<void()> onReward) {
  if (!CanShowAd()) {
    AdNetwork::Record("show refused " + format_ + " " + unitId_);
    return;
  }
  shown_ = true;
  AdNetwork::Record("show " + format_ + " " + unitId_);
  // A shown ad stays alive on the network's side until it closes, whoever else lets go of it.
  std::shared_ptr<FullScreenAd> self = shared_from_this();
  if (outcome_ == AdOutcome::Fail) {
    AdNetwork::Answer(0.0f, [self] {
      if (self->destroyed_) return;
      self->OnAdFullScreenContentFailed.Invoke(AdError{1, "simulated-ads", "The ad could not be shown."});
    });
    return;
  }
  AdNetwork::Answer(0.0f, [self] {
    if (self->destroyed_) return;
    AdNetwork::PauseApplication();
    // The player may close it before its time, as on a device: a reward not earned by then is not given.
    std::weak_ptr<FullScreenAd> weak = self;
    self->placeholder_ = AdPlaceholder::Show("Ad: " + self->format_ + " " + self->unitId_, [weak] {
      if (auto ad = weak.lock()) ad->Close();
    });
    self->OnAdPaid.Invoke(AdValue{AdValue::PrecisionType::Precise, self->script_.paidMicros, self->script_.currency});
  });
  bool early = outcome_ == AdOutcome::EarlyClose;
  if (onReward && !early) {
    // With the default times the reward is due at 4 s and the close at 5 s; a tap at 3 s sets
    // closed_, and this step then returns without a reward.
    AdNetwork::Answer(script_.rewardAfter, [self, onReward] {
      if (self->destroyed_ || self->closed_) return;
      AdNetwork::Record("reward " + self->format_ + " " + self->unitId_);
      onReward();
    });
  }
  AdNetwork::Answer(early ? script_.earlyCloseAfter : script_.closeAfter, [self] { self->Close(); });
}

void FullScreenAd::Close() {
  if (destroyed_ || closed_) return;
  // Set before the event is raised, so the scripted close that follows a tap does nothing.
  closed_ = true;
  AdNetwork::Record("close " + format_ + " " + unitId_);
  if (placeholder_ != 0) {
    AdPlaceholder::Hide(placeholder_);
    placeholder_ = 0;
    AdNetwork::ResumeApplication();
  }
  OnAdFullScreenContentClosed.Invoke();
}

}  // namespace Platform::Sdk
