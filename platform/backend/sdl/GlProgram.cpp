/*
 * Builds a GLSL program from a vertex and a fragment source and hands out its uniform locations.
 * The constructor compiles both shaders, links them, and throws with the driver's log if a step
 * fails, deleting the shaders or program it had made by then. Moving passes the id and the
 * location cache on together, because locations mean something only for the program they were
 * looked up in.
 */
#include "platform/backend/sdl/GlProgram.h"

#include <stdexcept>
#include <utility>

#include "platform/backend/sdl/Gl.h"

namespace Platform::Sdl {

namespace {

std::string ShaderLog(GLuint shader) {
  GLint length = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  // GL counts the terminating null in the length and reports 0 when there is no log, so the buffer
  // gets at least one byte.
  std::string text(static_cast<size_t>(length > 0 ? length : 1), '\0');
  glGetShaderInfoLog(shader, length, nullptr, text.data());
  return text;
}

GLuint Compile(const std::string& name, GLenum kind, const std::string& source) {
  GLuint shader = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok) return shader;
  std::string log = ShaderLog(shader);
  glDeleteShader(shader);
  throw std::runtime_error("shader '" + name + "' (" + (kind == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                           ") did not compile: " + log);
}

}  // namespace

GlProgram::GlProgram(const std::string& name, const std::string& vertexSource, const std::string& fragmentSource) {
  GLuint vs = Compile(name, GL_VERTEX_SHADER, vertexSource);
  GLuint fs = 0;
  try {
    fs = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
  } catch (...) {
    glDeleteShader(vs);
    throw;
  }
  id_ = glCreateProgram();
  glAttachShader(id_, vs);
  glAttachShader(id_, fs);
  glLinkProgram(id_);
  // Once attached, a shader is only marked for deletion here; GL frees it when the program that
  // holds it is deleted.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (ok) return;
  GLint length = 0;
  glGetProgramiv(id_, GL_INFO_LOG_LENGTH, &length);
  std::string log(static_cast<size_t>(length > 0 ? length : 1), '\0');
  glGetProgramInfoLog(id_, length, nullptr, log.data());
  glDeleteProgram(id_);
  id_ = 0;
  throw std::runtime_error("shader '" + name + "' did not link: " + log);
}

GlProgram::~GlProgram() {
  if (id_) glDeleteProgram(id_);
}

GlProgram::GlProgram(GlProgram&& other) noexcept
    : id_(std::exchange(other.id_, 0u)), uniforms_(std::move(other.uniforms_)) {}

GlProgram& GlProgram::operator=(GlProgram&& other) noexcept {
  if (this == &other) return *this;
  // The program held so far must go before its id is overwritten, or it would leak. The
  // self-assignment test above keeps an object from deleting the program it is about to keep.
  if (id_) glDeleteProgram(id_);
  id_ = std::exchange(other.id_, 0u);
  uniforms_ = std::move(other.uniforms_);
  return *this;
}

void GlProgram::Use() const { glUseProgram(id_); }

// A miss is cached too: -1 is stored like any other location, so GL is asked once per name. The
// glUniform calls silently ignore location -1, so callers can set a uniform the shader does not
// use.
int GlProgram::Uniform(const char* name) {
  auto it = uniforms_.find(name);
  if (it != uniforms_.end()) return it->second;
  int location = glGetUniformLocation(id_, name);
  uniforms_.emplace(name, location);
  return location;
}

}  // namespace Platform::Sdl
