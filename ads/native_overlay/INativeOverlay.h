#pragma once
// The client under a NativeOverlay handle: one plugin object, its six events and its five operations. Events are
// raised on the main thread; handlers are added and removed on the main thread only.
#include <memory>

#include "platform/engine/Event.h"
#include "platform/sdk/ads/AdValue.h"

namespace Zelto::Monetize::Ads {

class LoadAdError;

class INativeOverlay {
 public:
  virtual ~INativeOverlay() = default;

  virtual Platform::Event<>& OnImpression() = 0;
  virtual Platform::Event<>& OnClicked() = 0;
  virtual Platform::Event<>& OnClosed() = 0;
  virtual Platform::Event<>& OnLoadSucceed() = 0;
  virtual Platform::Event<const Platform::Sdk::AdValue&>& OnAdPaid() = 0;
  virtual Platform::Event<std::shared_ptr<LoadAdError>>& OnLoadFailed() = 0;

  virtual void Load() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void Destroy() = 0;
  virtual void OnApplicationPause(bool pauseStatus) = 0;
};

}  // namespace Zelto::Monetize::Ads
