#pragma once
// The whole game in its real window, inside the test's own process, played as a player plays it: SDL mouse and key
// events are pushed into the window's event queue and read by the same event pump as the shipped game, then the
// engine runs frames and the window draws them. Tests find a control by its object's name, press it at the centre of
// the rectangle the UI tree gives it, and assert on the game's state afterwards.
//
// What a test can rely on:
//   - The constructor starts a run as `hoardmania --network on --seed S` does (loading scene first, a private data
//     folder that goes with the driver), in a window of the size asked for. Game time advances a fixed 1/60 s per
//     frame, so a run does not depend on how fast the machine draws; with the same options two runs are the same.
//   - Step(n) is n whole frames: pump the window's events into the engine's input, Engine::Frame, draw, present.
//     Run(seconds) steps that much game time; RunUntil(condition) steps until the condition holds (checked after
//     every frame) or the time runs out, and says which. Skip(seconds) steps without drawing, for long waits.
//   - Mouse positions are window pixels with the origin at the top left, as SDL and a screenshot count them. A click
//     is a move to the point, a button press, two frames, a release and two more frames: the press and the release
//     reach the UI in different frames, as a person's do.
//   - ControlRect(name) is the screen rectangle (window pixels, top left origin) of the active, on-screen-canvas
//     object of that name, optionally the one below an object named `within`; nothing when no such object is active.
//     Click(name) presses its centre and answers false (pressing nothing) when there is no such control.
//   - HitAt(point) names the object the UI's raycast finds on top at a window point, so a test can say what a press
//     there would reach before making it.
//   - BannerRect() is the rectangle of the native banner as the ad plugin draws it, while it is shown.
//   - Resize(w, h) changes the window's size and steps frames until the engine sees the new screen size.
//   - The destructor ends the run through the quit path (the save is written) and removes the data folder.
// Window tests need a display: Available() says whether one is named; tests skip without it. The tests' CMake
// function hm_add_window_test runs each test case on a virtual X display of its own. One driver at a time.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/backend/sdl/RgbaImage.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace Platform {
class Engine;
class GameObject;
}  // namespace Platform
namespace Ombrel::Character {
class CubelaneThirdPersonController;
}

namespace WindowTest {

enum class Key { W, A, S, D, Space, Escape };

class GameWindowDriver {
 public:
  struct Options {
    int width = 1280;
    int height = 720;
    uint64_t seed = 5;
    std::string ads;  // as --ads: "" (fill), "nofill", "fail", "early-close"
  };
  // Ads that do not fill: for tests of long plays in which a timed full-screen ad would lie over what they press.
  static Options WithoutAds() {
    Options options;
    options.ads = "nofill";
    return options;
  }

  static bool Available();

  explicit GameWindowDriver(Options options);
  GameWindowDriver() : GameWindowDriver(Options{}) {}
  ~GameWindowDriver();
  GameWindowDriver(const GameWindowDriver&) = delete;
  GameWindowDriver& operator=(const GameWindowDriver&) = delete;

  // ---- time ----
  void Step(int frames = 1);
  void Run(double seconds);
  void Skip(double seconds);
  bool RunUntil(const std::function<bool()>& condition, double maxSeconds);
  // Past the loading screen, with no full-screen ad on top: the city is there to play.
  bool RunUntilPlaying(double maxSeconds = 60.0);
  // The banner shown as well.
  bool RunUntilBannerShown(double maxSeconds = 30.0);

  // ---- the window ----
  void Resize(int width, int height);
  Platform::Vector2Int size() const;
  Platform::Sdl::RgbaImage Screenshot();

  // ---- input ----
  void MouseMove(Platform::Vector2 point);
  void MouseDown(Platform::Vector2 point);
  void MouseUp(Platform::Vector2 point);
  void ClickAt(Platform::Vector2 point);
  bool Click(const std::string& name, const std::string& within = "");
  void KeyDown(Key key);
  void KeyUp(Key key);
  // Holds the key for that much game time.
  void HoldKey(Key key, double seconds);

  // ---- what the screen holds ----
  Platform::GameObject* FindControl(const std::string& name, const std::string& within = "") const;
  std::optional<Platform::Rect> ControlRect(const std::string& name, const std::string& within = "") const;
  std::optional<Platform::Rect> ScreenRectOf(const Platform::GameObject* object) const;
  std::string HitAt(Platform::Vector2 point) const;
  std::optional<Platform::Rect> BannerRect() const;
  bool FullScreenAdShown() const;
  bool HandedOver() const;

  Platform::Engine& engine();
  // The player's avatar in the running city.
  static Ombrel::Character::CubelaneThirdPersonController& Avatar();

 private:
  struct State;
  std::unique_ptr<State> run_;
};

}  // namespace WindowTest
