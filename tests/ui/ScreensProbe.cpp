// screens_probe MODE OUT.png: opens the window, builds the game's registry, popup registry and popup templates over a
// plain sky, opens one popup (MODE: catalogue, items or shop), runs a second of game time and writes the frame.
// The catalogue has a few bots unlocked and the first one chosen, so its preview shows. Exit 0 when written, 2 on a
// bad command line, 3 when no window could be made.
#include <cstdio>
#include <exception>
#include <filesystem>

#include <unistd.h>
#include <string>

#include "platform/backend/sdl/GameWindow.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "scenes/GameLayers.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "scenes/SceneCatalog.h"
#include "state/ContentLibrary.h"
#include "state/GameData.h"
#include "state/PlayerData.h"
#include "state/SaveTool.h"
#include "ui/PopupView.h"
#include "ui/popups/CategoryPopup.h"

namespace {

using namespace Platform;

// Needs a live engine and registered templates. It makes what Open relies on: the definitions, a
// camera and a popup registry on a scaled canvas.
void BuildStage() {
  GameObject* registry = GameObject::Create("GameData");
  Ombrel::ContentLibrary::Configure(*registry->AddComponent<Ombrel::GameData>());
  GameObject* eye = GameObject::Create("Main Camera");
  eye->SetTag("MainCamera");
  // An empty mask leaves all object layers out of the picture, so only the sky is behind the
  // popup.
  eye->AddComponent<Camera>()->SetCullingMask(0);
  GameObject* canvas = GameObject::Create("PopupCanvas");
  RectTransform* root = RectTransform::Ensure(canvas);
  canvas->AddComponent<Canvas>()->SetRenderMode(Canvas::RenderMode::ScreenSpaceOverlay);
  auto* scaler = canvas->AddComponent<CanvasScaler>();
  scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({1280.0f, 720.0f});
  // A match of 1 scales by height alone: a window 1080 high gives 1080 / 720 = 1.5, whatever its
  // width.
  scaler->SetMatchWidthOrHeight(1.0f);
  RectTransform* layer = RectTransform::Create("Layer0", root);
  // Anchors at opposite corners with no extra size stretch the layer over the whole canvas.
  layer->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  layer->SetSizeDelta({0.0f, 0.0f});
  canvas->AddComponent<Ombrel::UI::PopupView>()->lstContainer = {layer};
}

void Open(const std::string& mode) {
  Ombrel::PlayerData* player = Ombrel::PlayerData::Get();
  if (mode == "catalogue") {
    // Unlocks Normal bots in content order until four are unlocked, counting those the player
    // already has.
    for (const auto* bot : Ombrel::GameData::Get()->botDataSOs)
      if (bot->colorType == Ombrel::Data::ColorType::Normal && player->lstCategoryUnlock->size() < 4)
        player->UnlockCategory(bot->GetId());
    Ombrel::UI::PopupView::ShowPopupCategoryBot();
  } else if (mode == "items") {
    Ombrel::UI::PopupView::ShowPopupItems();
  } else {
    // Reached for shop alone, since main has turned other modes away. The coins come before the
    // popup opens.
    player->OnAddCoin(5000, false);
    Ombrel::UI::PopupView::ShowPopupDefensive(95.0f, 3);
  }
}

// The catalogue's first unlocked card is chosen once its cards exist.
void ChooseFirstCard() {
  auto* view = Ombrel::UI::PopupView::Get();
  // Returns without choosing anything when the registry or the popup is not there.
  if (view == nullptr || !view->popupCategoryBot) return;
  auto* popup = dynamic_cast<Ombrel::UI::CategoryPopup*>(view->popupCategoryBot.get());
  if (popup == nullptr) return;
  for (const std::string& id : *Ombrel::PlayerData::Get()->lstCategoryUnlock) {
    auto it = popup->spawnedItems.find(id);
    // An unlocked bot without a live card is passed over for the next one.
    if (it == popup->spawnedItems.end() || !it->second) continue;
    it->second->GetComponent<Toggle>()->SetIsOn(true);
    return;
  }
}

int Draw(const std::string& mode, const std::string& out) {
  // Mode and process id in the name keep probes running side by side out of each other's saves.
  // Clearing it first makes each run start without saved data.
  const auto data =
      std::filesystem::temp_directory_path() / ("hm-screens-probe-" + mode + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(data);
  Application::SetPersistentDataPath(data.string());
  Ombrel::SaveTool::Install();
  Hoardmania::Scenes::GameLayers::Install();
  Sdl::WindowOptions options;
  options.vsync = false;
  // Declared outside the block below, so the engine is destroyed while the window still stands.
  Sdl::GameWindow window(options);
  int result = 0;
  {
    Engine engine;
    Hoardmania::Scenes::SceneCatalog::RegisterAll();
    BuildStage();
    // One frame before the popup is asked for gives the new stage its first update.
    engine.Frame(1.0f / 60.0f);
    Open(mode);
    // 60 frames of 1/60 second make the one second of game time.
    for (int frame = 0; frame < 60; ++frame) {
      window.PumpEvents(engine);
      engine.Frame(1.0f / 60.0f);
      // Waits for the third frame after opening, when the cards have been made.
      if (frame == 2 && mode == "catalogue") ChooseFirstCard();
    }
    window.Draw(engine);
    // Saved before Present, as a swap may leave the back buffer undefined. A failed write makes
    // the exit code 1.
    if (!window.SaveScreenshot(out)) result = 1;
    window.Present();
    Ombrel::PlayerData::Unload();
  }
  std::filesystem::remove_all(data);
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: screens_probe catalogue|items|shop OUT.png\n");
    return 2;
  }
  const std::string mode = argv[1];
  if (mode != "catalogue" && mode != "items" && mode != "shop") return 2;
  // Asked before any window is made, so a machine without a display gets a plain message and code
  // 3.
  if (!Sdl::SdlWindow::DisplayAvailable()) {
    std::fprintf(stderr, "screens_probe: no display\n");
    return 3;
  }
  try {
    return Draw(mode, argv[2]);
  } catch (const std::exception& e) {
    Log::Exception(e);
    return 3;
  }
}
