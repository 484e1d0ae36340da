#pragma once
// The avatar's contact handler: its trigger relay (TriggerCtr on the avatar's root) reports every object the avatar
// enters or leaves, and the object's tag decides, tested in this order: a free street bot offers the claim button; a
// slot becomes the contact, and an own slot pays out its income at once (offering the sell button when it earns with
// a bot) while a rival's slot offers the claim button when it can be robbed and the player is idle and carries
// nothing; a rival house counts the avatar as an intruder, the own house drops a carried bot, shows the way home and
// refreshes the merge button; a map item is claimed; a defensive shop opens its popup. Leaving any interactive object
// hides both the claim and the sell button. The current contact is what the claim and sell buttons act on.
// Main thread only.
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "world/ICharactorHanderTrigger.h"
#include "world/InteractObject.h"
#include "world/TriggerCtr.h"

namespace Ombrel::Character {

class PlayerCharacterTrigger : public Platform::Behaviour, public Utils::ICharactorHanderTrigger {
 public:
  Platform::Handle<Utils::TriggerCtr> triggerCtr;
  Platform::Handle<Controller::InteractObject> objContact;

  Controller::InteractObject* GetInteractObject() const { return objContact.get(); }

  void HanderTriggerEnter(Platform::GameObject* otherGo) override;
  void HanderTriggerExit(Platform::GameObject* otherGo) override;
  void OnHandleContactBot(Platform::GameObject* obj);
  void OnHandleContactSlot(Platform::GameObject* obj);
  void OnHandleContactBuilding(Platform::GameObject* obj);
  void OnHandleContactItem(Platform::GameObject* obj);
  void OnHandleContactShopDefensive(Platform::GameObject* obj);
  void OnHandleExitBuilding(Platform::GameObject* obj);

  void Start() override;

 private:
  Platform::Transform* Avatar() const;
};

}  // namespace Ombrel::Character
