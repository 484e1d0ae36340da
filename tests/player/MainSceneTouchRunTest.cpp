#include <functional>

#include "npc/NPCManager.h"
#include "platform/engine/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/nav/NavMesh.h"
#include "platform/ui/RectTransform.h"
#include "platform/voxel/CubelaneEnvironment.h"
#include "player/CubelaneThirdPersonController.h"
#include "player/DualTouchController.h"
#include "tests/support/MainSceneFixture.h"
#include "tests/player/ControlsFixture.h"
#include "world/SlotController.h"

namespace PlayerTest {
namespace {

using Ombrel::Building::HouseController;
using Ombrel::Building::Slot_state;
using Ombrel::Building::SlotController;
using Ombrel::Character::Character_Action;
using Ombrel::Character::CubelaneThirdPersonController;
using Platform::Vector3;

constexpr int kStick = 1;   // the walking thumb
constexpr int kCamera = 2;  // the finger that turns the camera
constexpr int kTap = 3;     // the finger that presses buttons

// The whole game as the runner starts it, played only through fingers on the HUD's layout: the joystick thumb
// steers along the navigation mesh towards a goal the way a player looking through the avatar's camera would.
class MainSceneTouchRunTest : public HousesTest::MainSceneFixture {
 protected:
  // The city's own rivals go: the run is the player's alone.
  void SetUp() override {
    MainSceneFixture::SetUp();
    if (auto* rivals = Ombrel::NPC::NPCManager::Instance()) rivals->DespawnAllNPCs();
  }
  Platform::InputSystem& input() { return engine->GetSystem<Platform::InputSystem>(); }
  CubelaneThirdPersonController& avatar() { return *CubelaneThirdPersonController::instance(); }
  void Frame() { engine->Step(kFrame); }

  static Platform::GameObject* Part(const std::string& name) {
    for (Platform::GameObject* go : Platform::Engine::current().AllObjects())
      if (go->name() == name) return go;
    return nullptr;
  }
  static bool Shown(const std::string& name) {
    Platform::GameObject* go = Part(name);
    return go != nullptr && go->activeInHierarchy();
  }
  static Vector2 CentreOf(const std::string& name) {
    Platform::Vector3 corners[4];
    Part(name)->GetComponent<Platform::RectTransform>()->GetWorldCorners(corners);
    return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
  }
  void TapOn(const std::string& name) {
    const Vector2 at = CentreOf(name);
    input().PressFinger(kTap, at);
    Frame();
    input().ReleaseFinger(kTap, at);
    Frame();
  }

  // Where the thumb goes to walk towards `goal`: along the next leg of the path, seen from the camera's heading.
  Vector2 ThumbTowards(Vector3 goal) {
    const Vector3 at = avatar().transform()->position();
    Platform::NavMeshPath path;
    Platform::NavMesh::CalculatePath(at, goal, Platform::NavMesh::AllAreas, path);
    Vector3 next = goal;
    for (const Vector3& corner : path.corners) {
      Vector3 leg = corner - at;
      leg.y = 0.0f;
      if (leg.magnitude() <= 0.4f) continue;
      next = corner;
      break;
    }
    Vector3 way = next - at;
    way.y = 0.0f;
    Vector3 forward = avatar().m_Camera->transform()->forward();
    forward.y = 0.0f;
    forward = forward.normalized();
    const Vector3 right{forward.z, 0.0f, -forward.x};
    Vector2 axes{Vector3::Dot(way, right), Vector3::Dot(way, forward)};
    if (axes.magnitude() > 0.0001f) axes = axes.normalized();
    return CentreOf("BtnJoystick") + axes * 80.0f;
  }
  // Holds the thumb on the joystick, steering towards `goal`, until `arrived` or the time runs out.
  bool WalkTo(Vector3 goal, const std::function<bool()>& arrived, float seconds) {
    input().PressFinger(kStick, CentreOf("BtnJoystick"));
    Frame();
    bool done = false;
    for (int frame = 0; frame < static_cast<int>(seconds / kFrame) && !done; ++frame) {
      input().MoveFinger(kStick, ThumbTowards(goal));
      Frame();
      done = arrived();
    }
    input().ReleaseFinger(kStick, ThumbTowards(goal));
    Frame();
    return done;
  }
  float DistanceTo(Vector3 p) {
    Vector3 d = avatar().transform()->position() - p;
    d.y = 0.0f;
    return d.magnitude();
  }
  SlotController* WaitingSlot(HouseController& home) {
    for (const auto& slot : home.slots)
      if (slot && slot->slotState != Slot_state::Free) return slot.get();
    return nullptr;
  }
};

TEST_F(MainSceneTouchRunTest, AFingerOnlyRunClaimsSeatsCollectsSellsTurnsAndSwings) {
  ASSERT_NE(CubelaneThirdPersonController::instance(), nullptr);
  ASSERT_NE(dynamic_cast<Ombrel::Controller::InputHandle::DualTouchController*>(
                Platform::CubelaneEnvironment::instance()->input()),
            nullptr);
  HouseController& home = *HouseController::GetPlayerHouse();
  Ombrel::PlayerData& player = *Ombrel::PlayerData::Get();
  Run(1.0f);

  // Out to the crossing every street bot passes, and a claim on the first bot the player can pay for.
  const Vector3 crossing = Platform::GameObject::Find("CenterPoint")->transform()->position();
  ASSERT_TRUE(WalkTo(crossing, [&] { return DistanceTo(crossing) < 1.5f || Shown("BtnClaim"); }, 40.0f))
      << "the thumb walks the avatar out of the house to the crossing";
  SlotController* slot = nullptr;
  for (float t = 0.0f; t < 60.0f && slot == nullptr; t += kFrame) {
    if (Shown("BtnClaim")) TapOn("BtnClaim");
    Frame();
    slot = WaitingSlot(home);
  }
  ASSERT_NE(slot, nullptr) << "a touch on the claim button claimed a street bot";

  // Home again; the bot walks in by itself and sits down.
  ASSERT_TRUE(WalkTo(home.GetPosback(), [&] { return DistanceTo(home.GetPosback()) < 1.0f; }, 40.0f));
  for (float t = 0.0f; t < 45.0f && slot->slotState != Slot_state::Incoming; t += 0.5f) Run(0.5f);
  ASSERT_EQ(slot->slotState, Slot_state::Incoming);
  Run(3.0f);

  // Touching the slot collects; the sell button sells.
  const int64_t beforeCollect = player.user_coin;
  const Vector3 seat = slot->transform()->position();
  ASSERT_TRUE(WalkTo(seat, [&] { return Shown("BtnSell"); }, 20.0f)) << "the slot offers the sale";
  EXPECT_GT(player.user_coin, beforeCollect) << "touching the slot collected its income";
  const int64_t beforeSale = player.user_coin;
  TapOn("BtnSell");
  EXPECT_EQ(slot->slotState, Slot_state::Free);
  EXPECT_GT(player.user_coin, beforeSale);

  // A drag on the open screen turns the camera.
  const float yaw = avatar().cameraYaw;
  Vector2 drag{640.0f, 420.0f};
  input().PressFinger(kCamera, drag);
  Frame();
  for (int i = 0; i < 10; ++i) {
    drag.x += 20.0f;
    input().MoveFinger(kCamera, drag);
    Frame();
  }
  input().ReleaseFinger(kCamera, drag);
  Frame();
  EXPECT_GT(std::abs(avatar().cameraYaw - yaw), 1.0f);

  // One tap on the attack pad is one swing.
  int swings = 0;
  Character_Action last = avatar().characterAction;
  const auto watch = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      Frame();
      if (avatar().characterAction == Character_Action::Attacking && last != Character_Action::Attacking) ++swings;
      last = avatar().characterAction;
    }
  };
  input().PressFinger(kTap, CentreOf("JoystickAttack"));
  watch(1);
  input().ReleaseFinger(kTap, CentreOf("JoystickAttack"));
  watch(120);
  EXPECT_EQ(swings, 1);

  // Walking and turning, then a popup over the touch screen: both stop at once.
  input().PressFinger(kStick, CentreOf("BtnJoystick"));
  input().PressFinger(kCamera, drag);
  Frame();
  for (int i = 0; i < 20; ++i) {
    input().MoveFinger(kStick, CentreOf("BtnJoystick") + Vector2{0.0f, 80.0f});
    drag.x -= 20.0f;
    input().MoveFinger(kCamera, drag);
    Frame();
  }
  auto& touch = *Platform::CubelaneEnvironment::instance()->input();
  ASSERT_TRUE(touch.anyAxisButtonPressed);
  StandInPopups popup;
  popup.blockTouchScreen = true;
  Ombrel::IPopupView* registry = Ombrel::IPopupView::Installed();
  Ombrel::IPopupView::Set(&popup);
  drag.x -= 20.0f;
  input().MoveFinger(kCamera, drag);
  Frame();
  EXPECT_FALSE(touch.anyAxisButtonPressed);
  EXPECT_EQ(touch.mouseX, 0.0f);
  const float yawUnderPopup = avatar().cameraYaw;
  for (int i = 0; i < 10; ++i) {
    drag.x -= 20.0f;
    input().MoveFinger(kCamera, drag);
    Frame();
  }
  EXPECT_NEAR(avatar().cameraYaw, yawUnderPopup, 0.01f) << "the camera does not turn under the popup";
  Ombrel::IPopupView::Set(registry);
}

}  // namespace
}  // namespace PlayerTest
