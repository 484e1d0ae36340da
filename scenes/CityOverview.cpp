/*
 * Creates a fixed main camera over the city, unless the scene already has one, and keeps the
 * preview layer out of its picture.
 */
#include "scenes/CityOverview.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/LayerMask.h"
#include "platform/render/Camera.h"

namespace Hoardmania::Scenes {

using namespace Platform;

void CityOverview::BuildCamera() {
  if (Camera::main() != nullptr) return;
  GameObject* go = GameObject::Create("Main Camera");
  go->SetTag("MainCamera");
  go->transform()->SetPosition({0.0f, 52.0f, -58.0f});
  go->transform()->LookAt({0.0f, 17.0f, -4.0f});
  auto* camera = go->AddComponent<Camera>();
  camera->SetFieldOfView(50.0f);
  camera->SetFarClipPlane(300.0f);
  // The catalogue's preview has a camera of its own.
  const int preview = LayerMask::NameToLayer("Preview");
  // With "Preview" on layer 23 the mask loses bit 23. A negative number means the layer is unknown
  // and cannot be shifted by.
  if (preview >= 0) camera->SetCullingMask(LayerMask::Everything & ~(1 << preview));
}

}  // namespace Hoardmania::Scenes
