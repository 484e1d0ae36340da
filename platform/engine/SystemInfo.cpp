#include "platform/engine/SystemInfo.h"

#include <unistd.h>

#include <algorithm>
#include <thread>

namespace Platform {

namespace {
DeviceFacts& current() {
  static DeviceFacts f;
  return f;
}
struct Quality {
  int level = 2;
  bool pipeline = true;
};
Quality& quality() {
  static Quality q;
  return q;
}
}  // namespace

const DeviceFacts& SystemInfo::facts() { return current(); }
void SystemInfo::SetFacts(const DeviceFacts& f) { current() = f; }

void SystemInfo::ReadFromMachine() {
  long pages = sysconf(_SC_PHYS_PAGES);
  long pageSize = sysconf(_SC_PAGE_SIZE);
  if (pages > 0 && pageSize > 0) current().systemMemorySize = static_cast<int>((pages / 1024) * pageSize / 1024);
  current().processorCount = std::max(1u, std::thread::hardware_concurrency());
}

int QualitySettings::GetQualityLevel() { return quality().level; }
void QualitySettings::SetQualityLevel(int level) { quality().level = std::clamp(level, 0, 2); }
bool QualitySettings::renderPipelineAssigned() { return quality().pipeline; }
void QualitySettings::ClearRenderPipeline() { quality().pipeline = false; }
void QualitySettings::Reset() { quality() = {}; }

}  // namespace Platform
