#pragma once
// One linked GLSL program. Construction compiles and links with the GL context current and throws
// std::runtime_error carrying the compiler's log when that fails (a start-up error of the window). Uniform
// locations are looked up once by name and cached. Move-only; the program is deleted with the object.
#include <string>
#include <unordered_map>

namespace Platform::Sdl {

class GlProgram {
 public:
  GlProgram() = default;
  GlProgram(const std::string& name, const std::string& vertexSource, const std::string& fragmentSource);
  ~GlProgram();
  GlProgram(GlProgram&& other) noexcept;
  GlProgram& operator=(GlProgram&& other) noexcept;
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  void Use() const;
  int Uniform(const char* name);  // -1 when the program has no such active uniform
  unsigned id() const { return id_; }

 private:
  unsigned id_ = 0;
  std::unordered_map<std::string, int> uniforms_;
};

}  // namespace Platform::Sdl
