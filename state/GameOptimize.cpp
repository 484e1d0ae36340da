/*
 * Picks a quality tier from memory, graphics and processor facts, then listens for low-memory
 * warnings. Awake settles which instance is current, Start chooses the tier and subscribes, and
 * OnDestroy ends the subscription. The static SetQualityDevice can override the tier later through
 * the current instance. Each warning unloads assets, collects garbage and leaves a flag set for
 * others to read.
 */
#include "state/GameOptimize.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "state/IGameEvents.h"

namespace Ombrel::Helper {

using Platform::QualitySettings;

Platform::Handle<GameOptimize> GameOptimize::api;

void GameOptimize::Awake() {
  if (api && api.get() != this) {
    Platform::Object::Destroy(gameObject());
    return;
  }
  api = this;
  Platform::SceneManager::DontDestroyOnLoad(gameObject());
}

void GameOptimize::Start() {
  ChooseTier();
  // Drops an earlier subscription first, so a repeated Start doesn't leave two handlers. The
  // handler captures this, which is why OnDestroy must remove it as well.
  Unsubscribe();
  lowMemoryToken_ = Platform::Application::lowMemory().Add([this] { OnLowMemory(); });
  subscribed_ = true;
}

void GameOptimize::OnDestroy() { Unsubscribe(); }

// The flag, not the token's value, tells whether there is something to remove, so this can be
// called before Start or twice in a row.
void GameOptimize::Unsubscribe() {
  if (!subscribed_) return;
  Platform::Application::lowMemory().Remove(lowMemoryToken_);
  subscribed_ = false;
}

GameOptimize* GameOptimize::Get() { return api.get(); }

// Memory sizes are in megabytes. A device with 4096 MB is low-end with four cores, but passes that
// test with eight. Exactly 3072 MB is low-end whatever the rest says.
bool GameOptimize::IsLowEndDevice(const Platform::DeviceFacts& facts) {
  if (facts.systemMemorySize <= 3072) return true;
  if (facts.graphicsMemorySize < 512) return true;
  if (facts.graphicsShaderLevel < 30) return true;
  if (facts.processorCount <= 4 && facts.systemMemorySize <= 4096) return true;
  // Matching runs on a lower-case copy, so the spelling of the device name doesn't matter. The
  // lambda takes unsigned char because std::tolower is undefined for negative values.
  std::string chip = facts.graphicsDeviceName;
  std::transform(chip.begin(), chip.end(), chip.begin(), [](unsigned char c) { return std::tolower(c); });
  bool weakChip = chip.find("mali-400") != std::string::npos || chip.find("powervr") != std::string::npos ||
                  chip.find("adreno 3") != std::string::npos || chip.find("tegra") != std::string::npos;
  // A listed chip alone isn't enough: with 2048 MB of graphics memory or more the device still
  // passes.
  return weakChip && facts.graphicsMemorySize < 2048;
}

void GameOptimize::ChooseTier() {
  // Other platforms get High without their device facts being read.
  if (!Platform::Application::isMobilePlatform()) {
    qualityDevice = QualityDevice::High;
    QualitySettings::SetQualityLevel(2);
    return;
  }
  const Platform::DeviceFacts& facts = Platform::SystemInfo::facts();
  Platform::Log::Info("Total RAM: " + std::to_string(facts.systemMemorySize) + " MB");
  Platform::Log::Info("Total Graphic Memory: " + std::to_string(facts.graphicsMemorySize) + " MB");
  qualityDevice = QualityDevice::Low;
  if (IsLowEndDevice(facts)) {
    // Part of the automatic choice only; SetQualityDevice with Low changes the level and leaves
    // the render pipeline alone.
    QualitySettings::ClearRenderPipeline();
    QualitySettings::SetQualityLevel(0);
    qualityDevice = QualityDevice::Low;
    Platform::Log::Info("low quality");
  } else if (facts.systemMemorySize < 8000) {
    // Reached only by devices that passed the low-end test: 6144 MB gives Balance, 8000 MB already
    // gives High.
    QualitySettings::SetQualityLevel(1);
    qualityDevice = QualityDevice::Balance;
    Platform::Log::Info("balance quality");
  } else {
    QualitySettings::SetQualityLevel(2);
    qualityDevice = QualityDevice::High;
    Platform::Log::Info("high quality");
  }
}

// One warning sends two events, since ForceGarbageCollect reports its own. The flag is never reset
// in this class, so it means that a warning has come at some time, not that memory is low now.
void GameOptimize::OnLowMemory() {
  IGameEvents::Current().SendEventGame("low_memory");
  Platform::Application::UnloadUnusedAssets();
  ForceGarbageCollect();
  is_low_memory = true;
}

void GameOptimize::ForceGarbageCollect() {
  IGameEvents::Current().SendEventGame("garbage_collect");
  Platform::Application::CollectGarbage();
}

void GameOptimize::SetQualityDevice(QualityDevice quality) {
  GameOptimize* service = Get();
  if (service == nullptr) return;
  service->qualityDevice = quality;
  // The subtraction matches the levels set by ChooseTier as long as Low, Balance and High are
  // numbered 1, 2 and 3. A tier outside these is stored, but the engine's level stays as it was.
  if (quality == QualityDevice::Low || quality == QualityDevice::Balance || quality == QualityDevice::High)
    QualitySettings::SetQualityLevel(static_cast<int>(quality) - 1);
}

}  // namespace Ombrel::Helper
