#pragma once
// Shaders are names the window backend knows how to draw. Find looks a name up among the built-in shaders and the
// ones content registered; an unknown name logs one warning per name and gives nullptr. Shader pointers stay valid
// for the whole run. Built in: "Standard", "Custom/Standard_TimeColor_Overlay" (a see-through colour band cycling
// over time, drawn over another model), "UI/Default", "Skybox/Procedural", "Particles/Standard Unlit", "Unlit/Color".
#include <string>

namespace Platform {

class Shader {
 public:
  const std::string& name() const { return name_; }

  static const Shader* Find(const std::string& name);
  // Adds a shader name (or returns the one already known).
  static const Shader* Register(const std::string& name);

  explicit Shader(std::string name) : name_(std::move(name)) {}

 private:
  std::string name_;
};

}  // namespace Platform
