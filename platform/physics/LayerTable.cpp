/*
 * Replaces the layer names, the collision matrix and the trigger mask in turn, resetting or
 * overwriting each so nothing remains of an earlier table.
 */
#include "platform/physics/LayerTable.h"

#include "platform/engine/LayerMask.h"
#include "platform/physics/Physics.h"

namespace Platform {

void LayerTable::Install(std::span<const Layer> layers, std::span<const IgnoredPair> ignoredPairs,
                         std::span<const char* const> unheardByTriggers) {
  LayerMask::ResetToDefaults();
  for (const Layer& layer : layers) LayerMask::SetLayerName(layer.index, layer.name);
  Physics::ResetLayerCollisions();
  // Pairs are given by name, so this must come after the naming loop.
  for (const auto& [a, b] : ignoredPairs)
    Physics::IgnoreLayerCollision(LayerMask::NameToLayer(a), LayerMask::NameToLayer(b), true);
  // Starts from 0, so a table without such names clears the earlier mask.
  int32_t unheard = 0;
  for (const char* name : unheardByTriggers) unheard |= LayerMask::GetMask({name});
  Physics::SetLayersUnheardByTriggers(unheard);
}

}  // namespace Platform
