#pragma once
// The popup registry, a scene service (Get). It holds one template per popup kind, creates each popup the first time
// an opener asks for it under the container of its layer (entry i of lstContainer holds layer i; later containers
// draw higher), keeps it for the rest of the run, and keeps the three aggregate input-block flags the touch
// controller reads. A later registry replaces api; a registry that goes clears api and the IPopupView seam only while
// they still point to it, so a loading-scene registry going never clears the main scene's. Without a registry every
// opener does nothing and every block query answers false. A negative or too large layer uses container 0; with no
// container at all nothing is created (logged). Popup templates are built with their object inactive: a popup is seen
// only once shown. Main thread only.
#include <string>
#include <vector>
#include <functional>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Template.h"
#include "platform/ui/RectTransform.h"
#include "ui/PopupTemplates.h"
#include "ui/UIPopup.h"
#include "world/IPopupView.h"

namespace Ombrel::UI {

class PopupConfirm;

class PopupView : public Platform::Behaviour {
 public:
  std::vector<Platform::Handle<Platform::RectTransform>> lstContainer;
  Platform::Template templateSetting{PopupTemplates::kSetting};
  Platform::Template templateConfirm{PopupTemplates::kConfirm};
  Platform::Template templateInternetWarning{PopupTemplates::kInternetWarning};
  Platform::Template templateCategoryBot{PopupTemplates::kCategoryBot};
  Platform::Template templateInterBonus{PopupTemplates::kInterBonus};
  Platform::Template templateItems{PopupTemplates::kItems};
  Platform::Template templateNativeOverlay{PopupTemplates::kNativeOverlay};
  Platform::Template templateDefensive{PopupTemplates::kDefensive};
  Platform::Handle<UIPopup> popupSetting;
  Platform::Handle<PopupConfirm> popupConfirm;
  Platform::Handle<UIPopup> popupInternetWarning;
  Platform::Handle<UIPopup> popupCategoryBot;
  Platform::Handle<UIPopup> popupInterBonus;
  Platform::Handle<UIPopup> popupItems;
  Platform::Handle<UIPopup> popupNativeOverlay;
  Platform::Handle<UIPopup> popupDefensive;
  std::vector<Platform::Handle<UIPopup>> uiPopups;
  bool block_btn_action = false;
  bool block_btn_menu = false;
  bool block_touch_screen = false;

  static PopupView* Get();

  // Openers: create once, then show (see the header of each in PopupViewOpeners.cpp).
  static void ShowPopupSetting();
  static void ShowPopupConfirm(const std::string& title, const std::string& content, const std::string& txtBtnYes,
                               const std::string& txtBtnNo, std::function<void()> onYes, std::function<void()> onNo);
  static void ShowPopupInternetWarning();
  static void ShowPopupCategoryBot();
  static void ShowPopupItems();
  static void ShowPopupNative();
  static bool ShowPopupInterBonus(bool checkLayer);
  static void ShowPopupDefensive(float timeRestock, int restockCount);

  static bool AnyPopupShowBlockTouchScreen();
  static bool AnyPopupShowBlockAction();
  static bool AnyPopupShowBlockMenu();

  UIPopup* CreatePopup(const Platform::Template& popupTemplate, Platform::Transform* parent = nullptr);
  bool AnyPopupHeightLayer(int layer) const;
  void OnShowPanel(UIPopup* popup);
  void OnHidePopup(UIPopup* popup);
  void OnSetPopupToLayer(Platform::Transform* target, int layerID);

  void Awake() override;
  void OnDestroy() override;

 private:
  // The registry as the lower folders reach it.
  class Seam : public IPopupView {
   public:
    bool AnyPopupShowBlockTouchScreen() override { return PopupView::AnyPopupShowBlockTouchScreen(); }
    bool AnyPopupShowBlockAction() override { return PopupView::AnyPopupShowBlockAction(); }
    bool AnyPopupShowBlockMenu() override { return PopupView::AnyPopupShowBlockMenu(); }
    void ShowPopupSetting() override { PopupView::ShowPopupSetting(); }
    void ShowPopupInternetWarning() override { PopupView::ShowPopupInternetWarning(); }
    void ShowPopupCategoryBot() override { PopupView::ShowPopupCategoryBot(); }
    void ShowPopupItems() override { PopupView::ShowPopupItems(); }
    void ShowPopupDefensive(float timeRestock, int restockCount) override {
      PopupView::ShowPopupDefensive(timeRestock, restockCount);
    }
    bool PopupDefensiveShown() override;
  };

  // The popup in `field`, created from `popupTemplate` when the field is empty (or its popup is gone).
  UIPopup* CreateOnce(Platform::Handle<UIPopup>& field, const Platform::Template& popupTemplate);
  Platform::RectTransform* ContainerOf(int layer) const;
  static void MoveToFront(UIPopup* popup);

  static Platform::Handle<PopupView> api;
  Seam seam_;
};

}  // namespace Ombrel::UI
