// Start-up of the whole game in a fresh process, each time: exec, the loading scene, the main scene with its city,
// navigation mesh and rivals, its first frames (0.05 game seconds, three frames) and the quit path. Nothing a process
// keeps from an earlier start (built clips, parsed content) is shared between repetitions, which an in-process loop
// (bench/city's BM_StartUp) would share. HM_STARTUP_GAMES="name=path,name=path" times several builds in one run,
// side by side; by default the game built with this bench.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

std::vector<std::pair<std::string, std::string>> Games() {
  const char* text = std::getenv("HM_STARTUP_GAMES");
  if (text == nullptr || *text == '\0') return {{"game", HM_GAME_PATH}};
  std::vector<std::pair<std::string, std::string>> games;
  std::string list = text;
  for (size_t begin = 0; begin <= list.size();) {
    const size_t end = std::min(list.find(',', begin), list.size());
    const std::string entry = list.substr(begin, end - begin);
    const size_t eq = entry.find('=');
    if (eq != std::string::npos) games.emplace_back(entry.substr(0, eq), entry.substr(eq + 1));
    begin = end + 1;
  }
  return games;
}

// Runs the game once to its end; false when it could not start or did not exit cleanly.
bool RunOnce(const std::string& game, const std::filesystem::path& dir) {
  std::filesystem::remove_all(dir);
  const pid_t pid = ::fork();
  if (pid < 0) return false;
  if (pid == 0) {
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, STDOUT_FILENO);
    ::dup2(null, STDERR_FILENO);
    const std::string data = dir.string();
    ::execl(game.c_str(), game.c_str(), "--headless", "--seconds", "0.05", "--seed", "3", "--network", "on",
            "--data-dir", data.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_StartUpProcess(benchmark::State& state, const std::string& game) {
  const auto dir = std::filesystem::temp_directory_path() / ("hm-startup-bench-" + std::to_string(::getpid()));
  for (auto _ : state) {
    const auto start = Clock::now();
    const bool ran = RunOnce(game, dir);
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    if (!ran) state.SkipWithError(("could not run " + game).c_str());
  }
  std::filesystem::remove_all(dir);
}

const bool kRegistered = [] {
  for (const auto& [name, path] : Games())
    benchmark::RegisterBenchmark(("BM_StartUpProcess/" + name).c_str(), BM_StartUpProcess, path)
        ->UseManualTime()
        ->Iterations(1)
        ->Repetitions(15)
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
