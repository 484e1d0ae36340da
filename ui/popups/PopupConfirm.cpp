/*
 * Shows a question and routes the two buttons to the actions given with it. The buttons are bound
 * once in Start and read the stored actions at click time, so each ShowPopup can replace texts and
 * answers without binding again.
 */
#include "ui/popups/PopupConfirm.h"

#include "state/GameUtils.h"

namespace Ombrel::UI {

using Platform::Handle;

void PopupConfirm::Start() {
  Handle<PopupConfirm> self = this;
  if (ButtonYes) ButtonYes->onClick.Add([self] {
      if (self) self->OnClickYes();
    });
  if (ButtonNo) ButtonNo->onClick.Add([self] {
      if (self) self->OnClickNo();
    });
}

void PopupConfirm::ShowPopup(const std::string& title, const std::string& content, const std::string& txtBtnYes,
                             const std::string& txtBtnNo, std::function<void()> onYes, std::function<void()> onNo,
                             bool autoHide) {
  if (txtContent) txtContent->SetText(content);
  if (txtTitle) txtTitle->SetText(title);
  actionYes = std::move(onYes);
  auto_hide = autoHide;
  if (onNo) {
    actionNo = std::move(onNo);
  } else {
    // Without a No action the button would do nothing, so closing the popup becomes the default
    // answer.
    Handle<PopupConfirm> self = this;
    actionNo = [self] {
      if (self) self->Hide(false);
    };
  }
  if (txtButtonYes) txtButtonYes->SetText(Utils::GameUtils::IsNullOrEmpty(txtBtnYes) ? "Yes" : txtBtnYes);
  if (txtButtonNo) txtButtonNo->SetText(Utils::GameUtils::IsNullOrEmpty(txtBtnNo) ? "No" : txtBtnNo);
  Show(false);
}

void PopupConfirm::OnClickYes() {
  // The action runs before the fade begins; an empty Yes action is allowed and leaves only the
  // optional hide.
  if (actionYes) actionYes();
  if (auto_hide) Hide(false);
}

// The answer's own action decides whether the popup closes.
void PopupConfirm::OnClickNo() {
  if (actionNo) actionNo();
}

}  // namespace Ombrel::UI
