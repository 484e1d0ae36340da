/*
 * Registers a template that assembles the HUD's object tree, and makes HUD instances from it.
 * Register has to run before Build, which instantiates by name and returns null when that gives
 * nothing. BuildTree nests a container in a safe area in the canvas, then hands one GameInputView
 * to the builders, which store the parts they make in its fields. The touch controls come last
 * because they need the rectangles of two buttons made earlier. Clicks travel the other way, from
 * a button through a handle to a method of that view.
 */
#include "scenes/HudCanvas.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ToggleGroup.h"
#include "player/DualTouchController.h"
#include "scenes/DefensiveCellTemplate.h"
#include "scenes/HudParts.h"
#include "scenes/HudTouchControls.h"
#include "scenes/ScreenParts.h"
#include "state/ContentLibrary.h"
#include "state/GameContent.h"
#include "state/RuntimeLongVariable.h"

namespace Hoardmania::Scenes {

using namespace Platform;
using Ombrel::Controller::GameInputView;

namespace {

const Vector2 kTopLeft{0.0f, 1.0f};
const Vector2 kTopRight{1.0f, 1.0f};
const Vector2 kRight{1.0f, 0.5f};
const Vector2 kBottom{0.5f, 0.0f};
const Color kAction{0.2f, 0.7f, 0.3f, 0.9f};
const Color kWarn{0.9f, 0.5f, 0.15f, 0.9f};
const Color kMenu{0.12f, 0.12f, 0.18f, 0.85f};

// Clicks bound by the scene call the panel through a handle, so a click after the panel went does nothing.
void Bind(Button* button, GameInputView& view, void (GameInputView::*handler)()) {
  // The click captures the handle and the member pointer by value, never the `view` reference, so
  // it can outlive this call.
  Handle<GameInputView> target(&view);
  button->onClick.Add([target, handler] {
    if (target) (target.get()->*handler)();
  });
}

}  // namespace

// Nothing is built here: the registry receives BuildTree as the recipe. The cell template is
// registered too because the defensive bar refers to it by name.
void HudCanvas::Register() {
  DefensiveCellTemplate::Register();
  TemplateRegistry::Register(kName, BuildTree);
}

GameInputView* HudCanvas::Build(CubelaneEnvironment* env) {
  GameObject* hud = Instantiate(Template{kName});
  if (hud == nullptr) return nullptr;
  // The controller sits on ContainerUI, two levels below the canvas, so it takes a search through
  // the children, inactive ones included. GameInputView is on the canvas object itself and is
  // fetched directly.
  auto* touch = hud->GetComponentInChildren<Ombrel::Controller::InputHandle::DualTouchController>(true);
  if (env != nullptr && touch != nullptr) env->SetInputController(touch);
  return hud->GetComponent<GameInputView>();
}

GameObject* HudCanvas::BuildTree() {
  GameObject* canvasObject = GameObject::Create(kName);
  RectTransform* root = RectTransform::Ensure(canvasObject);
  canvasObject->AddComponent<Canvas>()->SetRenderMode(Canvas::RenderMode::ScreenSpaceOverlay);
  auto* scaler = canvasObject->AddComponent<CanvasScaler>();
  scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({1280.0f, 720.0f});
  // Matching height alone makes the canvas 720 units high on any screen, while its width varies.
  // At 2400 x 1080 the scale is 1.5 and the canvas is 1600 units wide, so parts are anchored to
  // edges and corners instead of being placed by absolute x.
  scaler->SetMatchWidthOrHeight(1.0f);
  // Everything but the coin flights lies in the part of the screen the banner leaves free.
  RectTransform* area = RectTransform::Create(kSafeArea, root);
  // Anchors at the parent's opposite corners with a zero size delta make the rectangle fill its
  // parent.
  area->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  area->SetSizeDelta({0.0f, 0.0f});
  ScreenParts::KeepClearAsScreen(area);
  // The counter hangs on the area, beside ContainerUI and not in it, so switching containerUI off
  // leaves the coins on screen.
  BuildCoinCounter(area);

  RectTransform* container = RectTransform::Create("ContainerUI", area);
  container->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  container->SetSizeDelta({0.0f, 0.0f});
  // The view has to exist before the builders below run, since they fill its fields and bind
  // clicks to it.
  auto* view = canvasObject->AddComponent<GameInputView>();
  view->containerUI = container->gameObject();
  BuildButtons(*view, container);
  BuildMenu(*view, container);
  BuildCreativePanel(*view, container);
  BuildDefensiveBar(*view, container);

  // This must follow BuildButtons and BuildMenu: btnBackHouse and btnSetting are dereferenced here
  // and are set by those two calls.
  const HudTouchControls::Built touch =
      HudTouchControls::Build(root, container, view->btnSetting->gameObject()->GetComponent<RectTransform>(),
                              view->btnBackHouse->gameObject()->GetComponent<RectTransform>());
  view->joystickAtk = touch.attackPad;
  view->btnJump = touch.jump;
  return canvasObject;
}

void HudCanvas::BuildCoinCounter(RectTransform* root) {
  Image* box = HudParts::Panel("BoxMoney", root, kTopLeft, {24.0f, -24.0f}, {220.0f, 56.0f}, kMenu);
  Text* text = HudParts::Label("TxtCoin", box->rectTransform(), "0", 32.0f, {1.0f, 0.85f, 0.2f, 1.0f});
  auto* coins = text->gameObject()->AddComponent<Ombrel::UI::RuntimeLongVariable>();
  coins->variableSO = Ombrel::ContentLibrary::CoinValue();
  coins->variableTxt = text;
}

// The buttons the avatar's contacts and actions show: hidden until then, except the way home.
void HudCanvas::BuildButtons(GameInputView& view, RectTransform* container) {
  // The four action buttons form a 2 x 2 block with 20-unit gaps. The pivot is the middle of the
  // right edge, so a 90-high button at y 40 spans -5 to 85 and its neighbour at y -70 spans -115
  // to -25. The inner column ends 440 units from the right edge and the outer one starts at 460.
  view.btnClaim = HudParts::LabelledButton("BtnClaim", container, kRight, {-220.0f, 40.0f}, {220.0f, 90.0f},
                                           "CLAIM", kAction);
  view.btnSell = HudParts::LabelledButton("BtnSell", container, kRight, {-220.0f, -70.0f}, {220.0f, 90.0f},
                                          "SELL", kWarn);
  view.btnSetupDefensive = HudParts::LabelledButton("BtnSetupDefensive", container, kRight, {-460.0f, -70.0f},
                                                    {220.0f, 90.0f}, "PLACE", kAction);
  view.btnBackHouse = HudParts::LabelledButton("BtnBackHouse", container, kTopLeft, {24.0f, -100.0f},
                                               {150.0f, 64.0f}, "HOME", kMenu);
  Button* merge = HudParts::LabelledButton("BtnMerge", container, kRight, {-460.0f, 40.0f}, {220.0f, 90.0f},
                                           "MERGE", {0.6f, 0.3f, 0.85f, 0.9f});
  // The view keeps the merge button as a plain object. HudPieces later finds it by the name
  // "BtnMerge" and adds its view and click there, so the name must stay the same in both places.
  view.btnMerge = merge->gameObject();
  for (GameObject* hidden : {view.btnClaim->gameObject(), view.btnSell->gameObject(),
                             view.btnSetupDefensive->gameObject(), merge->gameObject()})
    hidden->SetActive(false);
  // Of the buttons made in this method, this is the one whose click is bound here.
  Bind(view.btnSetupDefensive.get(), view, &GameInputView::OnClickSetupDefensive);
}

// The row of menu buttons at the top right: settings last, in the corner.
void HudCanvas::BuildMenu(GameInputView& view, RectTransform* container) {
  // One row per menu button. The order of the table is the order on screen, from the right corner
  // leftwards.
  struct Entry {
    const char* name;
    const char* label;
    void (GameInputView::*handler)();
  };
  const Entry entries[] = {
      {"BtnSetting", "SET", &GameInputView::OnClickSetting},
      {"BtnInventory", "ITEMS", &GameInputView::OnClickInventory},
      {"BtnCategoryBot", "BOTS", &GameInputView::OnClickCategoryBot},
      {"BtnChangeCamera", "CAM", &GameInputView::OnClickChangeCamera},
      {"BtnHideCharacter", "HIDE", &GameInputView::OnClickHideCharacter},
      {"BtnCreativeMode", "TOOLS", &GameInputView::OnClickCreativeMode},
  };
  // x is the right edge of the next button, measured from the right side. Each step is 110 for the
  // width plus a gap of 12, so the edges run -24, -146, -268 and so on to -634 for the sixth.
  float x = -24.0f;
  for (const Entry& entry : entries) {
    Button* button =
        HudParts::LabelledButton(entry.name, container, kTopRight, {x, -24.0f}, {110.0f, 64.0f}, entry.label, kMenu);
    Bind(button, view, entry.handler);
    // The handler identifies the two buttons the view keeps. BuildTree dereferences btnSetting
    // afterwards, so the settings row cannot be dropped from the table without changing that call.
    if (entry.handler == &GameInputView::OnClickSetting) view.btnSetting = button;
    if (entry.handler == &GameInputView::OnClickCreativeMode) view.btnCreativeMode = button;
    x -= 122.0f;
  }
}

void HudCanvas::BuildCreativePanel(GameInputView& view, RectTransform* container) {
  // The menu row ends 88 units below the top (24 + 64), so the panel opens 12 units under it.
  Image* panel = HudParts::Panel("PanelCreative", container, kTopRight, {-24.0f, -100.0f}, {260.0f, 330.0f}, kMenu);
  view.panelCreative = panel->gameObject();
  auto* layout = panel->gameObject()->AddComponent<LayoutGroup>();
  layout->SetDirection(LayoutGroup::Direction::Vertical);
  layout->SetChildAlignment(TextAnchor::UpperCenter);
  // Padding of 10 on both sides leaves 240 of the 260 units, the width given to the buttons. In
  // height, four buttons need 20 + 4 * 64 + 3 * 8 = 300 of the 330 units, and a fifth would bring
  // that to 372.
  layout->SetPadding({10.0f, 10.0f, 10.0f, 10.0f});
  layout->SetSpacing(8.0f);
  RectTransform* list = panel->rectTransform();
  // The layout group arranges the panel's children, so the anchor and zero position passed for
  // these buttons do not decide where they end up.
  Button* mode =
      HudParts::LabelledButton("BtnAttackMode", list, kTopLeft, {0, 0}, {240.0f, 64.0f}, "Atk mode 0", kWarn);
  // This is the button's own label, kept so that the view can reach the mode text.
  view.txtMode = mode->gameObject()->GetComponentInChildren<Text>(true);
  Bind(mode, view, &GameInputView::OnClickChangeAttackMode);
  Button* dragon =
      HudParts::LabelledButton("BtnDragonAttack", list, kTopLeft, {0, 0}, {240.0f, 64.0f}, "DRAGON", kWarn);
  Bind(dragon, view, &GameInputView::OnClickDragonNpcAtk);
  Handle<GameInputView> target(&view);
  for (int start : Ombrel::ContentLibrary::Get().specialBotStarts) {
    Button* special = HudParts::LabelledButton("BtnSpecialBot" + std::to_string(start), list, kTopLeft, {0, 0},
                                               {240.0f, 64.0f}, "SPECIAL " + std::to_string(start), kWarn);
    // Bind takes handlers without arguments, so this click has its own lambda. `start` is captured
    // by value, which gives each button its own number. The list is read while the tree is built,
    // so later changes to it add no buttons to this HUD.
    special->onClick.Add([target, start] {
      if (target) target->OnClickBotSpecialAtSlotHouse(start);
    });
  }
}

void HudCanvas::BuildDefensiveBar(GameInputView& view, RectTransform* container) {
  RectTransform* bar = HudParts::Rect("DefensiveBar", container, kBottom, {0.0f, 24.0f}, {520.0f, 100.0f});
  auto* layout = bar->gameObject()->AddComponent<LayoutGroup>();
  layout->SetDirection(LayoutGroup::Direction::Horizontal);
  layout->SetChildAlignment(TextAnchor::MiddleCenter);
  layout->SetSpacing(8.0f);
  auto* group = bar->gameObject()->AddComponent<ToggleGroup>();
  // Switching off is allowed so that the bar can have no cell selected.
  group->SetAllowSwitchOff(true);
  auto* inventory = bar->gameObject()->AddComponent<Ombrel::Character::DefensiveInventoryView>();
  inventory->childTemplate = Template{DefensiveCellTemplate::kName};
  inventory->toggleGroup = group;
  view.defensiveInventoryView = inventory;
}

}  // namespace Hoardmania::Scenes
