#pragma once
// A material: a name, a shader and named properties (colours, floats, textures). The main colour is the property
// "_Color" (white for a new material), the main texture "_MainTex". The float "_Cover" (0 to 1, 0 when not set) says
// how far the main colour covers a box model's own colours: at 0 it tints them, at 1 it replaces them, so one
// material can give models of different colours one look. Reading a property that was never set gives black, 0 or
// no texture. Materials are shared by reference (MaterialRef); copying a Material makes an independent
// instance with the same values. A material without a shader draws as "Standard".
#include <map>
#include <memory>
#include <string>

#include "platform/engine/Color.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture.h"

namespace Platform {

class Material;
using MaterialRef = std::shared_ptr<Material>;

class Material {
 public:
  static constexpr const char* kCover = "_Cover";

  explicit Material(const Shader* shader, std::string name = "");
  // A new material of the named shader (no shader, with the not-found warning, when the name is unknown).
  static MaterialRef Create(const std::string& shaderName, std::string name = "");
  static MaterialRef Copy(const Material& source) { return std::make_shared<Material>(source); }

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const Shader* shader() const { return shader_; }
  void SetShader(const Shader* shader) { shader_ = shader; }

  Color color() const { return GetColor("_Color"); }
  void SetColor(Color c) { SetColor("_Color", c); }
  TextureRef mainTexture() const { return GetTexture("_MainTex"); }
  void SetMainTexture(TextureRef t) { SetTexture("_MainTex", std::move(t)); }

  void SetColor(const std::string& property, Color c) { colors_[property] = c; }
  Color GetColor(const std::string& property) const;
  void SetFloat(const std::string& property, float v) { floats_[property] = v; }
  float GetFloat(const std::string& property) const;
  void SetTexture(const std::string& property, TextureRef t) { textures_[property] = std::move(t); }
  TextureRef GetTexture(const std::string& property) const;
  bool HasProperty(const std::string& property) const;

 private:
  std::string name_;
  const Shader* shader_ = nullptr;
  std::map<std::string, Color> colors_;
  std::map<std::string, float> floats_;
  std::map<std::string, TextureRef> textures_;
};

}  // namespace Platform
