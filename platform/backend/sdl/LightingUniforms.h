#pragma once
// Sets the shared lighting uniforms (see ShaderSources) of a program that is in use.
#include "platform/backend/sdl/GlProgram.h"
#include "platform/backend/sdl/SceneLighting.h"
#include "platform/engine/Matrix4x4.h"

namespace Platform::Sdl {

void SetLightingUniforms(GlProgram& program, const SceneLighting& lighting);
void SetMatrixUniform(GlProgram& program, const char* name, const Matrix4x4& m);

}  // namespace Platform::Sdl
