/*
 * Keeps one process-wide map from name to sprite, plus a set of names already reported missing, so
 * Find logs each only once until Clear. Both are function-local statics, built on first use.
 */
#include "platform/ui/SpriteAtlas.h"

#include <map>
#include <set>

#include "platform/engine/Log.h"

namespace Platform {

namespace {
std::map<std::string, SpriteRef>& Sprites() {
  static std::map<std::string, SpriteRef> sprites;
  return sprites;
}
std::set<std::string>& Warned() {
  static std::set<std::string> warned;
  return warned;
}
}  // namespace

SpriteRef SpriteAtlas::Add(Sprite sprite) {
  // The name is copied before the sprite is moved from, because it is still needed as the map key.
  std::string name = sprite.name;
  auto ref = std::make_shared<const Sprite>(std::move(sprite));
  Sprites()[name] = ref;
  return ref;
}

SpriteRef SpriteAtlas::Find(const std::string& name) {
  auto it = Sprites().find(name);
  if (it != Sprites().end()) return it->second;
  if (Warned().insert(name).second) Log::Warning("Sprite not found: " + name);
  return nullptr;
}

bool SpriteAtlas::Has(const std::string& name) { return Sprites().count(name) > 0; }

std::vector<SpriteRef> SpriteAtlas::All() {
  std::vector<SpriteRef> out;
  for (const auto& [name, ref] : Sprites()) out.push_back(ref);
  return out;
}

void SpriteAtlas::Clear() {
  Sprites().clear();
  Warned().clear();
}

}  // namespace Platform
