/*
 * Drives a Java overlay object and turns its callbacks into events on the main thread. The
 * constructor binds the callback names and hands this object to Java as the proxy; later calls go
 * out through nativeOverlayAd, and callbacks come back through OnMainThread. Instances must be
 * owned by a shared_ptr, or weak_from_this yields nothing and the callbacks are dropped. After
 * Destroy the outgoing calls do nothing.
 */
#include "ads/native_overlay/AndroidNativeOverlay.h"

#include <exception>
#include <optional>

#include "ads/native_overlay/LoadAdError.h"
#include "platform/engine/Log.h"
#include "platform/engine/MainThreadDispatcher.h"

namespace Zelto::Monetize::Ads {

using Platform::Sdk::AdValue;
using Platform::Sdk::JavaObject;
using Platform::Sdk::JavaValue;

AndroidNativeOverlay::AndroidNativeOverlay(const std::string& unitID, int64_t refresh, float x, float y, float width,
                                           float height, const std::string& templateName,
                                           const std::string& orientation, const std::string& quitType,
                                           float paddingStart, float paddingEnd, float paddingTop,
                                           float paddingBottom, bool muted)
    : JavaProxy(kOverlayPluginCallback), unitId_(unitID) {
  // Binding comes first, so the handlers exist before the Java object receives the proxy and could
  // call it.
  BindCallbacks();
  nativeOverlayAd = JavaObject(kOverlayPluginClass, static_cast<const JavaProxy&>(*this), unitID, refresh, x, y,
                               width, height, templateName, orientation, quitType, paddingStart, paddingEnd,
                               paddingTop, paddingBottom, muted);
}

// Resumes `step` on the main thread with a live client; a client gone by then drops it.
template <class F>
void AndroidNativeOverlay::OnMainThread(F step) {
  std::weak_ptr<AndroidNativeOverlay> weak = weak_from_this();
  // A callback made on the main thread runs its step before returning to Java; from another thread
  // the step runs later, from the queue.
  if (Platform::MainThreadDispatcher::IsMainThread()) {
    if (auto self = weak.lock()) step(*self);
    return;
  }
  Platform::MainThreadDispatcher::Enqueue([weak, step] {
    if (auto self = weak.lock()) step(*self);
  });
}

void AndroidNativeOverlay::RaisePlain(Platform::Event<>& event) {
  if (event.empty()) return;
  event.Invoke();
}

void AndroidNativeOverlay::BindCallbacks() {
  // Takes a pointer to member, so the event is looked up on the client that is still alive when
  // the step runs.
  auto plain = [this](Platform::Event<> AndroidNativeOverlay::*event) {
    return [this, event](const std::vector<JavaValue>&) {
      OnMainThread([event](AndroidNativeOverlay& self) { RaisePlain(self.*event); });
      return JavaValue();
    };
  };
  Bind("onLoadSucceed", plain(&AndroidNativeOverlay::onLoadSucceed_));
  Bind("onClosed", plain(&AndroidNativeOverlay::onClosed_));
  Bind("onClicked", plain(&AndroidNativeOverlay::onClicked_));
  Bind("onImpression", plain(&AndroidNativeOverlay::onImpression_));
  Bind("onLoadFailed", [this](const std::vector<JavaValue>& args) {
    // Wrapped before the hop, since args is a reference that need not outlive this call. With no
    // arguments an empty JavaObject is passed on.
    JavaObject error = args.empty() ? JavaObject() : JavaObject::Wrap(args[0]);
    OnMainThread([error](AndroidNativeOverlay& self) {
      if (self.onLoadFailed_.empty()) return;
      self.onLoadFailed_.Invoke(std::make_shared<LoadAdError>(error));
    });
    return JavaValue();
  });
  Bind("onAdPaid", [this](const std::vector<JavaValue>& args) {
    JavaObject paid = args.empty() ? JavaObject() : JavaObject::Wrap(args[0]);
    OnMainThread([paid](AndroidNativeOverlay& self) { self.RaiseAdPaid(paid); });
    return JavaValue();
  });
}

void AndroidNativeOverlay::RaiseAdPaid(const JavaObject& paidValue) {
  // Declared outside the try block so that the warning can give the amount if a later call or a
  // listener throws.
  std::optional<int64_t> micros;
  try {
    AdValue value;
    value.CurrencyCode = paidValue.Call<std::string>("getCurrencyCode");
    micros = paidValue.Call<int64_t>("getValueMicros");
    value.Value = *micros;
    const int32_t precision = paidValue.Call<int32_t>("getPrecisionType");
    // Codes 0 to 3 are cast as they are; another one, such as 7, becomes Unknown.
    value.Precision = precision >= 0 && precision <= 3 ? static_cast<AdValue::PrecisionType>(precision)
                                                       : AdValue::PrecisionType::Unknown;
    if (onAdPaid_.empty()) return;
    onAdPaid_.Invoke(value);
  } catch (const std::exception& e) {
    // Revenue that goes missing must leave a trace: the unit and, when it was read, the amount.
    Platform::Log::Warning("[NativeOverlay] paid event of unit " + unitId_ + " lost (" +
                           (micros ? std::to_string(*micros) + " micros" : std::string("amount unread")) +
                           "): " + e.what());
  } catch (...) {
    Platform::Log::Warning("[NativeOverlay] paid event of unit " + unitId_ + " lost");
  }
}

void AndroidNativeOverlay::Load() {
  if (destroyed_) return;
  nativeOverlayAd.Call("load");
}

void AndroidNativeOverlay::Show() {
  if (destroyed_) return;
  nativeOverlayAd.Call("show");
}

void AndroidNativeOverlay::Hide() {
  if (destroyed_) return;
  nativeOverlayAd.Call("hide");
}

void AndroidNativeOverlay::Destroy() {
  if (destroyed_) return;
  // Set before the call, so a nested Destroy or Show made while it runs is ignored and the Java
  // side is told once.
  destroyed_ = true;
  nativeOverlayAd.Call("destroy");
}

void AndroidNativeOverlay::OnApplicationPause(bool pauseStatus) {
  if (destroyed_) return;
  nativeOverlayAd.Call("onApplicationPause", pauseStatus);
}

}  // namespace Zelto::Monetize::Ads
