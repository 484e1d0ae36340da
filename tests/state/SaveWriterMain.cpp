// A child for the kill test: goes on from the state it finds on disk and saves the states after it in a loop until it
// is killed. After each save that returns with no failed write it tells the parent the state's number (eight bytes
// on the pipe whose descriptor it is given). Every field of state n is derived from n, so a reader can tell a whole
// state from a torn or mixed one.
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/FileSystem.h"
#include "state/PlayerData.h"
#include "state/SaveTool.h"
#include "tests/state/KillTestState.h"

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  Platform::Application::SetPersistentDataPath(argv[1]);
  const int report = std::atoi(argv[2]);
  Ombrel::SaveTool::Install();
  long long n = 0;
  if (auto found = Ombrel::SaveTool::LoadFile("hoardmania.ombrel")) n = SaveTest::KillTestStateNumber(*found);
  if (n < 0) return 3;
  for (++n;; ++n) {
    Ombrel::PlayerData data(Ombrel::PlayerData::kDefaultSaveName);
    SaveTest::FillKillTestState(data, n);
    const int failedBefore = Platform::FileSystem::FailedWrites();
    Ombrel::SaveTool::SaveFile("hoardmania.ombrel", data);
    if (Platform::FileSystem::FailedWrites() != failedBefore) return 4;
    if (::write(report, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) return 5;
  }
}
