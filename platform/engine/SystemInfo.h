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
};

class SystemInfo {
 public:
  static const DeviceFacts& facts();
  static void SetFacts(const DeviceFacts& facts);
  static void ReadFromMachine();  // memory and core count of this machine

  static int systemMemorySize() { return facts().systemMemorySize; }
  static int graphicsMemorySize() { return facts().graphicsMemorySize; }
  static int graphicsShaderLevel() { return facts().graphicsShaderLevel; }
  static int processorCount() { return facts().processorCount; }
  static const std::string& graphicsDeviceName() { return facts().graphicsDeviceName; }
  static const std::string& deviceModel() { return facts().deviceModel; }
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
