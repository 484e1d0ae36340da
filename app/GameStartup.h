#pragma once
// What every run does before its first frame and right after its engine exists, shared by the headless and the
// window runner so the two cannot drift apart: the data folder, the network mode, the device facts, the save store,
// the physics layers, the scene builders and the first scene.
#include "app/RunOptions.h"

namespace Hoardmania::App {

class GameStartup {
 public:
  // Before the engine is made.
  static void PrepareServices(const RunOptions& options);
  // Once the engine runs: registers the scenes and asks for the first one (the loading scene).
  static void StartGame();
};

}  // namespace Hoardmania::App
