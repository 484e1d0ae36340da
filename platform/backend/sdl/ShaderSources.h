#pragma once
// GLSL 3.30 core sources of the backend's programs. The voxel and box programs share one lighting function (a
// directional light over an ambient term, then distance fog), so chunks and models sit in the same light.
//  - voxel: chunk meshes with per-vertex colour and ambient occlusion;
//  - box: instanced unit cubes; uMode 0 lit and opaque, 1 the time-colour overlay (a see-through colour band that
//    cycles with time across the model), 2 flat colour (unlit boxes, and the outline hull grown by uGrow world units
//    per side);
//  - sprite: instanced camera-facing particles with a soft round edge.
#include <string>

namespace Platform::Sdl::ShaderSources {

std::string VoxelVertex();
std::string VoxelFragment();
std::string BoxVertex();
std::string BoxFragment();
std::string SpriteVertex();
std::string SpriteFragment();

}  // namespace Platform::Sdl::ShaderSources
