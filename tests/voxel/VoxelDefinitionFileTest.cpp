/*
 * Checks how voxel definitions are read: a faulty entry costs a warning while the others still
 * load, but text without the list, or that isn't JSON, fails as a whole. One test runs Parse over
 * a table of short texts, and the other loads the game's own file and checks a few of its values.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Log.h"
#include "platform/voxel/VoxelDefinitionFile.h"

namespace {

using namespace Platform;

TEST(VoxelDefinitionFile, ReadsWhatItCanAndLogsTheRest) {
  struct Case {
    const char* what;
    const char* text;
    bool ok;
    std::vector<std::string> names;
    int warnings;
  };
  // A bad colour keeps its voxel, whereas a wrong type, a missing name or a repeated name drops
  // the entry.
  const Case cases[] = {
      {"two voxels",
       R"({"voxels":[{"name":"A","color":"#010203"},{"name":"B","walkable":false}]})",
       true,
       {"A", "B"},
       0},
      {"no name", R"({"voxels":[{"color":"#010203"},{"name":"B"}]})", true, {"B"}, 1},
      {"a bad colour", R"({"voxels":[{"name":"A","color":"red"}]})", true, {"A"}, 1},
      {"a wrong type", R"({"voxels":[{"name":"A","solid":"yes"},{"name":"B"}]})", true, {"B"}, 1},
      {"a duplicate", R"({"voxels":[{"name":"A"},{"name":"A"}]})", true, {"A"}, 1},
      {"no list", R"({"voxel":[]})", false, {}, 0},
      {"not JSON", R"({"voxels":[)", false, {}, 0},
  };
  for (const Case& c : cases) {
    int warnings = 0;
    // The listener holds a reference to this round's counter, so it is removed right after Parse.
    auto token = Log::messageReceived().Add([&](const std::string&, const std::string&, LogType t) {
      if (t == LogType::Warning) ++warnings;
    });
    VoxelWorldData data;
    EXPECT_EQ(VoxelDefinitionFile::Parse(c.text, "test", data), c.ok) << c.what;
    Log::messageReceived().Remove(token);
    std::vector<std::string> names;
    for (const auto& d : data.definitions) names.push_back(d.name);
    EXPECT_EQ(names, c.names) << c.what;
    EXPECT_EQ(warnings, c.warnings) << c.what;
  }
}

TEST(VoxelDefinitionFile, TheGamesFileHoldsTheCityVoxels) {
  VoxelWorldData data;
  ASSERT_TRUE(VoxelDefinitionFile::Load(std::string(HM_CONTENT_DIR) + "/voxels.json", data));
  // Stops the test on a wrong count, since the lines below index into the list.
  ASSERT_EQ(data.definitions.size(), 5u);
  EXPECT_EQ(data.definitions[0].name, "Road");
  EXPECT_EQ(data.definitions[0].color, (Color32{0x5A, 0x5A, 0x64, 255}));
  EXPECT_FALSE(data.definitions[2].walkable);
  EXPECT_EQ(data.waterLevel, 16);
  EXPECT_FALSE(VoxelDefinitionFile::Load("/nonexistent/voxels.json", data));
}

}  // namespace
