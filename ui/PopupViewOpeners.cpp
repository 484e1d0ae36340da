// The registry's openers: each creates its popup once and shows it; all do nothing without a registry.
#include "platform/engine/GameObject.h"
#include "ui/IDefensiveShopPopup.h"
#include "ui/PopupView.h"
#include "ui/popups/PopupConfirm.h"

namespace Ombrel::UI {

using Platform::Handle;

void PopupView::ShowPopupSetting() {
  PopupView* view = Get();
  if (view == nullptr) return;
  UIPopup* popup = view->CreateOnce(view->popupSetting, view->templateSetting);
  if (popup == nullptr) return;
  MoveToFront(popup);
  popup->Show(true);
}

void PopupView::ShowPopupConfirm(const std::string& title, const std::string& content, const std::string& txtBtnYes,
                                 const std::string& txtBtnNo, std::function<void()> onYes,
                                 std::function<void()> onNo) {
  PopupView* view = Get();
  if (view == nullptr) return;
  if (!view->popupConfirm) {
    UIPopup* created = view->CreatePopup(view->templateConfirm);
    view->popupConfirm = created != nullptr ? created->GetComponent<PopupConfirm>() : nullptr;
  }
  PopupConfirm* confirm = view->popupConfirm.get();
  if (confirm == nullptr) return;
  MoveToFront(confirm);
  confirm->ShowPopup(title, content, txtBtnYes, txtBtnNo, std::move(onYes), std::move(onNo), true);
}

void PopupView::ShowPopupInternetWarning() {
  PopupView* view = Get();
  if (view == nullptr) return;
  UIPopup* popup = view->CreateOnce(view->popupInternetWarning, view->templateInternetWarning);
  if (popup == nullptr) return;
  MoveToFront(popup);
  popup->Show(true);
}

void PopupView::ShowPopupCategoryBot() {
  PopupView* view = Get();
  if (view == nullptr) return;
  if (UIPopup* popup = view->CreateOnce(view->popupCategoryBot, view->templateCategoryBot)) popup->Show(true);
}

void PopupView::ShowPopupItems() {
  PopupView* view = Get();
  if (view == nullptr) return;
  if (UIPopup* popup = view->CreateOnce(view->popupItems, view->templateItems)) popup->Show(true);
}

void PopupView::ShowPopupNative() {
  PopupView* view = Get();
  if (view == nullptr) return;
  if (UIPopup* popup = view->CreateOnce(view->popupNativeOverlay, view->templateNativeOverlay)) popup->Show(true);
}

// The timed-ad scheduler's entry: a shown popup on a higher layer keeps the inter-bonus popup away; the internet
// warning, when there is one, stays over it. The popup is made before the check, since only the made popup knows its
// layer; made and not shown, it stays as its template left it (templates are built inactive).
bool PopupView::ShowPopupInterBonus(bool checkLayer) {
  PopupView* view = Get();
  if (view == nullptr) return false;
  UIPopup* popup = view->CreateOnce(view->popupInterBonus, view->templateInterBonus);
  if (popup == nullptr) return false;
  if (checkLayer && view->AnyPopupHeightLayer(popup->layerPopup)) return false;
  popup->Show(true);
  MoveToFront(view->popupInternetWarning.get());
  return true;
}

void PopupView::ShowPopupDefensive(float timeRestock, int restockCount) {
  PopupView* view = Get();
  if (view == nullptr) return;
  UIPopup* popup = view->CreateOnce(view->popupDefensive, view->templateDefensive);
  if (popup == nullptr) return;
  if (auto* shop = popup->GetComponent<IDefensiveShopPopup>()) shop->ShowPopup(timeRestock, restockCount);
}

}  // namespace Ombrel::UI
