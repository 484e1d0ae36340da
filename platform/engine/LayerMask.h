#pragma once
// The 32 named object layers. Names are set once at start (the content's layer table); physics queries take masks
// built from them. An unknown name is layer -1 and contributes nothing to a mask.
#include <cstdint>
#include <initializer_list>
#include <string>

namespace Platform {

class LayerMask {
 public:
  static int NameToLayer(const std::string& name);
  static std::string LayerToName(int layer);
  static int32_t GetMask(std::initializer_list<const char*> names);
  static void SetLayerName(int layer, const std::string& name);
  static void ResetToDefaults();

  static constexpr int32_t Everything = -1;
  static constexpr int32_t Nothing = 0;
};

}  // namespace Platform
