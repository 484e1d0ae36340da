#pragma once
// Opaque references to engine assets by name, as definitions carry them: a sprite, a sound clip, a material. The
// renderer and the audio service resolve the names (the content folder describes each one); state code only passes
// them on. An empty name is "none".
#include <string>

namespace Ombrel::Data {

template <class Tag>
struct AssetRef {
  std::string name;
  bool empty() const { return name.empty(); }
  bool operator==(const AssetRef&) const = default;
};

struct SpriteTag;
struct SoundTag;
struct MaterialTag;
using SpriteRef = AssetRef<SpriteTag>;
using SoundRef = AssetRef<SoundTag>;
using MaterialRef = AssetRef<MaterialTag>;

}  // namespace Ombrel::Data
