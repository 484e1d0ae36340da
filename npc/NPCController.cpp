/*
 * Fits out a rival's body, ties it to its house and runs its per-frame upkeep. SetHouseData may
 * come before Start, so both the layer setup and Start look for the sphere collider, and whichever
 * comes first fills the block mask. Start then picks the model, finds the components and equips
 * weapon, pet and vehicle in that order. From then on Update banks the house income and fires the
 * pending arrival callback, while trigger contacts may hand over a map item. Knock-down code
 * elsewhere in the class relies on the mask and the callback slot kept here.
 */
#include "npc/NPCController.h"

#include <charconv>

#include "npc/NPCBehaviorTree.h"
#include "npc/NpcAnimation.h"
#include "npc/NpcConstants.h"
#include "npc/NpcTrigger.h"
#include "world/PetController.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Template.h"
#include "platform/engine/Time.h"
#include "platform/physics/SphereCollider.h"
#include "state/GameData.h"
#include "state/GameUtils.h"
#include "world/ItemCtr.h"
#include "world/HouseController.h"

namespace Ombrel::NPC {

using Platform::GameObject;
using Platform::Vector3;
namespace T = Tuning;

Platform::Handle<NPCController> NPCController::specialNPCDragon;

void NPCController::Awake() { movement = GetComponent<EntityMovement>(); }

void NPCController::SetHouseData(Building::HouseController* house) {
  if (house == nullptr) return;
  if (txtName) txtName->SetText(house->playerName);
  npcId = house->id;
  houseController = house;
  SetLayerForHouse(house);
}

void NPCController::Start() {
  // Runs before the equipment lookup, so attach points on the newly created model can be found.
  SetModel();
  if (!equipment) equipment = GetComponentInChildren<Character::PlayerCharacterEquipment>();
  if (!equipment && transform()->parent() != nullptr)
    equipment = transform()->parent()->gameObject()->GetComponentInChildren<Character::PlayerCharacterEquipment>();
  // Money already above zero is kept; only an empty purse gets the starting sum.
  if (npcBlackboard && npcBlackboard->currentMoney <= 0) npcBlackboard->currentMoney = npcBlackboard->initialMoney;
  if (!npcBehavior) npcBehavior = GetComponent<KT52::NPC::NPCBehaviorTree>();
  if (!npcAnimation) npcAnimation = GetComponent<NpcAnimation>();
  if (!blockColider) blockColider = GetComponent<Platform::SphereCollider>();
  // Zero means ExcludeLayersForNPC has not set a mask yet. The sphere's own layers are taken then,
  // so that a later unblock restores them rather than clearing them.
  if (blockColider && blockMask_ == 0) blockMask_ = blockColider->excludeLayers();
  EquipItemDefault();
  EquipPetDefault();
  // Must follow the npcAnimation lookup above, as a mounted rival switches that component to its
  // riding animation.
  EquipVehicleDefault();
}

void NPCController::EquipItemDefault() {
  Character::PlayerCharacterEquipment* attach = equipment.get();
  if (attach == nullptr) return;
  attach->InitModel(false);
  const Data::ItemDataSO* item = GameData::GetRandomItemByType(Data::ItemType::Weapon, false);
  // Without an item or a registered template the rival simply stays unarmed.
  if (item == nullptr || !Platform::TemplateRegistry::Has(item->itemTemplate.name)) return;
  GameObject* weapon = Platform::Instantiate(item->itemTemplate, Vector3::zero(), Platform::Quaternion::identity());
  if (weapon == nullptr) return;
  weapon->SetName(item->GetId());
  auto* held = weapon->GetComponent<Item::ItemCtr>();
  if (held == nullptr) return;
  attach->EquipItem(held, Character::Attach_slot::Hand_R);
  currentEquip = held;
  held->EquipItem(gameObject(), attach);
}

// One map item in a rival's life; its default weapon does not count.
void NPCController::OnEquipItem(Item::ItemCtr* item) {
  if (item == nullptr) return;
  if (Character::PlayerCharacterEquipment* attach = equipment.get())
    attach->EquipItem(item, Character::Attach_slot::Hand_R);
  item->EquipItem(gameObject(), equipment.get());
  currentEquip = item;
  // From here on OnTriggerEnter ignores items. EquipItemDefault leaves the flag alone, so the
  // default weapon does not use up the one pickup.
  equipItem = true;
}

bool NPCController::HasHome() const { return static_cast<bool>(houseController); }

Vector3 NPCController::HomeReturnPoint() const {
  const Building::HouseController* house = houseController.get();
  // Without a house the return point is where the rival stands.
  return house != nullptr ? house->GetPosback() : transform()->position();
}

// A random character model in place of the template's stand-in body; without models the stand-in stays.
void NPCController::SetModel() {
  const GameData* registry = GameData::Get();
  if (registry == nullptr || registry->lstModelCharacter.empty()) return;
  const auto count = static_cast<int>(registry->lstModelCharacter.size());
  const Data::ItemDataSO* item = registry->lstModelCharacter[Platform::Random::Range(0, count)];
  if (item == nullptr || !Platform::TemplateRegistry::Has(item->itemTemplate.name)) return;
  GameObject* model = Platform::Instantiate(item->itemTemplate, transform());
  if (model == nullptr) return;
  // The old body goes only once the new one exists, so each early return above leaves the rival
  // with a visible model.
  if (modelCharacter) Platform::Object::Destroy(modelCharacter.get());
  modelCharacter = model;
  // The cached animator may belong to the model just destroyed.
  if (NpcAnimation* animation = npcAnimation.get()) animation->animator.Reset();
}

void NPCController::EquipPetDefault() {
  const Data::ItemDataSO* item = GameData::GetRandomItemByType(Data::ItemType::Pet, false);
  if (item == nullptr || !Platform::TemplateRegistry::Has(item->itemTemplate.name)) return;
  // The pet is created as a sibling of the rival, not as its child, so the body's transform does
  // not drag it along; Init gives it the rival's transform instead.
  Platform::Transform* parent = transform()->parent();
  GameObject* pet = Platform::Instantiate(item->itemTemplate, transform()->position() + Vector3{0.0f, T::kPetDropHeight, 0.0f},
                                          Platform::Quaternion::identity(), parent);
  if (pet == nullptr) return;
  pet->SetName(item->GetId());
  if (auto* controller = pet->GetComponent<PetController>()) controller->Init(transform());
}

void NPCController::EquipVehicleDefault() {
  // Set before the draw, so a rival that gets no mount keeps walking speed.
  if (EntityMovement* mover = movement.get()) mover->moveSpeed = T::kWalkSpeed;
  if (Platform::Random::value() > T::kMountChance) return;
  // The handle is static and shared by all rivals: while it is empty, the next rival to win a
  // mount takes it and asks for its vehicle with the flag true; the others pass false.
  const bool first = !specialNPCDragon;
  if (first) specialNPCDragon = this;
  const Data::ItemDataSO* item = GameData::GetRandomItemByType(Data::ItemType::Vehicle, first);
  if (item == nullptr) return;
  if (Platform::TemplateRegistry::Has(item->itemTemplate.name))
    if (GameObject* vehicle = Platform::Instantiate(item->itemTemplate, transform())) vehicle->SetName(item->GetId());
  if (EntityMovement* mover = movement.get()) mover->moveSpeed = T::kRideSpeed;
  if (NpcAnimation* animation = npcAnimation.get()) animation->SetAnimRide();
}

void NPCController::SetLayerForHouse(Building::HouseController* house) {
  if (house == nullptr) return;
  const std::string name = Platform::LayerMask::LayerToName(house->gameObject()->layer());
  // rfind with position 0 is a prefix test: "House3" passes, "OldHouse3" does not.
  if (name.rfind("House", 0) != 0) return;
  int number = 0;
  const char* digits = name.c_str() + 5;
  // Parsing starts after the five letters of "House", so "House12" gives 12. With no digits,
  // number stays 0.
  std::from_chars(digits, name.c_str() + name.size(), number);
  ExcludeLayersForNPC(number);
}

void NPCController::ExcludeLayersForNPC(int npcLayer) {
  // SetHouseData can get here before Start has filled blockColider, hence the lookup.
  Platform::Collider* sphere = blockColider ? blockColider.get() : GetComponent<Platform::SphereCollider>();
  if (sphere == nullptr) return;
  blockColider = sphere;
  int32_t mask = sphere->excludeLayers();
  const int own = Platform::LayerMask::NameToLayer("House" + std::to_string(npcLayer));
  // Layers are added as bits to those the sphere already excludes: a house layer with index 11
  // adds 1 << 11, or 2048. Other houses' layers are not added. A negative index means the layer
  // does not exist and must not be shifted by.
  if (own >= 0) mask |= 1 << own;
  for (const char* layer : {"Player", "Pet", "Bot", "Npc"})
    if (const int index = Platform::LayerMask::NameToLayer(layer); index >= 0) mask |= 1 << index;
  sphere->SetExcludeLayers(mask);
  // Kept because a knock-down overwrites the sphere's layers and SetBlockCollider(true) puts this
  // mask back.
  blockMask_ = mask;
}

void NPCController::Update() {
  timeRefesh += Platform::Time::deltaTime();
  if (timeRefesh >= T::kIncomeInterval) {
    // The timer restarts from zero, so time beyond the interval is dropped and a long frame pays
    // out once.
    timeRefesh = 0.0f;
    AutoColectIncome();
  }
  EntityMovement* mover = movement.get();
  if (mover == nullptr || !currentMoveCompleteCallback || !mover->IsAtDestination()) return;
  // The callback is taken out of the slot before it runs, because it may call MoveTo and store the
  // next one; clearing the slot afterwards would lose that. The explicit null is needed since a
  // moved-from std::function has no specified content.
  std::function<void()> callback = std::move(currentMoveCompleteCallback);
  currentMoveCompleteCallback = nullptr;
  callback();
}

void NPCController::AutoColectIncome() {
  Building::HouseController* house = houseController.get();
  if (house == nullptr || !npcBlackboard) return;
  // Goes to the blackboard shared with the behaviour tree, so the money is there for its next
  // decision.
  npcBlackboard->currentMoney += house->AutoColectIncomeNPC();
}

void NPCController::TryUpgradeItem() { Platform::Log::Info(gameObject()->name() + " nâng cấp đồ trong nhà"); }

// The mover keeps its own speed (walking or riding); the leaves' speed is not applied.
void NPCController::MoveTo(Vector3 position, std::function<void()> onComplete, float /*speed*/) {
  // Copied here first, because the next line moves onComplete away. Any callback still waiting
  // from an earlier move is replaced without being called.
  currentMoveCompleteCallback = onComplete;
  if (EntityMovement* mover = movement.get()) mover->MoveTo(position, std::move(onComplete));
}

void NPCController::OnTriggerEnter(Platform::Collider* other) {
  if (equipItem || other == nullptr || !Utils::GameUtils::IsTagNameItem(other->tag())) return;
  if (auto* item = other->GetComponent<Item::ItemCtr>()) OnEquipItem(item);
}

}  // namespace Ombrel::NPC
