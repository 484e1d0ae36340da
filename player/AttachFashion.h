#pragma once
// A fashion attach point inside a character model, one per Fashion_slot. A piece attached by renderer borrows the
// bones of the skinned mesh on this point's own object, so it moves with the body; a piece attached by parent sits
// on this point. Attaching destroys the piece attached before. Main thread only.
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "state/Fashion_slot.h"

namespace Ombrel::Fashion {

class AttachFashion : public Platform::Behaviour {
 public:
  Data::Fashion_slot fashion_Slot = Data::Fashion_slot::Hat;
  Platform::Handle<Platform::GameObject> objAttach;
  Platform::Handle<Platform::SkinnedMeshRenderer> originMeshRenderer;

  void SetAttachRenderer(Platform::GameObject* attach);
  void SetAttachParent(Platform::GameObject* attach);
  void SetShowHideAttach(bool enable);
};

}  // namespace Ombrel::Fashion
