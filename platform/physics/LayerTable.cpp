#include "platform/physics/LayerTable.h"

#include "platform/engine/LayerMask.h"
#include "platform/physics/Physics.h"

namespace Platform {

void LayerTable::Install(std::span<const Layer> layers, std::span<const IgnoredPair> ignoredPairs) {
  LayerMask::ResetToDefaults();
  for (const Layer& layer : layers) LayerMask::SetLayerName(layer.index, layer.name);
  Physics::ResetLayerCollisions();
  for (const auto& [a, b] : ignoredPairs)
    Physics::IgnoreLayerCollision(LayerMask::NameToLayer(a), LayerMask::NameToLayer(b), true);
}

}  // namespace Platform
