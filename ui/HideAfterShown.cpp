#include "ui/HideAfterShown.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace Ombrel::UI {

void HideAfterShown::Update() {
  left_ -= Platform::Time::unscaledDeltaTime();
  if (left_ <= 0.0f) gameObject()->SetActive(false);
}

}  // namespace Ombrel::UI
