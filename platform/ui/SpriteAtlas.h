#pragma once
// The sprites of the run, by name: content adds them at start, templates and data look them up. Adding a name that
// exists replaces the entry for later lookups (holders of the old sprite keep it). Find logs one warning per unknown
// name and gives nullptr (an image without a sprite draws as a plain rectangle of its colour). Main thread only.
#include <string>
#include <vector>

#include "platform/ui/Sprite.h"

namespace Platform {

class SpriteAtlas {
 public:
  static SpriteRef Add(Sprite sprite);
  static SpriteRef Find(const std::string& name);
  static bool Has(const std::string& name);
  static std::vector<SpriteRef> All();  // by name
  static void Clear();
};

}  // namespace Platform
