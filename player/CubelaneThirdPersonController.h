#pragma once
// The player's avatar: the voxel world's third-person walker plus the game's own state and operations. Reached
// through instance(), which takes the environment's character controller on first use and caches it. It installs
// itself as the city's IPlayerCharacter while it exists.
//
// Start-up (InitCustom, once the environment is initialised): the walking speed without vehicle is remembered, the
// character model is made (PlayerCharacterFashion) and its Income bonus applied, then the saved weapon, pet and
// vehicle are equipped.
//
// Bot actions (claim, steal, drop at home, sell, merge) check again, when they run, what the button promised: a
// claimed bot is still free, a robbed slot still earns in a rival's house while the player is idle and carries
// nothing, merged slots still earn with one definition in the player's house, and a sold slot is the player's. A
// merge writes both slots' save entries when the walk starts, so a quit during it keeps what was paid for.
//
// Knock-down: ignored while shielded, in camera-face mode or already down. A carried bot goes back to its slot; the
// player falls (capsule off for a gate), gets up after 1.5 s and moves again after 3 s of game time, when the
// back-house button comes back. The shield is on real time: the latest expiry of all auto-off calls ends it, and a
// call without auto-off holds it until the next auto-off call.
// Main thread only.
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"
#include "platform/voxel/CubelaneCharacterControllerBase.h"
#include "player/Character_Action.h"
#include "world/PlayerCharacterEquipment.h"
#include "player/PlayerCharacterFashion.h"
#include "state/AssetRef.h"
#include "state/BotDataSO.h"
#include "state/ItemDataSO.h"
#include "world/BotController.h"
#include "world/IPlayerCharacter.h"
#include "world/InteractObject.h"
#include "world/SlotController.h"
#include "world/SlotMerge.h"

namespace Ombrel::Item {
class ItemCtr;
}

namespace Ombrel::Character {

class PlayerCharacterTrigger;
class PlayerCharacterCamera;

class CubelaneThirdPersonController : public Platform::CubelaneCharacterControllerBase, public IPlayerCharacter {
 public:
  static constexpr const char* anim_ride = "Ride";
  static constexpr const char* anim_attack = "Attacking";
  static constexpr const char* anim_knockback = "KnockbackFall";
  static constexpr const char* kDefaultWeapon = "item_baseball";

  Platform::Handle<PlayerCharacterFashion> fashion;
  Platform::Handle<PlayerCharacterEquipment> equipment;
  Platform::Handle<PlayerCharacterTrigger> trigger;
  Platform::Handle<PlayerCharacterCamera> playerCamera;
  Platform::Handle<Platform::GameObject> smokeFootStep;
  Platform::Handle<Platform::GameObject> effectShield;
  Platform::Handle<Platform::GameObject> cameraFaceObj;
  float originMoveSpeed = 1.5f;
  Platform::Handle<Building::SlotController> slotStealing;
  Platform::Handle<Platform::GameObject> petObject;
  Platform::Handle<Platform::GameObject> vehicleObject;
  Character_Action characterAction = Character_Action::Idle;
  Platform::Handle<Platform::Transform> stealContainer;
  Platform::Handle<Platform::Transform> effectStun;
  bool isPlayerInHouse = false;
  Platform::Vector3 cameraOldPos, cameraOldEuler;
  bool isHideCharacter = false;
  Platform::Handle<Item::ItemCtr> currentEquip;
  Data::SoundRef jumpSound;

  static CubelaneThirdPersonController* instance();

  Platform::Animator* GetAnimator();
  Platform::Animator* GetAnimatorModel();
  Platform::GameObject* GetModel();
  bool IsRiding() const { return vehicleObject.IsUsable(); }
  bool CanStealSlot() const { return characterAction == Character_Action::Idle && !slotStealing; }
  Item::ItemCtr* GetCurrentEquip() const;
  bool IsShielded() const;

  // Animators: the voxel one on the avatar and the current model's.
  void SetAnimationState(const std::string& state, int layer);
  void SetFloatAnimator(const std::string& id, const std::vector<float>& values);
  void SetBoolAnimator(const std::string& id, bool value);
  void SetWeightAnimator(float weight);
  void SetAnimationKnockback(bool enable);

  // Bot actions. The claim and sell buttons act on the trigger's contact through the two Contact operations.
  void OnClaimContact(Controller::InteractObject* contact);
  void OnSellContact(Controller::InteractObject* contact);
  void OnClickClaim();
  void OnClickSellSlot();
  void OnClaimBot(Bot::BotController* bot);
  void OnStealBot(Building::SlotController* slot);
  void OnDropBotSteal();
  bool OnMergeSlot(Building::SlotMerge* slotMerge, const Data::BotDataSO* evolutionData) override;
  void OnStartMergeSlot(Building::SlotController* receiving, Building::SlotController* giving,
                        const Data::BotDataSO* evolutionData);
  void CheckShowBtnMergeSlot() override;

  // Knock-down and shield.
  void OnGetAttacked(Platform::Vector3 sourcePosition, bool isPush, bool enableBox) override;
  void OnSetShieldOn(float time, bool autoOff) override;

  // Equipment, pets, vehicles, models. A weapon's swing, a trap's or turret's placement.
  void OnSetEquipItem(const Data::ItemDataSO* item) override;
  void LoadItemEquip();
  void OnInitModelDone();
  void OnSetEquipWeapon(const Data::ItemDataSO* item);
  void OnEquipItem(Item::ItemCtr* item);
  void LoadComponentEquipment();
  void OnEquipMeleeWeapon();
  void OnSetupDefensive();
  void OnAttackSingle();
  void OnAttackMelee();
  void OnSetPetFollow(const Data::ItemDataSO* item);
  void OnSetVehicle(const Data::ItemDataSO* item);
  void OnSetSpeedVehicle(float speedMulti);
  void OnUnequipItem();
  void OnSetFashionCharacter(const Data::ItemDataSO* dt);

  // Camera modes: the face pose while the items popup shows the character, first person, hiding the character.
  void OnEnableCameraFace(bool enable);
  void OnChangeFirstCamera();
  void OnHideCharacter();

  void Awake() override;
  void OnDestroy() override;

 protected:
  void InitCustom() override;
  void UpdateJumpInput(bool jumpWentDown) override;
  bool MovementLocked() const override;
  void SetAnimatorFloat(const std::string& name, float value, float dampTime, float deltaTime) override;
  void SetAnimatorBool(const std::string& name, bool value) override;
  void PlayJumpSound() override;
  void PlayCustomSound(const std::string& clip) override;
  void OnCameraCloseToBody(bool close) override;

 private:
  std::vector<Platform::Animator*> Animators();
  void RecoverFromKnockback();
  void ShieldAutoOff();
  void EndSwing();
  void RefreshIncomeBonus();
  static bool MergeableWith(const Building::SlotController* slot, const Data::BotDataSO* data);
  static const Data::ItemDataSO* SavedWeapon();
  static bool IsDefensive(const Item::ItemCtr* item);
  static int32_t UseOneDefensive(const Data::ItemDataSO* data);

  double shieldExpiry_ = 0.0;  // real time when the shield goes off
  bool shieldExpiryDue_ = false;
  bool shieldHeld_ = false;  // a shield without auto-off is on
};

}  // namespace Ombrel::Character
