/*
 * Property storage for materials: one map per value type, with getters that look up without
 * inserting, so reading an unset property leaves HasProperty false.
 */
#include "platform/render/Material.h"

namespace Platform {

Material::Material(const Shader* shader, std::string name) : name_(std::move(name)), shader_(shader) {
  colors_["_Color"] = Color::white();
}

// An unknown shader name still yields a usable material, just with a null shader.
MaterialRef Material::Create(const std::string& shaderName, std::string name) {
  return std::make_shared<Material>(Shader::Find(shaderName), std::move(name));
}

Color Material::GetColor(const std::string& property) const {
  auto it = colors_.find(property);
  return it == colors_.end() ? Color::black() : it->second;
}

float Material::GetFloat(const std::string& property) const {
  auto it = floats_.find(property);
  return it == floats_.end() ? 0.0f : it->second;
}

TextureRef Material::GetTexture(const std::string& property) const {
  auto it = textures_.find(property);
  return it == textures_.end() ? nullptr : it->second;
}

// A texture property set to null counts as present here, although GetTexture gives null either
// way.
bool Material::HasProperty(const std::string& property) const {
  return colors_.count(property) > 0 || floats_.count(property) > 0 || textures_.count(property) > 0;
}

}  // namespace Platform
