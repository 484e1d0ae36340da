/*
 * Reads a house's layout from content data and builds the house from it. Read turns the data into
 * a Layout, reporting bad entries and dropping or defaulting them; Register stores a copy of that
 * layout in the template's builder; Build makes the solids, gates, slots, items and labels and
 * ties them to the HouseController on the root. Because Read filters the ramps and slots, Build
 * relies on its checks and does not repeat them.
 */
#include "scenes/HouseTemplate.h"

#include <set>

#include "platform/engine/Quaternion.h"
#include "platform/engine/Template.h"
#include "platform/physics/BoxCollider.h"
#include "scenes/SlotTemplate.h"
#include "scenes/TemplateParts.h"
#include "state/TagName.h"
#include "world/HouseController.h"
#include "world/ItemController.h"
#include "world/SlotController.h"

namespace Hoardmania::Scenes {

using namespace Platform;
using Ombrel::Building::HouseController;
using Ombrel::Controller::Item_type;
using Ombrel::Controller::ItemController;

namespace {

const Color kWallColor{0.93f, 0.87f, 0.76f, 1.0f};
const Color kFloorColor{0.62f, 0.45f, 0.3f, 1.0f};
const Color kGateColor{0.85f, 0.15f, 0.15f, 0.8f};
const Color kItemColor{0.3f, 0.6f, 0.95f, 1.0f};

// The names the content may use for an item's type. ReadItem casts the numbers straight to
// Item_type, so they have to stay equal to that enum's values.
constexpr EnumName kItemTypes[] = {{"LockGate", 0},    {"Item", 1},   {"Fashion", 2},
                                   {"UnlockFloor", 3}, {"Shield", 4}, {"Defensive", 5}};

// A size that is not a list of three numbers falls back to a box of 1 by 1 by 1.
HouseTemplate::Box ReadBox(const DataNode& node) {
  return {HouseTemplate::ReadPoint(node["center"].Require()),
          HouseTemplate::ReadPoint(node["size"].Require(), {1, 1, 1})};
}

std::vector<HouseTemplate::Box> ReadBoxes(const DataNode& node) {
  std::vector<HouseTemplate::Box> boxes;
  for (const DataNode& entry : node.Elements()) boxes.push_back(ReadBox(entry));
  return boxes;
}

// An absent entry returns before present is set, and BuildItem answers such a place with null, so
// a house can do without any of these items. The fallback type applies when the entry names none.
HouseTemplate::ItemPlace ReadItem(const DataNode& node, Item_type fallbackType) {
  HouseTemplate::ItemPlace item;
  if (!node.exists()) return item;
  item.present = true;
  item.id = node["id"].String();
  item.type = static_cast<Item_type>(node["itemType"].Enum(kItemTypes, static_cast<int>(fallbackType)));
  item.position = HouseTemplate::ReadPoint(node["position"].Require());
  item.rewardTarget = node["rewardTarget"].Int32(0);
  item.timeCountdown = node["timeCountdown"].Float(60.0f);
  return item;
}

// The top surface runs along the box's middle; the box hangs below it by its thickness.
GameObject* BuildRamp(Transform* parent, const HouseTemplate::Ramp& ramp) {
  // For a ramp from (0, 0, 0) to (0, 3, 4) with thickness 0.2, the box is 5 long, its normal is
  // (0, 0.8, -0.6) and its centre is (0, 1.42, 2.06), which is 0.1 below the midpoint along the
  // normal. The two ends must differ, or there is no direction to turn the box to; Read sees to
  // that.
  const Vector3 run = ramp.to - ramp.from;
  const Quaternion rotation = Quaternion::LookRotation(run.normalized(), Vector3::up());
  const Vector3 normal = rotation * Vector3::up();
  const Vector3 center = (ramp.from + ramp.to) * 0.5f - normal * (ramp.thickness * 0.5f);
  return TemplateParts::Box(parent, "Ramp", center, {ramp.width, ramp.thickness, run.magnitude()}, kFloorColor, true,
                            "Floor", rotation);
}

// The gate is a solid box that starts inactive, so the doorway is open until the gate is switched
// on.
GameObject* BuildGate(Transform* parent, const std::string& name, const HouseTemplate::Box& box) {
  GameObject* gate = TemplateParts::Box(parent, name, box.center, box.size, kGateColor, true, "Default");
  gate->SetTag(Ombrel::Utils::TagName::Tag_Gate_House);
  gate->SetActive(false);
  return gate;
}

// The tag, the trigger and the ItemController share one object, while the pad and the ads sign are
// children without colliders. The label starts empty, and the controller holds it for later text.
ItemController* BuildItem(Transform* parent, const std::string& name, const HouseTemplate::ItemPlace& place) {
  if (!place.present) return nullptr;
  GameObject* object = GameObject::Create(name, parent);
  object->SetTag(Ombrel::Utils::TagName::Tag_Item);
  object->transform()->SetLocalPosition(place.position);
  auto* touch = object->AddComponent<BoxCollider>();
  touch->SetIsTrigger(true);
  // Raised by half its height, so the trigger reaches from the item's base at 0 up to 1.
  touch->SetCenter({0.0f, 0.5f, 0.0f});
  touch->SetSize({1.0f, 1.0f, 1.0f});
  TemplateParts::Box(object->transform(), "Pad", {0.0f, 0.03f, 0.0f}, {0.9f, 0.06f, 0.9f}, kItemColor, false);
  GameObject* ads = TemplateParts::Box(object->transform(), "GroupAds", {0.0f, 1.0f, 0.0f}, {0.3f, 0.2f, 0.05f},
                                       {1.0f, 0.8f, 0.1f, 1.0f}, false);
  auto* item = object->AddComponent<ItemController>();
  item->id = place.id;
  item->itemType = place.type;
  item->rewardTarget = place.rewardTarget;
  item->timeCountdown = place.timeCountdown;
  item->groupAds = ads;
  item->txtCanvas = TemplateParts::WorldLabel(object->transform(), "Canvas", {0.0f, 1.5f, 0.0f}, "");
  return item;
}

}  // namespace

// A missing node gives the fallback without a report; a list of the wrong length is reported and
// gives the whole fallback, so [4, 2] with a fallback of (1, 1, 1) reads as (1, 1, 1). With three
// entries, each one falls back on its own axis.
Vector3 HouseTemplate::ReadPoint(const DataNode& node, Vector3 fallback) {
  if (!node.exists()) return fallback;
  std::vector<DataNode> parts = node.Elements();
  if (parts.size() != 3) {
    node.Report("expected a list of three numbers");
    return fallback;
  }
  return {parts[0].Float(fallback.x), parts[1].Float(fallback.y), parts[2].Float(fallback.z)};
}

// Keeps going after a bad entry, so one mistake in the content costs a single ramp or slot and not
// the whole house.
HouseTemplate::Layout HouseTemplate::Read(const DataNode& node) {
  Layout layout;
  layout.area = ReadBox(node["area"].Require());
  layout.returnPoint = ReadPoint(node["returnPoint"]);
  layout.walls = ReadBoxes(node["walls"]);
  layout.floors = ReadBoxes(node["floors"]);
  for (const DataNode& entry : node["ramps"].Elements()) {
    Ramp ramp;
    ramp.from = ReadPoint(entry["from"].Require());
    ramp.to = ReadPoint(entry["to"].Require());
    ramp.width = entry["width"].Float(ramp.width);
    ramp.thickness = entry["thickness"].Float(ramp.thickness);
    // The squared length is compared, so this drops ramps whose ends are less than 0.01 apart.
    if ((ramp.to - ramp.from).sqrMagnitude() < 1e-4f) {
      entry.Report("a ramp needs two different ends");
      continue;
    }
    layout.ramps.push_back(ramp);
  }
  layout.gate = ReadBox(node["gate"].Require());
  layout.gate2ndFloor = ReadBox(node["gate2ndFloor"].Require());
  // Orders are unique across both floors, not per floor.
  std::set<int> orders;
  for (const DataNode& entry : node["slots"].Elements()) {
    SlotPlace slot;
    slot.order = entry["order"].Require().Int32(0);
    slot.floor = entry["floor"].Int32(1);
    slot.position = ReadPoint(entry["position"].Require());
    if (slot.floor != 1 && slot.floor != 2) {
      entry["floor"].Report("a slot stands on floor 1 or 2");
      continue;
    }
    // Comes after the floor check, so a slot dropped for its floor does not use up its order:
    // order 3 on floor 5 is left out, and a later order 3 on floor 1 is still accepted.
    if (!orders.insert(slot.order).second) {
      entry["order"].Report("slot order " + std::to_string(slot.order) + " is used twice; this slot is left out");
      continue;
    }
    layout.slots.push_back(slot);
  }
  const DataNode items = node["items"];
  layout.lockFree = ReadItem(items["lockFree"], Item_type::LockGate);
  layout.lockReward = ReadItem(items["lockReward"], Item_type::LockGate);
  layout.lockFreeFloor2 = ReadItem(items["lockFreeFloor2"], Item_type::LockGate);
  layout.lockRewardFloor2 = ReadItem(items["lockRewardFloor2"], Item_type::LockGate);
  layout.unlockFloor = ReadItem(items["unlockFloor"], Item_type::UnlockFloor);
  layout.nameLabel = ReadPoint(node["nameLabel"], {0.0f, 5.5f, 0.0f});
  layout.multiLabel = ReadPoint(node["multiLabel"], {0.0f, 6.3f, 0.0f});
  layout.multiText = node["multiText"].String();
  return layout;
}

void HouseTemplate::Register(const Layout& layout) {
  // The layout is captured by value, so the caller's copy may go away before a house is built.
  TemplateRegistry::Register(kName, [layout] { return Build(layout); });
}

// The slot template has to be registered before this runs, because the slots are instantiated by
// its name. The item fields of the controller stay null for places the layout does not have.
GameObject* HouseTemplate::Build(const Layout& layout) {
  GameObject* root = GameObject::Create(kName);
  root->SetTag(Ombrel::Utils::TagName::Tag_House);
  root->SetLayer(TemplateParts::Layer("House"));  // a rival house moves to its own "House<n>" at its first frame
  Transform* t = root->transform();
  // A trigger, so it marks out the house's space without blocking anyone who walks in.
  auto* area = root->AddComponent<BoxCollider>();
  area->SetIsTrigger(true);
  area->SetCenter(layout.area.center);
  area->SetSize(layout.area.size);

  for (const Box& wall : layout.walls)
    TemplateParts::Box(t, "Wall", wall.center, wall.size, kWallColor, true, "Default");
  for (const Box& floor : layout.floors)
    TemplateParts::Box(t, "Floor", floor.center, floor.size, kFloorColor, true, "Floor");
  for (const Ramp& ramp : layout.ramps) BuildRamp(t, ramp);

  auto* house = root->AddComponent<HouseController>();
  house->objGateLock = BuildGate(t, "GateLock", layout.gate);
  house->objGateLock2ndFloor = BuildGate(t, "GateLock2ndFloor", layout.gate2ndFloor);
  GameObject* back = GameObject::Create("PosBack", t);
  back->transform()->SetLocalPosition(layout.returnPoint);
  house->transPosBack = back->transform();

  for (const SlotPlace& place : layout.slots) {
    // A slot that cannot be instantiated is left out, and the rest of the house is still built.
    GameObject* object = Instantiate(Template{SlotTemplate::kName}, t);
    if (object == nullptr) continue;
    object->SetName("Slot_" + std::to_string(place.order));
    object->transform()->SetLocalPosition(place.position);
    auto* slot = object->GetComponent<Ombrel::Building::SlotController>();
    if (slot == nullptr) continue;
    // Read lets through floors 1 and 2 alone; here, whatever is not 2 goes to the first floor's
    // list.
    slot->order = place.order;
    (place.floor == 2 ? house->slots2ndFloor : house->slots).emplace_back(slot);
  }

  house->itemLockFree = BuildItem(t, "ItemLockFree", layout.lockFree);
  house->itemLockReward = BuildItem(t, "ItemLockReward", layout.lockReward);
  house->itemLockFreeFloor2 = BuildItem(t, "ItemLockFreeFloor2", layout.lockFreeFloor2);
  house->itemLockRewardFloor2 = BuildItem(t, "ItemLockRewardFloor2", layout.lockRewardFloor2);
  house->itemUnlockFloor = BuildItem(t, "ItemUnlockFloor", layout.unlockFloor);
  // The second floor's items come out when that floor opens.
  for (ItemController* item : {house->itemLockFreeFloor2.get(), house->itemLockRewardFloor2.get()})
    if (item != nullptr) item->gameObject()->SetActive(false);

  // Takes its first text from the controller, so it has to come after the HouseController is
  // added.
  house->txtHouseName = TemplateParts::WorldLabel(t, "TxtHouseName", layout.nameLabel, house->playerName, 36.0f);
  house->txtMulti = TemplateParts::WorldLabel(t, "TxtMulti", layout.multiLabel, layout.multiText, 30.0f);
  // The text is already in place, so showing the label later takes no more than activating it.
  house->txtMulti->gameObject()->SetActive(false);
  return root;
}

}  // namespace Hoardmania::Scenes
