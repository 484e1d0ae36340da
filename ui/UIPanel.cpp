/*
 * Drives a panel through its canvas group. The instant path sets alpha, input and activity
 * together; the fading path starts a tween that finishes the job in its completion callback.
 * Either way is_active changes before OnShow or OnHide is raised, and both are raised without
 * waiting for the fade.
 */
#include "ui/UIPanel.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"
#include "ui/UiConstants.h"

namespace Ombrel::UI {

using Platform::CanvasGroup;
using Platform::Handle;

void UIPanel::Awake() { LoadComponent(); }

// Called from Show and Hide as well as Awake, so the group is found whichever comes first;
// repeated calls return early.
void UIPanel::LoadComponent() {
  if (canvasPanel) return;
  canvasPanel = GetComponent<CanvasGroup>();
  if (!canvasPanel) canvasPanel = gameObject()->AddComponent<CanvasGroup>();
}

void UIPanel::Show(bool instance) {
  LoadComponent();
  if (!canvasPanel) return;
  fade_.Kill();
  if (instance) {
    canvasPanel->SetAlpha(1.0f);
    canvasPanel->SetInteractable(true);
    canvasPanel->SetBlocksRaycasts(true);
    gameObject()->SetActive(true);
  } else {
    FadeInUI();
  }
  is_active = true;
  if (OnShow) OnShow();
}

void UIPanel::Hide(bool instance) {
  // Keeps OnHide from firing twice; Show has no such guard, so showing a shown panel raises OnShow
  // again.
  if (!is_active) return;
  LoadComponent();
  if (!canvasPanel) return;
  fade_.Kill();
  if (instance) {
    canvasPanel->SetAlpha(0.0f);
    canvasPanel->SetInteractable(false);
    canvasPanel->SetBlocksRaycasts(false);
    gameObject()->SetActive(false);
  } else {
    FadeOutUI();
  }
  is_active = false;
  if (OnHide) OnHide();
}

// The alpha is not reset first: a panel still at full alpha shows no visible fade.
void UIPanel::FadeInUI() {
  gameObject()->SetActive(true);
  // The callback holds the group by handle and does nothing if the group is gone when the fade
  // ends.
  Handle<CanvasGroup> group = canvasPanel;
  fade_ = Platform::Tween::DOFade(group.get(), 1.0f, Tuning::kPanelFadeSeconds)->SetUpdate(true)->OnComplete([group] {
    if (!group) return;
    group->SetInteractable(true);
    group->SetBlocksRaycasts(true);
  });
}

// The panel keeps taking input while it fades out.
void UIPanel::FadeOutUI() {
  Handle<CanvasGroup> group = canvasPanel;
  fade_ = Platform::Tween::DOFade(group.get(), 0.0f, Tuning::kPanelFadeSeconds)->SetUpdate(true)->OnComplete([group] {
    if (!group) return;
    group->SetInteractable(false);
    group->SetBlocksRaycasts(false);
    group->gameObject()->SetActive(false);
  });
}

}  // namespace Ombrel::UI
