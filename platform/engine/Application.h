#pragma once
// Application services the runner fills and game code reads: the persistent data folder, the version text, network
// reachability, the device region, the URL opener, quit requests, the low-memory notice and asset release. Pause and
// quit notifications reach behaviours through Engine::SendApplicationPause / SendApplicationQuit.
#include <functional>
#include <string>

#include "platform/engine/Event.h"

namespace Platform {

enum class NetworkReachability { NotReachable = 0, ReachableViaCarrierDataNetwork = 1, ReachableViaLocalAreaNetwork = 2 };
enum class NetworkMode { On, Off, Auto };
enum class RuntimePlatform { LinuxPlayer, Android };

class Application {
 public:
  static const std::string& persistentDataPath();
  static void SetPersistentDataPath(const std::string& path);  // created when missing
  static std::string DefaultPersistentDataPath();               // $XDG_DATA_HOME/hoardmania or ~/.local/share/...

  static const std::string& version();

  // On: always reachable; Off: never; Auto: a network interface other than loopback is up with an address.
  static NetworkReachability internetReachability();
  static void SetNetworkMode(NetworkMode mode);

  // Two-letter region code of the device ("US" when it cannot be told).
  static std::string regionCode();
  static void SetRegionCode(const std::string& code);

  static RuntimePlatform platform();
  static bool isMobilePlatform();
  static void SetPlatform(RuntimePlatform platform);

  // Opens http and https addresses only, through the opener (default: xdg-open started with an argument vector,
  // never a shell). Any other address is refused with a warning. Returns whether it was handed to the opener.
  static bool OpenURL(const std::string& url);
  static void SetUrlOpener(std::function<void(const std::string&)> opener);

  static void Quit();
  static bool isQuitRequested();
  static void ClearQuitRequest();

  static Event<>& lowMemory();

  // Engine-side housekeeping the game can request; counted so the runner and tests can see it happened.
  static void UnloadUnusedAssets();
  static void CollectGarbage();
  static int unloadUnusedAssetsCount();
  static int collectGarbageCount();
};

}  // namespace Platform
