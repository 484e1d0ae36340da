#pragma once
// Sorts the device into a quality tier once, at its first frame, and sets the engine's quality level to match
// (0 Low, 1 Balance, 2 High); afterwards answers the system's low-memory warnings by sending analytics events
// (through IGameEvents) and freeing memory. A long-lived service: the first one survives scene changes, a later
// one destroys its own object at creation. Main thread only.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SystemInfo.h"
#include "state/QualityDevice.h"

namespace Ombrel::Helper {

class GameOptimize : public Platform::Behaviour {
 public:
  QualityDevice qualityDevice = QualityDevice::Low;
  bool is_low_memory = false;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  static GameOptimize* Get();
  void OnLowMemory();
  static void ForceGarbageCollect();
  bool IsLowQuality() const { return qualityDevice == QualityDevice::Low; }
  QualityDevice GetQuality() const { return qualityDevice; }
  bool IsLowMemory() const { return is_low_memory; }
  static void SetQualityDevice(QualityDevice quality);

  // The low-end test of the tier choice, on the device facts.
  static bool IsLowEndDevice(const Platform::DeviceFacts& facts);

 private:
  void ChooseTier();
  void Unsubscribe();

  static Platform::Handle<GameOptimize> api;
  Platform::EventToken lowMemoryToken_ = 0;
  bool subscribed_ = false;
};

}  // namespace Ombrel::Helper
