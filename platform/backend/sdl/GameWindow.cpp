/*
 * Connects the engine to the SDL backend in both directions. PumpEvents carries pause changes,
 * screen size, mouse and finger events into the engine; Draw reads the engine's scene, voxel
 * world, UI and audio and passes them to the backend. The frame description is rebuilt on each
 * Draw, while the voxel, texture, UI and audio helpers live on between frames.
 */
#include "platform/backend/sdl/GameWindow.h"

#include "platform/audio/AudioDevice.h"
#include "platform/backend/sdl/PngFile.h"
#include "platform/backend/sdl/RenderSceneReader.h"
#include "platform/engine/Engine.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Log.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderWorld.h"
#include "platform/ui/CanvasRegistry.h"
#include "platform/ui/TextMetrics.h"
#include "platform/voxel/CubelaneEnvironment.h"

namespace Platform::Sdl {

namespace {
constexpr long long kSweepEveryFrames = 600;
}

// textures_ is built on the backend's painter and ui_ on textures_, so the members must be
// declared in that order.
GameWindow::GameWindow(const WindowOptions& options) : backend_(options), textures_(backend_.ui()), ui_(textures_) {
  UiPainter* painter = &backend_.ui();
  // The callback keeps a raw pointer into backend_, so it must not outlive this window.
  TextMetrics::SetAdvance([painter](char32_t c, float size) { return painter->Advance(c, size); });
  TextMetrics::SetLineHeight([](float size) { return size * UiTreeReader::kLineSpacing; });
}

// Clears the text callbacks while backend_ still exists, since members are destroyed only after
// this body has run.
GameWindow::~GameWindow() {
  TextMetrics::SetAdvance(nullptr);
  TextMetrics::SetLineHeight(nullptr);
}

void GameWindow::PumpEvents(Engine& engine) {
  SdlEventPump& events = backend_.events();
  events.Pump();
  if (auto paused = events.TakePauseChange()) engine.SendApplicationPause(*paused);
  InputSystem& input = engine.GetSystem<InputSystem>();
  Vector2Int size = events.screenSize();
  // Has to precede the keyboard mapping below, which reads the size back from the input system.
  if (size.x != input.screenWidth() || size.y != input.screenHeight()) input.SetScreenSize(size.x, size.y);
  input.SetMousePosition(events.mousePosition());
  KeyboardFingers& keys = events.keyboard();
  keys.SetMapping(keys.mapping().FollowHint(input.layoutHint(), static_cast<float>(input.screenWidth()),
                                            static_cast<float>(input.screenHeight())));
  // Replayed in the order they were queued, so a press and release within one pump both reach the
  // input system.
  for (const FingerEvent& e : events.TakeFingerEvents()) {
    switch (e.kind) {
      case FingerEventKind::Press: input.PressFinger(e.fingerId, e.position); break;
      case FingerEventKind::Move: input.MoveFinger(e.fingerId, e.position); break;
      case FingerEventKind::Release: input.ReleaseFinger(e.fingerId, e.position); break;
      case FingerEventKind::Cancel: input.CancelFinger(e.fingerId); break;
    }
  }
}

Renderer::Stats GameWindow::Draw(Engine& engine) {
  auto time = static_cast<float>(engine.time().time);
  // Starts from defaults so nothing from the last frame lingers, including drawChunks, which stays
  // true when there is no camera or world.
  frame_ = FrameScene{};
  const Camera* camera = RenderSceneReader::Read(engine.GetSystem<RenderWorld>(), time, frame_);

  const CubelaneEnvironment* world = CubelaneEnvironment::instance();
  voxels_.Sync(world, backend_.renderer().chunks());
  if (camera && world) {
    int layer = LayerMask::NameToLayer(world->chunkLayer);
    // A negative layer, for a name that has none, draws the chunks rather than hiding them.
    frame_.drawChunks = layer < 0 || camera->DrawsLayer(layer);
  }

  ui_.Read(engine.GetSystem<CanvasRegistry>(), backend_.screenSize(), frame_.ui);
  for (UiCommand& command : frame_.ui.commands()) {
    auto* view = std::get_if<UiCameraView>(&command);
    if (view == nullptr) continue;
    // Taken before the view is appended, so it is the index that view will get: 0 for the first, 1
    // for the next. An index stays valid when the vector grows and moves its elements.
    view->view = frame_.cameraViews.size();
    // The camera pointer is cast without a check, so the UI reader must have stored a Camera
    // there. The reference from emplace_back is used only during this call, before another append
    // can move it.
    RenderSceneReader::ReadView(engine.GetSystem<RenderWorld>(), *static_cast<const Camera*>(view->camera), time,
                                frame_.cameraViews.emplace_back());
  }
  // Sweeps only when the frame count reaches a multiple of 600, about every ten seconds at 60
  // frames a second.
  if (++frames_ % kSweepEveryFrames == 0) textures_.SweepUnused();

  audio_.Sync(AudioDevice::Current(), backend_.audio());
  backend_.audio().AdvanceSilently(engine.time().unscaledDeltaTime);
  return backend_.Draw(frame_, time);
}

// Logs only once the file is written; a failed write just returns false.
bool GameWindow::SaveScreenshot(const std::string& path) {
  RgbaImage image = backend_.Capture();
  if (!PngFile::Write(path, image)) return false;
  Log::Info("Screenshot " + std::to_string(image.width) + "x" + std::to_string(image.height) + " saved to " + path);
  return true;
}

}  // namespace Platform::Sdl
