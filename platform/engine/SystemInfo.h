#pragma once
// Facts about the device the game runs on. The runner fills them from the machine; tests set them directly.
#include <string>

namespace Platform {

struct DeviceFacts {
  int systemMemorySize = 8192;    // MB
  int graphicsMemorySize = 2048;  // MB
  int graphicsShaderLevel = 50;
  int processorCount = 8;
  std::string graphicsDeviceName = "llvmpipe";
  std::string deviceModel = "PC";
  std::string operatingSystem = "Linux";
  // A stable identifier of this device (hex text), as consent test-device lists take it. Never the raw machine id.
  std::string deviceUniqueIdentifier = "0123456789abcdef0123456789abcdef";
};

class SystemInfo {
 public:
  static const DeviceFacts& facts();
  static void SetFacts(const DeviceFacts& facts);
  static void ReadFromMachine();  // memory, core count and the device identifier of this machine

  static int systemMemorySize() { return facts().systemMemorySize; }
  static int graphicsMemorySize() { return facts().graphicsMemorySize; }
  static int graphicsShaderLevel() { return facts().graphicsShaderLevel; }
  static int processorCount() { return facts().processorCount; }
  static const std::string& graphicsDeviceName() { return facts().graphicsDeviceName; }
  static const std::string& deviceModel() { return facts().deviceModel; }
  static const std::string& deviceUniqueIdentifier() { return facts().deviceUniqueIdentifier; }
};

// The project's quality levels (0 low, 1 balance, 2 high) and the render-pipeline switch the tier code clears.
class QualitySettings {
 public:
  static int GetQualityLevel();
  static void SetQualityLevel(int level);  // clamped to 0..2
  static bool renderPipelineAssigned();
  static void ClearRenderPipeline();
  static void Reset();
};

}  // namespace Platform
