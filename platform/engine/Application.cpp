/*
 * Answers process-wide questions about the data folder, network, region and platform, and hands
 * web addresses to the desktop. The settings sit in one static state object reached through app();
 * nothing locks it, so calls must not overlap across threads. Values set by the caller win over
 * what would be read from the environment or the kernel. Quit, UnloadUnusedAssets and
 * CollectGarbage just record a flag or a count for others to read.
 */
#include "platform/engine/Application.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <mutex>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

// POSIX leaves this declaration to the program; it passes our environment on to the spawned
// process.
extern char** environ;

namespace Platform {

namespace {

struct AppState {
  std::string dataPath;
  std::string version = "1.0.0";
  NetworkMode network = NetworkMode::Auto;
  std::string region;
  RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
  std::function<void(const std::string&)> opener;
  bool quitRequested = false;
  int unloadCount = 0;
  int gcCount = 0;
  // No frame sampled yet; SetNetworkMode writes the same value to force a new look.
  int64_t reachFrame = -1;
  NetworkReachability reachCache = NetworkReachability::NotReachable;
};

AppState& app() {
  static AppState s;
  return s;
}

// Tells whether a non-loopback interface is up, running and has an IPv4 or IPv6 address. That does
// not prove a remote host can be reached.
bool AnyInterfaceUp() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool up = false;
  for (ifaddrs* a = list; a != nullptr && !up; a = a->ifa_next) {
    // getifaddrs may list an interface without an address.
    if (a->ifa_addr == nullptr) continue;
    if ((a->ifa_flags & IFF_UP) == 0 || (a->ifa_flags & IFF_RUNNING) == 0) continue;
    if ((a->ifa_flags & IFF_LOOPBACK) != 0) continue;
    int family = a->ifa_addr->sa_family;
    // The loop stops at the first match, so a later interface cannot overwrite a true result.
    up = family == AF_INET || family == AF_INET6;
  }
  freeifaddrs(list);
  return up;
}

// Spawned with an argument vector; the address is never seen by a shell.
void SpawnXdgOpen(const std::string& url) {
  std::string program = "xdg-open";
  std::vector<char*> argv{program.data(), const_cast<char*>(url.c_str()), nullptr};
  pid_t pid = 0;
  // Searches PATH and returns an error number directly, not -1 with errno.
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv.data(), environ) != 0) {
    Log::Warning("OpenURL: xdg-open is not available");
    return;
  }
  // Reap it without blocking the frame when it has already exited; otherwise leave it to init.
  int status = 0;
  waitpid(pid, &status, WNOHANG);
}

bool IsWebAddress(const std::string& url) {
  std::string lower = url;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  if (lower.rfind("https://", 0) != 0 && lower.rfind("http://", 0) != 0) return false;
  return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x21 || c == 0x7f; });
}

}  // namespace

const std::string& Application::persistentDataPath() {
  // The first read creates the default folder on disk, so a caller wanting another one must set it
  // before that.
  if (app().dataPath.empty()) SetPersistentDataPath(DefaultPersistentDataPath());
  return app().dataPath;
}

void Application::SetPersistentDataPath(const std::string& path) {
  app().dataPath = path;
  std::error_code ec;
  // A folder that already exists is not an error. On failure the path is kept and the problem only
  // logged.
  std::filesystem::create_directories(path, ec);
  if (ec) Log::Error("Cannot create the data folder '" + path + "': " + ec.message());
}

std::string Application::DefaultPersistentDataPath() {
  // Empty variables count as unset. With just HOME=/home/user the result is
  // /home/user/.local/share/hoardmania.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0')
    return std::string(xdg) + "/hoardmania";
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
    return std::string(home) + "/.local/share/hoardmania";
  return "./hoardmania-data";
}

const std::string& Application::version() { return app().version; }

NetworkReachability Application::internetReachability() {
  switch (app().network) {
    case NetworkMode::On: return NetworkReachability::ReachableViaLocalAreaNetwork;
    case NetworkMode::Off: return NetworkReachability::NotReachable;
    case NetworkMode::Auto: break;
  }
  // Polled by several clocks; asking the kernel once per frame is plenty.
  int64_t frame = Engine::currentOrNull() ? Engine::current().time().frameCount : -2;
  // Without an engine the frame is -2, which asks the kernel on every call because there is no
  // frame to judge the cached answer by.
  if (frame != app().reachFrame || frame == -2) {
    app().reachFrame = frame;
    app().reachCache =
        AnyInterfaceUp() ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
  }
  return app().reachCache;
}

void Application::SetNetworkMode(NetworkMode mode) {
  app().network = mode;
  // Drops the cached answer, so a switch back to Auto looks again even within the same frame.
  app().reachFrame = -1;
}

std::string Application::regionCode() {
  // A code set by the caller is returned as given, with no upper-casing or length check.
  if (!app().region.empty()) return app().region;
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    if (v == nullptr) continue;
    std::string s(v);
    auto us = s.find('_');
    // Needs two characters after the underscore: "de_AT.UTF-8" gives "AT", while "C" or "de_A"
    // moves on to the next variable.
    if (us == std::string::npos || us + 3 > s.size()) continue;
    std::string code = s.substr(us + 1, 2);
    if (std::all_of(code.begin(), code.end(), [](unsigned char c) { return std::isalpha(c); })) {
      std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::toupper(c); });
      return code;
    }
  }
  return "US";
}
void Application::SetRegionCode(const std::string& code) { app().region = code; }

RuntimePlatform Application::platform() { return app().platform; }
bool Application::isMobilePlatform() { return app().platform == RuntimePlatform::Android; }
void Application::SetPlatform(RuntimePlatform p) { app().platform = p; }

bool Application::OpenURL(const std::string& url) {
  // Checked before the opener is chosen, so a custom opener also receives only accepted addresses.
  if (!IsWebAddress(url)) {
    Log::Warning("OpenURL refused an address that is not http or https");
    return false;
  }
  if (app().opener)
    app().opener(url);
  else
    SpawnXdgOpen(url);
  // True means the address was accepted and passed on; a failed spawn shows up only in the log.
  return true;
}
// An empty function brings back xdg-open.
void Application::SetUrlOpener(std::function<void(const std::string&)> opener) { app().opener = std::move(opener); }

void Application::Quit() { app().quitRequested = true; }
bool Application::isQuitRequested() { return app().quitRequested; }
void Application::ClearQuitRequest() { app().quitRequested = false; }

Event<>& Application::lowMemory() {
  static Event<> e;
  return e;
}

void Application::UnloadUnusedAssets() { ++app().unloadCount; }
void Application::CollectGarbage() { ++app().gcCount; }
int Application::unloadUnusedAssetsCount() { return app().unloadCount; }
int Application::collectGarbageCount() { return app().gcCount; }

}  // namespace Platform
