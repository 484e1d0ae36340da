#pragma once
// A panel that sits on a layer of the popup registry and says which kinds of touch it blocks while shown. The
// registry sets OnShowPopup / OnHidePopup when it creates the popup; OnHidePopup is raised after every Hide, also
// on a popup already hidden, so the registry's block flags are recomputed either way.
#include <functional>

#include "ui/UIPanel.h"

namespace Ombrel::UI {

class UIPopup : public UIPanel {
 public:
  std::function<void(UIPopup*)> OnHidePopup;
  std::function<void(UIPopup*)> OnShowPopup;
  int layerPopup = 0;
  bool block_btn_menu = true;
  bool block_btn_action = true;
  bool block_touch_screen = true;

  void Show(bool instance) override;
  void Hide(bool instance) override;
};

}  // namespace Ombrel::UI
