#pragma once
// The client that drives one Java OverlayPlugin object through the Java bridge. It is itself the plugin's callback:
// a Java proxy bound to OverlayPluginCallback, passed as the first of the plugin's 15 constructor arguments
//   (callback, unitID String, refresh long, x, y, width, height float, template, orientation, quitType String,
//    paddingStart, paddingEnd, paddingTop, paddingBottom float, muted boolean)
// -- the insets go start, end, top, bottom. Position and size are screen pixels, origin at the top left.
//
// Load/Show/Hide/Destroy call "load", "show", "hide", "destroy"; OnApplicationPause calls "onApplicationPause" with
// one boolean. After Destroy no call reaches the plugin object any more. Calls are made on the main thread and throw
// a Platform::Sdk::JavaException when the Java side refuses them.
//
// Callbacks ("onLoadSucceed", "onLoadFailed", "onClosed", "onClicked", "onImpression", "onAdPaid") may arrive on any
// Java thread. Each first hops to the main thread (at once when already there), then stops when its event has no
// handler, then builds the event's argument and raises it. A callback that arrives after the client is gone is
// dropped. "onAdPaid" reads currency code, value in micros and precision from the paid-value object; a failure in that
// step or in a handler is caught and logged as a warning with the unit and the amount (when it could be read).
// Handler exceptions of the other events are not caught here. Make clients with std::make_shared: callbacks find
// their client through it.
#include <cstdint>
#include <memory>
#include <string>

#include "ads/native_overlay/INativeOverlay.h"
#include "platform/sdk/java/JavaObject.h"
#include "platform/sdk/java/JavaProxy.h"

namespace Zelto::Monetize::Ads {

class AndroidNativeOverlay final : public Platform::Sdk::JavaProxy,
                                   public INativeOverlay,
                                   public std::enable_shared_from_this<AndroidNativeOverlay> {
 public:
  // Must equal the Java side's names (the plugin's package ends in "zeltonativeads").
  static constexpr const char* kOverlayPluginClass = "com.hoardmania.plugins.zeltonativeads.OverlayPlugin";
  static constexpr const char* kOverlayPluginCallback = "com.hoardmania.plugins.zeltonativeads.OverlayPluginCallback";

  AndroidNativeOverlay(const std::string& unitID, int64_t refresh, float x, float y, float width, float height,
                       const std::string& templateName, const std::string& orientation, const std::string& quitType,
                       float paddingStart, float paddingEnd, float paddingTop, float paddingBottom, bool muted);

  Platform::Event<>& OnImpression() override { return onImpression_; }
  Platform::Event<>& OnClicked() override { return onClicked_; }
  Platform::Event<>& OnClosed() override { return onClosed_; }
  Platform::Event<>& OnLoadSucceed() override { return onLoadSucceed_; }
  Platform::Event<const Platform::Sdk::AdValue&>& OnAdPaid() override { return onAdPaid_; }
  Platform::Event<std::shared_ptr<LoadAdError>>& OnLoadFailed() override { return onLoadFailed_; }

  void Load() override;
  void Show() override;
  void Hide() override;
  void Destroy() override;
  void OnApplicationPause(bool pauseStatus) override;

  const Platform::Sdk::JavaObject& plugin() const { return nativeOverlayAd; }

 private:
  template <class F>
  void OnMainThread(F step);
  void BindCallbacks();
  void RaiseAdPaid(const Platform::Sdk::JavaObject& paidValue);
  static void RaisePlain(Platform::Event<>& event);

  Platform::Sdk::JavaObject nativeOverlayAd;
  std::string unitId_;
  bool destroyed_ = false;
  Platform::Event<> onImpression_;
  Platform::Event<> onClicked_;
  Platform::Event<> onClosed_;
  Platform::Event<> onLoadSucceed_;
  Platform::Event<const Platform::Sdk::AdValue&> onAdPaid_;
  Platform::Event<std::shared_ptr<LoadAdError>> onLoadFailed_;
};

}  // namespace Zelto::Monetize::Ads
