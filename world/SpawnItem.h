#pragma once
// Makes an item from its definition and hands it to a character. One instance, set when created.
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "state/ItemDataSO.h"
#include "world/ICharactor.h"

class SpawnItem : public Platform::Behaviour {
 public:
  static SpawnItem* instance;
  static SpawnItem* Get() { return instance; }

  // The new item's object, or nullptr without definition, character or template.
  Platform::GameObject* Spawn(const Ombrel::Data::ItemDataSO* data, Ombrel::Utils::ICharactor* charactor);

  void Awake() override;
  void OnDestroy() override;
};
