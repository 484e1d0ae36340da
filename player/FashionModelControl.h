#pragma once
// Dresses a character model at its first frame: every listed piece is made under `model` and handed to its attach
// point (by renderer). Main thread only.
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "player/FashionInfo.h"

namespace Ombrel::Fashion {

class FashionModelControl : public Platform::Behaviour {
 public:
  std::vector<FashionInfo> lstAttachFashion;
  Platform::Handle<Platform::GameObject> model;

  void InitFashion();
  void EquipFashion(const FashionInfo* info);

  void Start() override { InitFashion(); }
};

}  // namespace Ombrel::Fashion
