/*
 * Get keeps its cache in a function-local static map, keyed by the exact name.
 */
#include "world/NamedMaterials.h"

#include <map>

namespace Ombrel {

Platform::MaterialRef NamedMaterials::Get(const std::string& name) {
  if (name.empty()) return nullptr;
  static std::map<std::string, Platform::MaterialRef> materials;
  // The reference points into the map, so the assignment below stores the new material.
  Platform::MaterialRef& material = materials[name];
  if (!material) material = Platform::Material::Create("Standard", name);
  return material;
}

}  // namespace Ombrel
