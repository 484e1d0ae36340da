#pragma once
// A general yes/no question. ShowPopup fills the texts (blank captions become "Yes" and "No"), takes the two answers
// and fades the popup in. Yes runs its action and, with auto_hide, fades the popup out; No runs its action only, which
// by default fades the popup out. The buttons are bound at the popup's first frame.
#include <functional>
#include <string>

#include "platform/engine/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/UIPopup.h"

namespace Ombrel::UI {

class PopupConfirm : public UIPopup {
 public:
  Platform::Handle<Platform::Button> ButtonYes;
  Platform::Handle<Platform::Button> ButtonNo;
  Platform::Handle<Platform::Text> txtButtonYes;
  Platform::Handle<Platform::Text> txtButtonNo;
  Platform::Handle<Platform::Text> txtContent;
  Platform::Handle<Platform::Text> txtTitle;
  std::function<void()> actionYes;
  std::function<void()> actionNo;
  bool auto_hide = false;

  void Start() override;
  void ShowPopup(const std::string& title, const std::string& content, const std::string& txtBtnYes,
                 const std::string& txtBtnNo, std::function<void()> onYes, std::function<void()> onNo, bool autoHide);
  void OnClickYes();
  void OnClickNo();
};

}  // namespace Ombrel::UI
