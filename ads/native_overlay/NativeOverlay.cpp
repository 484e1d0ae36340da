/*
 * Starts loads and wraps a client that has loaded in a handle that passes its events on. Load
 * subscribes to the client's two load events before it asks for the ad, and the first report
 * decides between a new handle and an error. The handle's constructor subscribes to the four
 * display events, and Relay brings them to the main thread. Destroy removes those four
 * subscriptions but leaves the load handlers in place.
 */
#include "ads/native_overlay/NativeOverlay.h"

#include <exception>

#include "ads/native_overlay/AdsLifecycle.h"
#include "ads/native_overlay/NativeOptionsBuilder.h"
#include "platform/engine/Log.h"
#include "platform/engine/MainThreadDispatcher.h"
#include "platform/input/Screen.h"

namespace Zelto::Monetize::Ads {

void NativeOverlay::Load(const std::string& adUnitId, int64_t refresh, LoadCallback callback) {
  const float width = static_cast<float>(Platform::Screen::width());
  const float height = static_cast<float>(Platform::Screen::height());
  const Platform::Rect safe = Platform::Screen::safeArea();
  NativeOptions::Builder builder;
  // The safe area is measured from the bottom left, so the top band is the screen height minus the
  // area's upper edge: 2400 - (60 + 2240) = 100 pixels. The end inset is the band on the right,
  // found the same way.
  builder.Template(NativeOptions::AutoTemplate())
      .PositionAndSize(0.0f, 0.0f, width, height)
      .Orientation(NativeOptions::AutoOrientation())
      .Quit(NativeOptions::INTER_QUIT, height - (safe.y + safe.height), width - (safe.x + safe.width))
      .Refresh(refresh);
  Load(*builder.Build(adUnitId), std::move(callback));
}

namespace {

// The plugin promises one report per load; should it send another, the first one stands.
bool TakeFirstReport(bool& reported, const std::string& unit) {
  if (!reported) {
    reported = true;
    return true;
  }
  Platform::Log::Warning("[NativeOverlay] unit " + unit + " reported its load again; the report is dropped");
  return false;
}

}  // namespace

void NativeOverlay::Load(const NativeOptions& options, LoadCallback callback) {
  std::shared_ptr<INativeOverlay> client = options.GetClient();
  AdsLifecycle::Register(client);
  // Shared by both handlers, so a failure reported after a success is dropped as well.
  auto reported = std::make_shared<bool>(false);
  // The handlers are stored in the client's own events; a strong pointer in them would make the
  // client own itself.
  std::weak_ptr<INativeOverlay> weak = client;
  const std::string unit = options._adUnitId;
  client->OnLoadSucceed().Add([weak, reported, callback, unit] {
    auto loaded = weak.lock();
    if (!loaded || !TakeFirstReport(*reported, unit)) return;
    // If the callback is empty or does not keep the handle, its last reference goes when this
    // handler ends, and the destructor ends the overlay.
    auto ad = std::make_shared<NativeOverlay>(loaded);
    if (callback) callback(ad, nullptr);
  });
  client->OnLoadFailed().Add([weak, reported, callback, unit](std::shared_ptr<LoadAdError> error) {
    auto failed = weak.lock();
    if (!failed || !TakeFirstReport(*reported, unit)) return;
    // Nothing else holds a failed client: end it here, or every failed retry leaves a plugin object behind.
    AdsLifecycle::Unregister(failed.get());
    failed->Destroy();
    if (callback) callback(nullptr, error);
  });
  // Comes last, because a report raised before the handlers were added would be lost.
  client->Load();
  Platform::Log::Info("[NativeOverlay] Loading native overlay ad for unit " + unit + ".");
}

// Capturing this relies on Destroy, which the destructor also runs, to remove these handlers. A
// null client gives a handle that counts as destroyed from the start.
NativeOverlay::NativeOverlay(std::shared_ptr<INativeOverlay> client) : _client(std::move(client)) {
  if (!_client) return;
  impressionToken_ = _client->OnImpression().Add([this] {
    Relay([this] { if (!OnImpression.empty()) OnImpression.Invoke(); });
  });
  clickedToken_ = _client->OnClicked().Add([this] {
    Relay([this] { if (!OnClicked.empty()) OnClicked.Invoke(); });
  });
  closedToken_ = _client->OnClosed().Add([this] {
    Relay([this] { if (!OnClosed.empty()) OnClosed.Invoke(); });
  });
  paidToken_ = _client->OnAdPaid().Add([this](const Platform::Sdk::AdValue& value) {
    // The value is captured by copy, since a queued raise runs after the reference has ended.
    Relay([this, value] { if (!OnAdPaid.empty()) OnAdPaid.Invoke(value); });
  });
}

NativeOverlay::~NativeOverlay() {
  // Destructors are noexcept by default, so an exception leaving this one would end the process.
  try {
    Destroy();
  } catch (const std::exception& e) {
    Platform::Log::Warning(std::string("[NativeOverlay] destroying a dropped overlay failed: ") + e.what());
  }
}

// Clients raise on the main thread already; the hop stays so a client that does not still reaches handlers there,
// and not at all once the handle is gone.
void NativeOverlay::Relay(std::function<void()> raise) {
  if (Platform::MainThreadDispatcher::IsMainThread()) {
    raise();
    return;
  }
  std::weak_ptr<int> alive = alive_;
  Platform::MainThreadDispatcher::Enqueue([alive, raise] {
    if (alive.lock()) raise();
  });
}

void NativeOverlay::Show() {
  if (_client) _client->Show();
}

void NativeOverlay::Hide() {
  if (_client) _client->Hide();
}

void NativeOverlay::Destroy() {
  if (!_client) return;
  // The member is cleared first, so a nested or repeated Destroy returns at once, while the local
  // pointer keeps the client alive through the steps below.
  std::shared_ptr<INativeOverlay> client = std::move(_client);
  _client = nullptr;
  Unsubscribe(client.get());
  AdsLifecycle::Unregister(client.get());
  client->Destroy();
}

void NativeOverlay::Unsubscribe(INativeOverlay* client) {
  client->OnImpression().Remove(impressionToken_);
  client->OnClicked().Remove(clickedToken_);
  client->OnClosed().Remove(closedToken_);
  client->OnAdPaid().Remove(paidToken_);
}

}  // namespace Zelto::Monetize::Ads
