#pragma once
// Registers every scene and template builder the game has. Called once by the runner (and by tests that load
// whole scenes) before the first scene is asked for.
#include <string>

namespace Hoardmania::Scenes {

inline constexpr const char* kLoadingScene = "LoadingScene";
inline constexpr const char* kMainScene = "MainScene";

class SceneCatalog {
 public:
  static void RegisterAll();
  // A few words on the city for the runners' summary line ("" before the city exists).
  static std::string DescribeCity();
};

}  // namespace Hoardmania::Scenes
