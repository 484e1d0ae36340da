/*
 * Builds three popups in code and registers a builder for each under the shared names in
 * PopupTemplates. Each builder follows one path: create the root, add the popup component, hang a
 * window with labels and buttons under it, then store in the component's fields the controls it
 * has to work with. The settings and internet popups get their closing behaviour here through
 * BindClose. The confirmation popup's two buttons get only a click sound here, and what they do is
 * left to PopupConfirm.
 */
#include "scenes/SmallPopupTemplates.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "platform/ui/Toggle.h"
#include "scenes/PopupParts.h"
#include "ui/PopupTemplates.h"
#include "ui/SoundClickButton.h"
#include "ui/ToggleChangeTextTMP.h"
#include "ui/popups/PopupConfirm.h"
#include "ui/popups/SettingPopup.h"

namespace Hoardmania::Scenes {

using namespace Platform;
using Ombrel::UI::UIPopup;
namespace Names = Ombrel::UI::PopupTemplates;

namespace {

const Color kWindow{0.14f, 0.16f, 0.24f, 0.97f};
// These colours are shared between roles: kYes also tints the checkmarks of the settings toggles,
// and kNo also paints the settings popup's close button, so a change to either shows in two
// popups.
const Color kYes{0.2f, 0.7f, 0.3f, 1.0f};
const Color kNo{0.75f, 0.25f, 0.25f, 1.0f};
const Color kPlain{0.3f, 0.34f, 0.48f, 1.0f};

// The close control hides the popup with the fade and clicks.
void BindClose(Button* button, UIPopup* popup) {
  // The click handler keeps a Handle instead of the raw pointer and tests it on each click, so a
  // click that finds no popup does nothing instead of calling Hide through a dangling pointer.
  Handle<UIPopup> target = popup;
  button->onClick.Add([target] {
    if (target) target->Hide(false);
  });
  button->gameObject()->AddComponent<Ombrel::Helper::SoundClickButton>();
}

// Makes one settings row: a background that takes the touch, a caption and a checkmark. No
// starting state is set and no listener is added, so loading and storing the choice is up to the
// popup that receives the returned toggle.
Toggle* SettingToggle(const std::string& name, RectTransform* window, float y, const std::string& caption) {
  RectTransform* rect = RectTransform::Create(name, window);
  rect->SetAnchoredPosition({0.0f, y});
  rect->SetSizeDelta({360.0f, 70.0f});
  auto* background = rect->gameObject()->AddComponent<Image>();
  background->SetColor(kPlain);
  auto* toggle = rect->gameObject()->AddComponent<Toggle>();
  toggle->SetTargetGraphic(background);
  Text* label = PopupParts::Label("Text", rect, {-30.0f, 0.0f}, {280.0f, 70.0f}, caption, 28.0f);
  RectTransform* mark = RectTransform::Create("Checkmark", rect);
  // Both anchors sit on the middle of the row's right edge, so the offset of -40 is measured
  // inward from that edge and the mark keeps its distance to it if the row is made wider.
  mark->SetAnchors({1.0f, 0.5f}, {1.0f, 0.5f});
  mark->SetAnchoredPosition({-40.0f, 0.0f});
  mark->SetSizeDelta({40.0f, 40.0f});
  auto* check = mark->gameObject()->AddComponent<Image>();
  check->SetColor(kYes);
  toggle->SetGraphic(check);
  // The recolouring component is given the label and two colours but not the toggle, so it has to
  // stay on the same object as the toggle.
  auto* recolour = rect->gameObject()->AddComponent<Ombrel::Helpers::ToggleChangeTextTMP>();
  recolour->text = label;
  recolour->textColorOn = Color::white();
  recolour->textColorOff = Color::gray();
  return toggle;
}

GameObject* BuildSetting() {
  RectTransform* root = PopupParts::Root(Names::kSetting);
  auto* popup = root->gameObject()->AddComponent<Ombrel::UI::SettingPopup>();
  popup->layerPopup = 1;
  RectTransform* window = PopupParts::Window(root, {520.0f, 400.0f}, kWindow)->rectTransform();
  PopupParts::Label("TxtTitle", window, {0.0f, 150.0f}, {480.0f, 60.0f}, "Settings", 40.0f);
  // The rows are 70 high and their centres 90 apart (50 and -40), which leaves a gap of 20. A
  // third row at the same spacing would land at -130 and cover the close button at -140.
  popup->togMusic = SettingToggle("TogMusic", window, 50.0f, "Music");
  popup->togSound = SettingToggle("TogSound", window, -40.0f, "Sound");
  BindClose(PopupParts::Button("BtnClose", window, {0.0f, -140.0f}, {220.0f, 70.0f}, "Close", kNo), popup);
  return root->gameObject();
}

// Title and question are created empty, so whoever shows this popup has to supply both texts. The
// buttons are centred at -130 and 130 with a width of 220, which leaves 40 units between them.
GameObject* BuildConfirm() {
  RectTransform* root = PopupParts::Root(Names::kConfirm);
  auto* popup = root->gameObject()->AddComponent<Ombrel::UI::PopupConfirm>();
  popup->layerPopup = 2;
  RectTransform* window = PopupParts::Window(root, {600.0f, 340.0f}, kWindow)->rectTransform();
  popup->txtTitle = PopupParts::Label("TxtTitle", window, {0.0f, 120.0f}, {560.0f, 60.0f}, "", 38.0f);
  popup->txtContent = PopupParts::Label("TxtContent", window, {0.0f, 20.0f}, {540.0f, 120.0f}, "", 28.0f);
  Button* yes = PopupParts::Button("ButtonYes", window, {-130.0f, -110.0f}, {220.0f, 70.0f}, "Yes", kYes);
  Button* no = PopupParts::Button("ButtonNo", window, {130.0f, -110.0f}, {220.0f, 70.0f}, "No", kNo);
  popup->ButtonYes = yes;
  popup->ButtonNo = no;
  // This relies on PopupParts::Button naming its caption child "Text". The result of Find is used
  // at once, so renaming that child means changing these two lines as well.
  popup->txtButtonYes = yes->transform()->Find("Text")->gameObject()->GetComponent<Text>();
  popup->txtButtonNo = no->transform()->Find("Text")->gameObject()->GetComponent<Text>();
  for (Button* button : {yes, no}) button->gameObject()->AddComponent<Ombrel::Helper::SoundClickButton>();
  return root->gameObject();
}

// The plain UIPopup needs no fields filled beyond its layer, because the wording is fixed here and
// BindClose supplies the only action.
GameObject* BuildInternetWarning() {
  RectTransform* root = PopupParts::Root(Names::kInternetWarning);
  auto* popup = root->gameObject()->AddComponent<UIPopup>();
  popup->layerPopup = 2;
  RectTransform* window = PopupParts::Window(root, {600.0f, 320.0f}, kWindow)->rectTransform();
  PopupParts::Label("TxtTitle", window, {0.0f, 110.0f}, {560.0f, 60.0f}, "No internet", 38.0f);
  PopupParts::Label("TxtContent", window, {0.0f, 20.0f}, {540.0f, 100.0f},
                    "Please check your connection and try again.", 28.0f);
  BindClose(PopupParts::Button("BtnClose", window, {0.0f, -100.0f}, {220.0f, 70.0f}, "OK", kPlain), popup);
  return root->gameObject();
}

}  // namespace

void SmallPopupTemplates::Register() {
  TemplateRegistry::Register(Names::kSetting, BuildSetting);
  TemplateRegistry::Register(Names::kConfirm, BuildConfirm);
  TemplateRegistry::Register(Names::kInternetWarning, BuildInternetWarning);
}

}  // namespace Hoardmania::Scenes
