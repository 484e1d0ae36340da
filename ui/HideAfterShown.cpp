/*
 * Counts down unscaled time while its object is active, then deactivates it.
 */
#include "ui/HideAfterShown.h"

#include "platform/engine/Time.h"

namespace Ombrel::UI {

void HideAfterShown::Show(Platform::GameObject* object) {
  if (object == nullptr) return;
  object->SetActive(true);
  // OnEnable does not run for an object already active, so the wait is reset here.
  if (HideAfterShown* hider = object->GetComponent<HideAfterShown>()) hider->left_ = hider->seconds;
}

void HideAfterShown::Update() {
  left_ -= Platform::Time::unscaledDeltaTime();
  if (left_ <= 0.0f) gameObject()->SetActive(false);
}

}  // namespace Ombrel::UI
