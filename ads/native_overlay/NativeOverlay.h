#pragma once
// The handle of one loaded native overlay, and the two ways to load one.
//
//   NativeOverlay::Load(unitId, refresh, callback)   full screen: the whole screen, AutoTemplate/AutoOrientation,
//                                                    quit "inter" with insets top and end from the bands outside
//                                                    the safe area; then as below.
//   NativeOverlay::Load(options, callback)           a new client and plugin object for every load, registered for
//                                                    pause forwarding (AdsLifecycle), then "load".
//
// The callback runs on the main thread exactly once per load that the plugin answers: (handle, nullptr) when it
// loaded, (nullptr, error) when it failed. A failed load's client is destroyed at once (plugin object and pause
// registration gone) before the callback runs. A plugin that reports again is logged and ignored. A load the plugin
// never answers never calls back. Build's std::invalid_argument (empty unit id or template) reaches the caller of
// Load before any plugin object exists.
//
// The handle's events OnImpression, OnClicked, OnClosed and OnAdPaid are raised on the main thread, skipped when they
// have no handler. Show and Hide pass to the plugin; Destroy ends the pause registration and the plugin object and
// drops the client; after it Show, Hide and Destroy do nothing. Dropping the last reference to a handle destroys it
// too, so an overlay nobody holds leaves nothing behind. Exceptions from handlers are not caught by the kit (those of
// OnAdPaid are, and logged, by the client). Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ads/native_overlay/INativeOverlay.h"
#include "ads/native_overlay/LoadAdError.h"
#include "ads/native_overlay/NativeOptions.h"
#include "platform/engine/Event.h"
#include "platform/sdk/ads/AdValue.h"

namespace Zelto::Monetize::Ads {

class NativeOverlay {
 public:
  using LoadCallback = std::function<void(std::shared_ptr<NativeOverlay> ad, std::shared_ptr<LoadAdError> error)>;

  static void Load(const std::string& adUnitId, int64_t refresh, LoadCallback callback);
  static void Load(const NativeOptions& options, LoadCallback callback);

  explicit NativeOverlay(std::shared_ptr<INativeOverlay> client);
  ~NativeOverlay();
  NativeOverlay(const NativeOverlay&) = delete;
  NativeOverlay& operator=(const NativeOverlay&) = delete;

  void Show();
  void Hide();
  void Destroy();
  bool destroyed() const { return _client == nullptr; }

  Platform::Event<> OnImpression;
  Platform::Event<> OnClicked;
  Platform::Event<> OnClosed;
  Platform::Event<const Platform::Sdk::AdValue&> OnAdPaid;

 private:
  void Relay(std::function<void()> raise);
  void Unsubscribe(INativeOverlay* client);

  std::shared_ptr<INativeOverlay> _client;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  Platform::EventToken impressionToken_ = 0, clickedToken_ = 0, closedToken_ = 0, paidToken_ = 0;
};

}  // namespace Zelto::Monetize::Ads
