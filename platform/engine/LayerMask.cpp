/*
 * Keeps one process-wide table of 32 layer names and scans it to turn names into indices and
 * indices into bit masks.
 */
#include "platform/engine/LayerMask.h"

#include <array>

namespace Platform {

namespace {
std::array<std::string, 32>& names() {
  static std::array<std::string, 32> n = [] {
    std::array<std::string, 32> d{};
    d[0] = "Default";
    d[1] = "TransparentFX";
    d[2] = "Ignore Raycast";
    d[4] = "Water";
    d[5] = "UI";
    return d;
  }();
  return n;
}
}  // namespace

int LayerMask::NameToLayer(const std::string& name) {
  // Unnamed layers are stored as empty strings, so without this test an empty name would match the
  // first unnamed slot.
  if (name.empty()) return -1;
  const auto& n = names();
  // If two layers share a name, the lower index wins.
  for (int i = 0; i < 32; ++i)
    if (n[i] == name) return i;
  return -1;
}

std::string LayerMask::LayerToName(int layer) { return layer >= 0 && layer < 32 ? names()[layer] : std::string(); }

int32_t LayerMask::GetMask(std::initializer_list<const char*> list) {
  uint32_t mask = 0;
  for (const char* n : list) {
    int l = NameToLayer(n);
    // "Default" and "UI" give 1 | 32 = 33; the unsigned shift also keeps layer 31 well defined.
    if (l >= 0) mask |= 1u << l;
  }
  return static_cast<int32_t>(mask);
}

void LayerMask::SetLayerName(int layer, const std::string& name) {
  if (layer >= 0 && layer < 32) names()[layer] = name;
}

void LayerMask::ResetToDefaults() {
  for (auto& n : names()) n.clear();
  names()[0] = "Default";
  names()[1] = "TransparentFX";
  names()[2] = "Ignore Raycast";
  names()[4] = "Water";
  names()[5] = "UI";
}

}  // namespace Platform
