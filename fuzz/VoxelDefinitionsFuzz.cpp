// The voxel definition file: any text yields definitions or a logged failure.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "platform/voxel/VoxelDefinitionFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::Quiet();
  Platform::VoxelWorldData world;
  Platform::VoxelDefinitionFile::Parse(std::string(reinterpret_cast<const char*>(data), size), "voxels.json", world);
  return 0;
}
