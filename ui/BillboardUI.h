#pragma once
// Keeps a world-space label turned to the camera after every per-frame update: Full takes the camera's orientation,
// YAxisOnly turns about the vertical only, face towards the camera. Any other mode leaves the rotation alone. The
// camera is the main one, cached at the first frame and looked for again while there is none. A Full turn whose
// inputs came back bit for bit takes the rotation they gave before (see BillboardTurns).
#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/render/Camera.h"
#include "ui/BillboardTurns.h"

namespace Ombrel::UI {

enum class BillboardMode { Full = 0, YAxisOnly = 1 };

class BillboardUI : public Platform::Behaviour {
 public:
  BillboardMode mode = BillboardMode::Full;
  Platform::Handle<Platform::Camera> mainCam;

  void Start() override;
  void LateUpdate() override;

 private:
  void TurnFull(Platform::Transform* self, const Platform::Transform* eye);

  BillboardTurns turns_;
};

}  // namespace Ombrel::UI
