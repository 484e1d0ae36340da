#pragma once
// Installs a table of physics layers: names every layer (LayerMask::SetLayerName), writes the collision matrix
// (Physics::IgnoreLayerCollision) and the layers unheard by triggers (Physics::SetLayersUnheardByTriggers), after
// resetting all three, so a table installed twice gives the same world. Call it before the first scene is built; the
// caller owns the table's contents.
//
// Collision rule, symmetric: every layer touches every layer, except the pairs the table names as ignored.
#include <span>

namespace Platform {

class LayerTable {
 public:
  struct Layer {
    int index;
    const char* name;
  };
  struct IgnoredPair {
    const char* a;
    const char* b;
  };

  static void Install(std::span<const Layer> layers, std::span<const IgnoredPair> ignoredPairs = {},
                      std::span<const char* const> unheardByTriggers = {});
};

}  // namespace Platform
