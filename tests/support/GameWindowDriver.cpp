/*
 * Runs the complete game in a real SDL window so that a test can play it and look at the result.
 * The constructor builds a fresh run in its own data directory, and the stepping methods then move
 * the game on by fixed frames, independent of the clock on the wall. Input is pushed into SDL's
 * event queue and takes effect only when a later frame pumps it. The queries read the live objects
 * and give positions in window pixels from the top left, the same space the mouse methods take.
 */
#include "tests/support/GameWindowDriver.h"

#include <SDL.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "app/GameStartup.h"
#include "app/HandOverWatch.h"
#include "app/HeadlessRunner.h"
#include "platform/backend/sdl/GameWindow.h"
#include "player/CubelaneThirdPersonController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/input/Screen.h"
#include "platform/sdk/ads/AdPlaceholder.h"
#include "platform/sdk/java/OverlayPlugin.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "state/GameData.h"
#include "state/PlayerData.h"
#include "state/SaveTool.h"

namespace WindowTest {

using namespace Platform;
namespace fs = std::filesystem;

struct GameWindowDriver::State {
  fs::path dir;
  std::unique_ptr<Sdl::GameWindow> window;
  std::unique_ptr<Engine> engine;
  std::unique_ptr<Hoardmania::App::HandOverWatch> handOver;
};

namespace {

constexpr float kFrame = Hoardmania::App::HeadlessRunner::kFrameStep;
// Long enough for X to answer a resize, short enough that a lost answer fails the test quickly.
constexpr auto kResizeWait = std::chrono::seconds(5);

// Rounds to the nearest whole frame but never below one, so even 0 seconds moves the game on.
int Frames(double seconds) { return std::max(1, static_cast<int>(seconds / kFrame + 0.5)); }

SDL_Scancode ScancodeOf(Key key) {
  switch (key) {
    case Key::W: return SDL_SCANCODE_W;
    case Key::A: return SDL_SCANCODE_A;
    case Key::S: return SDL_SCANCODE_S;
    case Key::D: return SDL_SCANCODE_D;
    case Key::Space: return SDL_SCANCODE_SPACE;
    case Key::Escape: return SDL_SCANCODE_ESCAPE;
  }
  // Outside the switch, which has no default, so that a compiler can warn when a new Key lacks a
  // case.
  return SDL_SCANCODE_UNKNOWN;
}

bool HasAncestorNamed(const GameObject* object, const std::string& name) {
  // Starts at the parent: an object's own name does not count, while an ancestor at any height
  // does.
  for (Transform* t = object->transform()->parent(); t != nullptr; t = t->parent())
    if (t->gameObject()->name() == name) return true;
  return false;
}

}  // namespace

bool GameWindowDriver::Available() {
  const char* display = std::getenv("DISPLAY");
  // An unset or empty DISPLAY settles the answer before SDL is asked.
  return display != nullptr && *display != '\0' && Sdl::SdlWindow::DisplayAvailable();
}

GameWindowDriver::GameWindowDriver(Options options) : run_(std::make_unique<State>()) {
  // Process id and object address together keep apart drivers that live at the same time, in one
  // process or in several.
  run_->dir = fs::temp_directory_path() / ("hm-window-" + std::to_string(::getpid()) + "-" +
                                           std::to_string(reinterpret_cast<uintptr_t>(run_.get())));
  // Both parts of the name can come up again later, so leftovers of an earlier run are cleared
  // first.
  fs::remove_all(run_->dir);
  Hoardmania::App::RunOptions run;
  run.dataDir = run_->dir.string();
  run.seed = options.seed;
  run.seedGiven = true;
  run.network = NetworkMode::On;
  run.ads = options.ads;
  // What a fresh process starts with: no preferences, no player state, no pending draws of an earlier run.
  PlayerPrefs::Reload();
  // These are statics that outlive a driver; without the resets a second driver in the same
  // process would begin with the first one's state.
  Ombrel::SaveTool::ResetRunState();
  Ombrel::PlayerData::Unload();
  Ombrel::GameData::nextForcedSpawn.clear();
  Hoardmania::App::GameStartup::PrepareServices(run);
  // Without vsync, presenting does not wait for the display, so frames run as fast as the machine
  // allows.
  run_->window = std::make_unique<Sdl::GameWindow>(
      Sdl::WindowOptions{.width = options.width, .height = options.height, .vsync = false});
  run_->engine = std::make_unique<Engine>(EngineOptions{options.seed});
  // Set up before StartGame, so the watch is in place from the game's first step.
  run_->handOver = std::make_unique<Hoardmania::App::HandOverWatch>();
  Hoardmania::App::GameStartup::StartGame();
  // The window system may grant another size than the one asked for; Resize then insists on it or
  // throws.
  if (size().x != options.width || size().y != options.height) Resize(options.width, options.height);
}

GameWindowDriver::~GameWindowDriver() {
  // The quit message goes out while the engine, its objects and the window still exist. After that
  // things go in the reverse order of their creation, the window after the engine.
  run_->engine->SendApplicationQuit();
  run_->handOver.reset();
  run_->engine.reset();
  Ombrel::PlayerData::Unload();
  run_->window.reset();
  std::error_code ignored;
  // The error code overload is used because a file system error must not throw out of a
  // destructor.
  fs::remove_all(run_->dir, ignored);
}

Engine& GameWindowDriver::engine() { return *run_->engine; }

// ---- time ----

void GameWindowDriver::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    // Events come first, so input pushed before a step already counts in its first frame.
    run_->window->PumpEvents(*run_->engine);
    run_->engine->Frame(kFrame);
    run_->window->Draw(*run_->engine);
    run_->window->Present();
  }
}

void GameWindowDriver::Run(double seconds) { Step(Frames(seconds)); }

// Advances the game without drawing, which is quicker than Run. The closing step draws, so the
// window shows the current state, and it adds one frame to the time asked for.
void GameWindowDriver::Skip(double seconds) {
  for (int i = Frames(seconds); i > 0; --i) {
    run_->window->PumpEvents(*run_->engine);
    run_->engine->Frame(kFrame);
  }
  Step(1);
}

// Checks before each frame and once more after the last, so a condition that already holds costs
// no frame and one met by the final frame still counts.
bool GameWindowDriver::RunUntil(const std::function<bool()>& condition, double maxSeconds) {
  for (int i = Frames(maxSeconds); i > 0; --i) {
    if (condition()) return true;
    Step(1);
  }
  return condition();
}

bool GameWindowDriver::HandedOver() const { return run_->handOver->handedOver(); }

// A banner leaves the game playable and is not counted; any other visible overlay is.
bool GameWindowDriver::FullScreenAdShown() const {
  if (Sdk::AdPlaceholder::shownCount() > 0) return true;
  for (const auto& plugin : Sdk::OverlayPlugin::Live())
    if (plugin->visible() && plugin->arguments().templateName != "banner") return true;
  return false;
}

bool GameWindowDriver::RunUntilPlaying(double maxSeconds) {
  // The loading screen draws nothing a test asks about: skip through it in big strides, then look frame by frame.
  const double until = run_->engine->time().time + maxSeconds;
  while (!HandedOver() && run_->engine->time().time < until) Skip(0.5);
  // The strides can pass the deadline, so the rest is held at 0 or more. Even then RunUntil grants
  // one frame, and the hand-over alone is not enough: a full-screen ad must be gone too.
  return RunUntil([this] { return HandedOver() && !FullScreenAdShown(); },
                  std::max(0.0, until - run_->engine->time().time));
}

bool GameWindowDriver::RunUntilBannerShown(double maxSeconds) {
  return RunUntil([this] { return BannerRect().has_value(); }, maxSeconds);
}

// ---- the window ----

Vector2Int GameWindowDriver::size() const { return run_->window->backend().screenSize(); }

void GameWindowDriver::Resize(int width, int height) {
  SDL_SetWindowSize(run_->window->backend().window().handle(), width, height);
  // The limit is real time, because the window system answers in real time while game time only
  // moves with each step.
  const auto deadline = std::chrono::steady_clock::now() + kResizeWait;
  while (Screen::width() != width || Screen::height() != height) {
    if (std::chrono::steady_clock::now() > deadline)
      throw std::runtime_error("the window did not take the size " + std::to_string(width) + " x " +
                               std::to_string(height));
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Pumping the events is what brings the new size to Screen. Each try also moves the game on by
    // one frame.
    Step(1);
  }
  Step(2);  // canvases and everything laid out after them see the new size
}

// Plays one more frame, so the picture is one frame later than the state before the call. The
// capture sits between Draw and Present because the back buffer's content is no longer defined
// once it has been presented.
Sdl::RgbaImage GameWindowDriver::Screenshot() {
  run_->window->PumpEvents(*run_->engine);
  run_->engine->Frame(kFrame);
  run_->window->Draw(*run_->engine);
  Sdl::RgbaImage image = run_->window->backend().Capture();
  run_->window->Present();
  return image;
}

// ---- input ----

namespace {

void PushButton(SDL_Window* window, Uint32 type, Vector2 point) {
  SDL_Event e{};
  e.type = type;
  e.button.windowID = SDL_GetWindowID(window);
  e.button.which = 0;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.button.clicks = 1;
  // The cast drops the fraction: 10.7 becomes pixel 10.
  e.button.x = static_cast<Sint32>(point.x);
  e.button.y = static_cast<Sint32>(point.y);
  // SDL copies the event into its queue, so a local one is enough.
  SDL_PushEvent(&e);
}

// A pushed event does not change what SDL_GetKeyboardState reports; only code that reads events
// notices the key. No repeats are sent while it is held.
void PushKey(SDL_Window* window, Uint32 type, Key key) {
  SDL_Event e{};
  e.type = type;
  e.key.windowID = SDL_GetWindowID(window);
  e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.scancode = ScancodeOf(key);
  e.key.keysym.sym = SDL_GetKeyFromScancode(e.key.keysym.scancode);
  SDL_PushEvent(&e);
}

}  // namespace

// Only the position is filled in; the relative motion stays zero.
void GameWindowDriver::MouseMove(Vector2 point) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.windowID = SDL_GetWindowID(run_->window->backend().window().handle());
  e.motion.which = 0;
  e.motion.x = static_cast<Sint32>(point.x);
  e.motion.y = static_cast<Sint32>(point.y);
  SDL_PushEvent(&e);
}

void GameWindowDriver::MouseDown(Vector2 point) {
  PushButton(run_->window->backend().window().handle(), SDL_MOUSEBUTTONDOWN, point);
}

void GameWindowDriver::MouseUp(Vector2 point) {
  PushButton(run_->window->backend().window().handle(), SDL_MOUSEBUTTONUP, point);
}

// The pointer moves there first, and the steps in between put press and release into different
// frames, so the interface sees a full click. This takes four frames.
void GameWindowDriver::ClickAt(Vector2 point) {
  MouseMove(point);
  MouseDown(point);
  Step(2);
  MouseUp(point);
  Step(2);
}

// True means that the control was found and its centre clicked, not that it got the click:
// something lying above may have taken it. HitAt tells what is on top.
bool GameWindowDriver::Click(const std::string& name, const std::string& within) {
  std::optional<Rect> rect = ControlRect(name, within);
  if (!rect) return false;
  ClickAt(rect->center());
  return true;
}

void GameWindowDriver::KeyDown(Key key) { PushKey(run_->window->backend().window().handle(), SDL_KEYDOWN, key); }
void GameWindowDriver::KeyUp(Key key) { PushKey(run_->window->backend().window().handle(), SDL_KEYUP, key); }

void GameWindowDriver::HoldKey(Key key, double seconds) {
  KeyDown(key);
  Run(seconds);
  KeyUp(key);
  // The release is only queued by KeyUp; this step delivers it.
  Step(1);
}

// ---- what the screen holds ----

GameObject* GameWindowDriver::FindControl(const std::string& name, const std::string& within) const {
  // Names need not be unique. The first match that is active, has a RectTransform and sits under
  // an enabled canvas wins, and `within` narrows the search to one part of the interface.
  for (GameObject* object : run_->engine->AllObjects()) {
    if (object->name() != name || !object->activeInHierarchy()) continue;
    if (object->GetComponent<RectTransform>() == nullptr) continue;
    const Canvas* canvas = object->GetComponentInParent<Canvas>();
    if (canvas == nullptr || !canvas->isActiveAndEnabled()) continue;
    if (!within.empty() && !HasAncestorNamed(object, within)) continue;
    return object;
  }
  return nullptr;
}

// Overlay canvases keep their world units in pixels from the bottom left; the window counts from the top left.
std::optional<Rect> GameWindowDriver::ScreenRectOf(const GameObject* object) const {
  // Accepting null lets ControlRect and others pass on a failed search unchecked.
  if (object == nullptr) return std::nullopt;
  const auto* rect = object->GetComponent<RectTransform>();
  if (rect == nullptr) return std::nullopt;
  Vector3 corners[4];
  // Brings the transform in line with its parents before the corners are read, or they could show
  // an outdated place.
  rect->SyncWithParents();
  rect->GetWorldCorners(corners);
  // Takes the smallest upright box around the four corners, so a rotated control gets a box larger
  // than itself.
  float xMin = corners[0].x, xMax = corners[0].x, yMin = corners[0].y, yMax = corners[0].y;
  for (const Vector3& c : corners) {
    xMin = std::min(xMin, c.x), xMax = std::max(xMax, c.x);
    yMin = std::min(yMin, c.y), yMax = std::max(yMax, c.y);
  }
  const auto height = static_cast<float>(Screen::height());
  // Turns the y axis over: in a window 1080 high, a control from 900 to 1000 above the bottom has
  // its top at 80 and a height of 100.
  return Rect{xMin, height - yMax, xMax - xMin, yMax - yMin};
}

std::optional<Rect> GameWindowDriver::ControlRect(const std::string& name, const std::string& within) const {
  return ScreenRectOf(FindControl(name, within));
}

std::string GameWindowDriver::HitAt(Vector2 point) const {
  EventSystem* events = EventSystem::current();
  if (events == nullptr) return "";
  // The opposite turn: window y 80 becomes 1000 at a height of 1080.
  RaycastResult hit = events->Raycast({point.x, static_cast<float>(Screen::height()) - point.y});
  return hit.isValid() ? hit.gameObject->name() : "";
}

std::optional<Rect> GameWindowDriver::BannerRect() const {
  for (const auto& plugin : Sdk::OverlayPlugin::Live()) {
    if (!plugin->visible() || plugin->arguments().templateName != "banner") continue;
    Button* ad = plugin->view().adButton();
    // A visible banner that has no button yet is passed over, and the search goes on with the next
    // overlay.
    if (ad != nullptr) return ScreenRectOf(ad->gameObject());
  }
  return std::nullopt;
}

Ombrel::Character::CubelaneThirdPersonController& GameWindowDriver::Avatar() {
  // The controller must exist by now, so call this only after the game has created it.
  return *Ombrel::Character::CubelaneThirdPersonController::instance();
}

}  // namespace WindowTest
