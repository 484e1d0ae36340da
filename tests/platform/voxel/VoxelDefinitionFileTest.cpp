/*
 * Checks how voxel definition files are read, first with short inline texts and then with the
 * game's own file. Both tests listen to the log while parsing, because skipped or repaired entries
 * show up only as messages beside the returned data.
 */
#include <gtest/gtest.h>

#include <set>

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
  // A bad colour keeps its entry, while a missing name, a wrong type or a repeated name drops it;
  // each costs one warning and the parse still succeeds. Only an unusable document returns false,
  // and that adds no message of the Warning type.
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
    // The handler refers to this iteration's counter, so it has to be removed before the counter
    // goes out of scope.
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
  int warnings = 0;
  auto token = Log::messageReceived().Add([&](const std::string&, const std::string&, LogType t) {
    // Stricter than the test above: errors count here as well as warnings.
    if (t != LogType::Log) ++warnings;
  });
  VoxelWorldData data;
  ASSERT_TRUE(VoxelDefinitionFile::Load(std::string(HM_CONTENT_DIR) + "/voxels.json", data));
  Log::messageReceived().Remove(token);
  EXPECT_EQ(warnings, 0) << "every entry and colour of the shipped file is valid";
  std::set<std::string> names;
  for (const auto& d : data.definitions) {
    // insert reports false in second when the name is already in the set.
    EXPECT_TRUE(names.insert(d.name).second) << "one definition per name: " << d.name;
    EXPECT_EQ(d.color.a, 255) << d.name << " is opaque";
  }
  // The city generator paints with these by name.
  for (const char* used : {"Road", "Ground", "WallA", "WallB", "WallC"}) EXPECT_TRUE(names.contains(used)) << used;
  EXPECT_TRUE(data.waterLevel.has_value());
  EXPECT_FALSE(VoxelDefinitionFile::Load("/nonexistent/voxels.json", data));
}

}  // namespace
