/*
 * Uploads a scene's light, ambient and fog values, or a single matrix, to a program; glUniform
 * writes to the program in use, so Use() must come first.
 */
#include "platform/backend/sdl/LightingUniforms.h"

#include "platform/backend/sdl/Gl.h"

namespace Platform::Sdl {

void SetLightingUniforms(GlProgram& program, const SceneLighting& l) {
  Vector3 d = l.lightDirection.normalized();
  // A zero vector has no direction to normalise, so light from straight above stands in for it.
  if (d == Vector3::zero()) d = Vector3::down();
  glUniform3f(program.Uniform("uLightDirection"), d.x, d.y, d.z);
  glUniform3f(program.Uniform("uLightColour"), l.lightColour.r, l.lightColour.g, l.lightColour.b);
  glUniform3f(program.Uniform("uAmbient"), l.ambientColour.r, l.ambientColour.g, l.ambientColour.b);
  glUniform3f(program.Uniform("uFogColour"), l.fogColour.r, l.fogColour.g, l.fogColour.b);
  glUniform2f(program.Uniform("uFogRange"), l.fogStart, l.fogEnd);
  glUniform1f(program.Uniform("uFogOn"), l.fog ? 1.0f : 0.0f);
}

void SetMatrixUniform(GlProgram& program, const char* name, const Matrix4x4& m) {
  // GL_FALSE sends the 16 floats as they are stored, and GL reads them column by column.
  glUniformMatrix4fv(program.Uniform(name), 1, GL_FALSE, &m.m[0][0]);
}

}  // namespace Platform::Sdl
