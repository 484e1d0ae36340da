/*
 * Holds the device facts and the quality settings in two process-wide statics. ReadFromMachine
 * overwrites just the facts it can read and leaves the others, so its order with SetFacts, which
 * replaces them all, decides which values stay.
 */
#include "platform/engine/SystemInfo.h"

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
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
// 32 hex digits derived from the machine id (two FNV-1a passes with different seeds), so the id is stable on one
// machine without handing the machine id itself to SDKs.
std::string DeriveDeviceId(const std::string& machineId) {
  auto fnv = [&](uint64_t hash) {
    // The unsigned char keeps bytes above 127 from sign-extending into the hash, and the unsigned
    // product wraps at 64 bits.
    for (unsigned char c : machineId) hash = (hash ^ c) * 1099511628211ull;
    return hash;
  };
  // Two zero-padded groups of 16 digits plus the terminator make 33.
  char text[33];
  std::snprintf(text, sizeof text, "%016llx%016llx", static_cast<unsigned long long>(fnv(14695981039346656037ull)),
                static_cast<unsigned long long>(fnv(0x9e3779b97f4a7c15ull)));
  return text;
}

std::string ReadMachineId() {
  for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
    std::ifstream in(path);
    std::string id;
    // A missing or empty file fails the extraction, and the next path is tried.
    if (in >> id && !id.empty()) return id;
  }
  return {};
}

}  // namespace

const DeviceFacts& SystemInfo::facts() { return current(); }
void SystemInfo::SetFacts(const DeviceFacts& f) { current() = f; }

void SystemInfo::ReadFromMachine() {
  long pages = sysconf(_SC_PHYS_PAGES);
  long pageSize = sysconf(_SC_PAGE_SIZE);
  // Dividing by 1024 first keeps the product small: 4194304 pages of 4096 bytes give 4096 * 4096 /
  // 1024 = 16384 MB.
  if (pages > 0 && pageSize > 0) current().systemMemorySize = static_cast<int>((pages / 1024) * pageSize / 1024);
  // hardware_concurrency may return 0 when the count is unknown.
  current().processorCount = std::max(1u, std::thread::hardware_concurrency());
  const std::string machineId = ReadMachineId();
  if (!machineId.empty()) current().deviceUniqueIdentifier = DeriveDeviceId(machineId);
}

int QualitySettings::GetQualityLevel() { return quality().level; }
void QualitySettings::SetQualityLevel(int level) { quality().level = std::clamp(level, 0, 2); }
bool QualitySettings::renderPipelineAssigned() { return quality().pipeline; }
void QualitySettings::ClearRenderPipeline() { quality().pipeline = false; }
void QualitySettings::Reset() { quality() = {}; }

}  // namespace Platform
