/*
 * Holds the shader text for three vertex and fragment pairs, returned as strings for the caller to
 * compile. The voxel and box fragment shaders are joined at run time with the shared kLighting
 * block, while the sprite pair uses neither light nor fog. Each vertex shader's outputs must match
 * its fragment shader's inputs by name and type, and the layout locations must match the vertex
 * attributes set up by the renderers.
 */
#include "platform/backend/sdl/ShaderSources.h"

namespace Platform::Sdl::ShaderSources {

namespace {

// uLightDirection is the way the light travels, hence the minus sign; it is not normalised here,
// so it must arrive with unit length. Occlusion scales the ambient part too, so 0 gives black. Fog
// blends linearly: with a range of 80 to 220, a distance of 150 gives 70 / 140, or half fog. The
// floor on the span avoids dividing by zero when both ends are equal.
const char* kLighting = R"(
uniform vec3 uLightDirection;
uniform vec3 uLightColour;
uniform vec3 uAmbient;
uniform vec3 uFogColour;
uniform vec2 uFogRange;
uniform float uFogOn;

vec3 Light(vec3 albedo, vec3 normal, float occlusion) {
  float diffuse = max(dot(normalize(normal), -uLightDirection), 0.0);
  return albedo * (uAmbient + uLightColour * diffuse) * occlusion;
}

vec3 Fog(vec3 colour, float distance) {
  float span = max(uFogRange.y - uFogRange.x, 0.001);
  float f = uFogOn * clamp((distance - uFogRange.x) / span, 0.0, 1.0);
  return mix(colour, uFogColour, f);
}
)";

}  // namespace

// There is no model matrix: aPosition must already be in world space, and the fog distance is
// measured from it directly.
std::string VoxelVertex() {
  return R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColour;
layout(location = 3) in float aOcclusion;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
out vec3 vNormal;
out vec3 vColour;
out float vOcclusion;
out float vDistance;
void main() {
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
  vNormal = aNormal;
  vColour = aColour.rgb;
  vOcclusion = aOcclusion;
  vDistance = length(aPosition - uCameraPosition);
}
)";
}

std::string VoxelFragment() {
  // GLSL wants #version ahead of everything but comments and blank space, so it is put in front of
  // the shared block rather than inside it.
  return std::string("#version 330 core\n") + kLighting + R"(
in vec3 vNormal;
in vec3 vColour;
in float vOcclusion;
in float vDistance;
out vec4 fragColour;
void main() {
  fragColour = vec4(Fog(Light(vColour, vNormal, vOcclusion), vDistance), 1.0);
}
)";
}

// The four instance columns form the model matrix. Growing divides by the box's own size, so the
// rim is equally wide on all sides: with uGrow 0.05, a side of length 2 is scaled by 1.05 and ends
// up 2.1 long. Cube normals lie along single axes, so scaling changes only their length, which
// Light() normalises.
std::string BoxVertex() {
  return R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 iColumn0;
layout(location = 3) in vec4 iColumn1;
layout(location = 4) in vec4 iColumn2;
layout(location = 5) in vec4 iColumn3;
layout(location = 6) in vec4 iColour;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform float uGrow;
out vec3 vNormal;
out vec4 vColour;
out vec3 vWorld;
out float vDistance;
void main() {
  mat4 model = mat4(iColumn0, iColumn1, iColumn2, iColumn3);
  vec3 p = aPosition;
  if (uGrow > 0.0) {
    vec3 size = vec3(length(model[0].xyz), length(model[1].xyz), length(model[2].xyz));
    p *= vec3(1.0) + 2.0 * uGrow / max(size, vec3(0.0001));
  }
  vec4 world = model * vec4(p, 1.0);
  gl_Position = uViewProjection * world;
  vNormal = mat3(model) * aNormal;
  vColour = iColour;
  vWorld = world.xyz;
  vDistance = length(world.xyz - uCameraPosition);
}
)";
}

std::string BoxFragment() {
  return std::string("#version 330 core\n") + kLighting + R"(
uniform int uMode;
uniform float uTime;
in vec3 vNormal;
in vec4 vColour;
in vec3 vWorld;
in float vDistance;
out vec4 fragColour;

vec3 Hue(float h) {
  vec3 k = clamp(abs(mod(h * 6.0 + vec3(0.0, 4.0, 2.0), 6.0) - 3.0) - 1.0, 0.0, 1.0);
  return k;
}

void main() {
  if (uMode == 2) {
    fragColour = vec4(vColour.rgb, 1.0);
    return;
  }
  if (uMode == 1) {
    float band = fract(uTime * 0.35 + (vWorld.x + vWorld.y * 1.7 + vWorld.z) * 0.12);
    vec3 tint = Light(mix(Hue(band), vec3(1.0), 0.15), vNormal, 1.0);
    fragColour = vec4(Fog(tint, vDistance), 0.55 * vColour.a);
    return;
  }
  fragColour = vec4(Fog(Light(vColour.rgb, vNormal, 1.0), vDistance), 1.0);
}
)";
}

// Corners run from -0.5 to 0.5, so the size in w is the full width. Doubling them for vCorner puts
// the edge midpoints at distance 1 from the centre.
std::string SpriteVertex() {
  return R"(#version 330 core
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 iPositionSize;
layout(location = 2) in vec4 iColour;
uniform mat4 uViewProjection;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
out vec2 vCorner;
out vec4 vColour;
void main() {
  vec3 world = iPositionSize.xyz + (uCameraRight * aCorner.x + uCameraUp * aCorner.y) * iPositionSize.w;
  gl_Position = uViewProjection * vec4(world, 1.0);
  vCorner = aCorner * 2.0;
  vColour = iColour;
}
)";
}

// Full alpha up to 0.55 of the radius, then a smooth fade to nothing at 1. The square's corners,
// at about 1.41, are discarded.
std::string SpriteFragment() {
  return R"(#version 330 core
in vec2 vCorner;
in vec4 vColour;
out vec4 fragColour;
void main() {
  float edge = 1.0 - smoothstep(0.55, 1.0, length(vCorner));
  float alpha = vColour.a * edge;
  if (alpha < 0.01) discard;
  fragColour = vec4(vColour.rgb, alpha);
}
)";
}

}  // namespace Platform::Sdl::ShaderSources
