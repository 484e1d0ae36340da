/*
 * Builds popups on demand and folds their input-block flags into three totals that the static
 * queries read. An opener gets its popup through CreateOnce or CreatePopup, which lists it in
 * uiPopups and hooks its show and hide. From then on the popup reports back by itself: OnShowPanel
 * adds its flags, OnHidePopup counts them afresh. Openers and queries reach the registry through
 * api, so they have no effect before Awake has set it.
 */
#include "ui/PopupView.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace Ombrel::UI {

using Platform::Handle;
using Platform::Log;
using Platform::RectTransform;
using Platform::Transform;

Handle<PopupView> PopupView::api;

PopupView* PopupView::Get() { return api.get(); }

void PopupView::Awake() {
  api = this;
  IPopupView::Set(&seam_);
}

void PopupView::OnDestroy() {
  if (api.get() == this) api.Reset();
  if (IPopupView::Installed() == &seam_) IPopupView::Set(nullptr);
}

bool PopupView::AnyPopupShowBlockTouchScreen() {
  PopupView* view = Get();
  return view != nullptr && view->block_touch_screen;
}

bool PopupView::AnyPopupShowBlockAction() {
  PopupView* view = Get();
  return view != nullptr && view->block_btn_action;
}

bool PopupView::AnyPopupShowBlockMenu() {
  PopupView* view = Get();
  return view != nullptr && view->block_btn_menu;
}

// The shop's timer runs while its object is active, fade-out included; the stand's clock runs the rest of the time, so
// no round is counted by both.
bool PopupView::Seam::PopupDefensiveShown() {
  PopupView* view = Get();
  // is_active already turns false when a fade-out starts, so the object's own activity is asked
  // instead.
  return view != nullptr && view->popupDefensive && view->popupDefensive->gameObject()->activeInHierarchy();
}

// With three containers, layer 2 gives the third, while layers 3 and -1 both give the first.
RectTransform* PopupView::ContainerOf(int layer) const {
  if (lstContainer.empty()) return nullptr;
  const bool inRange = layer >= 0 && static_cast<size_t>(layer) < lstContainer.size();
  return (inRange ? lstContainer[static_cast<size_t>(layer)] : lstContainer.front()).get();
}

// The template is built first and placed by its popup's layer afterwards, before anything in it wakes: only the
// built popup knows its layer.
UIPopup* PopupView::CreatePopup(const Platform::Template& popupTemplate, Transform* parent) {
  if (popupTemplate.empty()) return nullptr;
  // Checked before the build, so a popup with nowhere to go is never instantiated.
  if (parent == nullptr && ContainerOf(0) == nullptr) {
    Log::Error("[PopupView] no layer container; popup '" + popupTemplate.name + "' was not created");
    return nullptr;
  }
  Platform::Engine& engine = Platform::Engine::current();
  engine.BeginConstruction();
  Platform::GameObject* object = Platform::Instantiate(popupTemplate);
  UIPopup* popup = object != nullptr ? object->GetComponent<UIPopup>() : nullptr;
  if (popup != nullptr) {
    Transform* home = parent != nullptr ? parent : ContainerOf(popup->layerPopup)->transform();
    object->transform()->SetParent(home, false);
  }
  // Closed ahead of the failure returns below, so a failed build does not leave construction open.
  engine.EndConstruction();
  if (object == nullptr) return nullptr;
  if (popup == nullptr) {
    Log::Error("[PopupView] template '" + popupTemplate.name + "' holds no popup; it was not kept");
    Platform::Object::Destroy(object);
    return nullptr;
  }
  uiPopups.push_back(popup);
  // The hooks hold a handle, not a bare pointer: a popup that outlives this registry then reports
  // to nobody.
  Handle<PopupView> self = this;
  popup->OnShowPopup = [self](UIPopup* shown) {
    if (self) self->OnShowPanel(shown);
  };
  popup->OnHidePopup = [self](UIPopup* hidden) {
    if (self) self->OnHidePopup(hidden);
  };
  return popup;
}

// A failed creation leaves the field empty, so the next request tries again.
UIPopup* PopupView::CreateOnce(Handle<UIPopup>& field, const Platform::Template& popupTemplate) {
  if (!field) field = CreatePopup(popupTemplate);
  return field.get();
}

// Reorders only among siblings; a popup in a later container still draws above this one.
void PopupView::MoveToFront(UIPopup* popup) {
  if (popup != nullptr) popup->transform()->SetAsLastSibling();
}

// The comparison is strict: for layer 2, an active popup on layer 3 counts and another on layer 2
// does not.
bool PopupView::AnyPopupHeightLayer(int layer) const {
  for (const Handle<UIPopup>& popup : uiPopups)
    if (popup && popup->is_active && popup->layerPopup > layer) return true;
  return false;
}

void PopupView::OnShowPanel(UIPopup* popup) {
  if (popup == nullptr) return;
  block_btn_action = block_btn_action || popup->block_btn_action;
  block_btn_menu = block_btn_menu || popup->block_btn_menu;
  block_touch_screen = block_touch_screen || popup->block_touch_screen;
}

// The flags cannot simply be cleared, since another popup may still need them: if two block touch
// and one hides, touch stays blocked. The hidden popup drops out of the count because its
// is_active is already false when this hook runs.
void PopupView::OnHidePopup(UIPopup* /*popup*/) {
  const auto any = [this](bool UIPopup::*flag) {
    for (const Handle<UIPopup>& shown : uiPopups)
      if (shown && shown->is_active && (*shown).*flag) return true;
    return false;
  };
  block_btn_action = any(&UIPopup::block_btn_action);
  block_btn_menu = any(&UIPopup::block_btn_menu);
  block_touch_screen = any(&UIPopup::block_touch_screen);
}

void PopupView::OnSetPopupToLayer(Transform* target, int layerID) {
  if (target == nullptr) return;
  RectTransform* container = ContainerOf(layerID);
  if (container == nullptr) {
    Log::Error("[PopupView] no layer container to move '" + target->gameObject()->name() + "' to");
    return;
  }
  target->SetParent(container->transform(), true);
}

}  // namespace Ombrel::UI
