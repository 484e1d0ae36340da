// Runs the game in a window past the loading screen, seats bots in the player's house through the merge path and
// saves one frame seen by a camera of its own, with a side file naming where things are in that frame:
//   world_look_probe labels|bodies OUT.png OUT.txt DATA_DIR
//   labels  seen from behind the player's house and above it: the house name and slot 2's label, whose texts are set
//           to four letters of four colours; the side file holds "house X0 Y0 X1 Y1" and "slot X0 Y0 X1 Y1", the
//           screen boxes of the two label canvases (pixels, rows from the top).
//   bodies  seen from inside the house: a Cat in slot 1 and a Golden Cat in slot 2, their labels hidden; the side
//           file holds "normal X Y" and "golden X Y", the screen points of their bodies.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

#include "WindowGame.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Quaternion.h"
#include "platform/input/Screen.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "state/GameData.h"
#include "ui/BillboardUI.h"
#include "ui/GameView.h"
#include "ui/UICanvasInfo.h"
#include "world/HouseController.h"
#include "world/SlotController.h"

namespace {

using namespace Platform;
using Ombrel::Building::HouseController;
using Ombrel::Building::SlotController;

// Four letters of one cap height, each in its own colour, so the frame shows where each one went.
constexpr const char* kColouredWord =
    "<color=#ff0000>N</color><color=#0000ff>A</color><color=#ff00ff>M</color><color=#00ffff>E</color>";

SlotController* SlotOf(HouseController& house, int order) {
  for (const auto& slot : house.slots)
    if (slot && slot->order == order) return slot.get();
  return nullptr;
}

// A camera of the probe's own replaces the game's, and the house's labels turn to it.
Camera* TakeOverCamera(HouseController& house, Vector3 localEye, Vector3 localTarget) {
  if (Camera* game = Camera::main()) game->SetEnabled(false);
  GameObject* eye = GameObject::Create("Probe Camera");
  eye->SetTag("MainCamera");
  const Vector3 from = house.transform()->TransformPoint(localEye);
  const Vector3 to = house.transform()->TransformPoint(localTarget);
  eye->transform()->SetPosition(from);
  eye->transform()->SetRotation(Quaternion::LookRotation(to - from, Vector3::up()));
  auto* camera = eye->AddComponent<Camera>();
  camera->SetFieldOfView(60.0f);
  for (auto* billboard : house.gameObject()->GetComponentsInChildren<Ombrel::UI::BillboardUI>(true))
    billboard->mainCam = camera;
  return camera;
}

std::string ScreenBox(const Camera& camera, const RectTransform& rect) {
  Vector3 corners[4];
  rect.GetWorldCorners(corners);
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (const Vector3& c : corners) {
    const Vector3 s = camera.WorldToScreenPoint(c);
    const float top = static_cast<float>(Screen::height()) - s.y;
    x0 = std::min(x0, s.x), x1 = std::max(x1, s.x), y0 = std::min(y0, top), y1 = std::max(y1, top);
  }
  char line[96];
  std::snprintf(line, sizeof line, "%d %d %d %d", int(x0), int(y0), int(x1 + 1), int(y1 + 1));
  return line;
}

std::string ScreenPoint(const Camera& camera, Vector3 world) {
  const Vector3 s = camera.WorldToScreenPoint(world);
  char line[64];
  std::snprintf(line, sizeof line, "%d %d", int(s.x), int(static_cast<float>(Screen::height()) - s.y));
  return line;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: world_look_probe labels|bodies OUT.png OUT.txt DATA_DIR\n");
    return 2;
  }
  const std::string mode = argv[1];
  WindowGame game(argv[4]);
  game.Run(17.0);
  HouseController* house = HouseController::GetPlayerHouse();
  SlotController* first = house ? SlotOf(*house, 1) : nullptr;
  SlotController* second = house ? SlotOf(*house, 2) : nullptr;
  const auto* cat = Ombrel::GameData::GetBotDataById("normal_cat");
  const auto* goldenCat = Ombrel::GameData::GetBotDataById("golden_cat");
  if (!first || !second || !cat || !goldenCat) {
    std::fprintf(stderr, "world_look_probe: no player house with slots 1 and 2, or no cats\n");
    return 1;
  }
  first->SetSlotEvolution(cat);
  second->SetSlotEvolution(goldenCat);

  std::ofstream side(argv[3], std::ios::trunc);
  Camera* camera = nullptr;
  if (mode == "labels") {
    camera = TakeOverCamera(*house, {-3.0f, 8.0f, 6.0f}, {1.5f, 3.5f, -3.0f});
    game.Run(0.5);
    house->txtHouseName->SetText(kColouredWord);
    second->txtIncome->SetText(kColouredWord);
    side << "house " << ScreenBox(*camera, *house->txtHouseName->rectTransform()) << "\n";
    side << "slot " << ScreenBox(*camera, *second->txtIncome->rectTransform()) << "\n";
    // The house-entry alert comes and goes with the rivals; lying over a label, it would hide what is looked at.
    if (Ombrel::GameView* hud = Ombrel::GameView::Get()) {
      if (hud->panelAlertRed) hud->panelAlertRed->SetActive(false);
      if (hud->txtAlert) hud->txtAlert->gameObject()->SetActive(false);
    }
  } else {
    camera = TakeOverCamera(*house, {0.5f, 3.2f, -2.35f}, {3.5f, 0.3f, -2.35f});
    for (SlotController* slot : {first, second})
      for (auto* label : slot->gameObject()->GetComponentsInChildren<Ombrel::UI::UICanvasInfo>(true))
        label->gameObject()->SetActive(false);
    game.Run(0.5);
    if (!first->GetBotAtSlot() || !second->GetBotAtSlot()) {
      std::fprintf(stderr, "world_look_probe: a merged bot is not seated\n");
      return 1;
    }
    const Vector3 torso{0.0f, 0.3f, 0.0f};
    side << "normal " << ScreenPoint(*camera, first->GetBotAtSlot()->transform()->position() + torso) << "\n";
    side << "golden " << ScreenPoint(*camera, second->GetBotAtSlot()->transform()->position() + torso) << "\n";
  }
  side.close();
  return game.Shoot(argv[2]) ? 0 : 1;
}
