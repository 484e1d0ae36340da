// A child for the kill test: saves a changing player state in a loop until it is killed. Every field of state n is
// derived from n, so a reader can tell a whole state from a torn or mixed one.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/engine/Application.h"
#include "state/PlayerData.h"
#include "state/SaveTool.h"
#include "tests/save/KillTestState.h"

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  Platform::Application::SetPersistentDataPath(argv[1]);
  Ombrel::SaveTool::Install();
  for (long long n = 1;; ++n) {
    Ombrel::PlayerData data(Ombrel::PlayerData::kDefaultSaveName);
    SaveTest::FillKillTestState(data, n);
    Ombrel::SaveTool::SaveFile("hoardmania.ombrel", data);
  }
}
