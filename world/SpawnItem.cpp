/*
 * Builds an item from its template, initialises it, then equips it on the character.
 */
#include "world/SpawnItem.h"

#include "platform/engine/Template.h"
#include "world/ItemCtr.h"

SpawnItem* SpawnItem::instance = nullptr;

void SpawnItem::Awake() { instance = this; }

void SpawnItem::OnDestroy() {
  // A newer instance that has already taken over stays registered.
  if (instance == this) instance = nullptr;
}

Platform::GameObject* SpawnItem::Spawn(const Ombrel::Data::ItemDataSO* data, Ombrel::Utils::ICharactor* charactor) {
  if (data == nullptr || charactor == nullptr) return nullptr;
  Platform::GameObject* go = Platform::Instantiate(data->itemTemplate);
  if (go == nullptr) return nullptr;
  auto* item = go->GetComponent<Ombrel::Item::ItemCtr>();
  // An object without ItemCtr is still returned, neither initialised nor equipped.
  if (item == nullptr) return go;
  item->Init();
  charactor->OnEquipItem(item);
  return go;
}
