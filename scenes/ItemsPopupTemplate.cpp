/*
 * Supplies two builder functions, one for the card and one for the popup, and registers each under
 * a name so that instances can be made from it. The two are tied by name alone: the popup stores
 * the card's template name, and its list is left empty here. The builders create the object tree
 * and put pointers to the parts into the fields of the view components, which is how later code
 * reaches the parts. Texts start empty, and optional marks are either hidden or left for their
 * owner to switch.
 */
#include "scenes/ItemsPopupTemplate.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"
#include "scenes/ScreenParts.h"
#include "ui/PopupTemplates.h"
#include "ui/popups/PopupItem.h"

namespace Hoardmania::Scenes {

using namespace Platform;
using Ombrel::Data::ItemType;
using P = ScreenParts;

namespace {

const Color kPanel{0.13f, 0.15f, 0.24f, 1.0f};
const Color kCardColour{0.22f, 0.25f, 0.38f, 1.0f};
// Each slot is 28 high with a spacing of 4, so two take 28 + 4 + 28 = 60 of the column's 64; a
// third would need 92 and a taller column.
constexpr int kBonusSlots = 2;

// The whole card is the button, and the other parts are laid over it as children. The texts are
// empty because a card has no item yet.
GameObject* BuildCard() {
  GameObject* root = GameObject::Create(ItemsPopupTemplate::kCard);
  RectTransform* rect = RectTransform::Ensure(root);
  rect->SetSizeDelta({170.0f, 200.0f});
  auto* view = root->AddComponent<Ombrel::UI::ItemViewUI>();
  view->bt = P::Button(rect, kCardColour, "");
  view->icon = P::Panel(P::Rect("Icon", rect, {0.5f, 1.0f}, {0.0f, -12.0f}, {96.0f, 96.0f}), Color::white());

  RectTransform* bonus = P::Rect("Bonus", rect, {0.5f, 0.0f}, {0.0f, 10.0f}, {160.0f, 64.0f});
  auto* column = bonus->gameObject()->AddComponent<LayoutGroup>();
  column->SetDirection(LayoutGroup::Direction::Vertical);
  column->SetSpacing(4.0f);
  column->SetChildAlignment(TextAnchor::UpperCenter);
  for (int i = 0; i < kBonusSlots; ++i) {
    RectTransform* slot = P::Rect("Bonus" + std::to_string(i), bonus, {0.0f, 1.0f}, {0.0f, 0.0f}, {150.0f, 28.0f});
    // With raycasts off the picture does not catch a press meant for the card's button beneath it;
    // the badge and the equipped mark below do the same.
    P::Panel(P::Rect("IconBonus", slot, {0.0f, 0.5f}, {4.0f, 0.0f}, {26.0f, 26.0f}), Color::white())
        ->SetRaycastTarget(false);
    P::Label(P::Rect("TxtBonus", slot, {1.0f, 0.5f}, {-4.0f, 0.0f}, {110.0f, 28.0f}), "", 20.0f,
             {0.6f, 1.0f, 0.6f, 1.0f}, TextAlignment::Left);
    // Both slots start hidden, so a card whose item gives no bonus needs nothing switched off. The
    // column around them stays active.
    slot->gameObject()->SetActive(false);
  }
  view->bonus = bonus->gameObject();

  RectTransform* ads = P::Rect("Ads", rect, {1.0f, 1.0f}, {-6.0f, -6.0f}, {70.0f, 30.0f});
  P::Panel(ads, {0.9f, 0.5f, 0.1f, 1.0f})->SetRaycastTarget(false);
  view->textAds = P::Label(P::Fill("TextAds", ads), "", 20.0f);
  view->ads = ads->gameObject();
  RectTransform* check = P::Rect("CheckEquip", rect, {0.0f, 1.0f}, {6.0f, -6.0f}, {36.0f, 36.0f});
  P::Panel(check, {0.2f, 0.8f, 0.3f, 1.0f})->SetRaycastTarget(false);
  P::Label(P::Fill("Mark", check), "OK", 16.0f);
  view->checkEquip = check->gameObject();
  return root;
}

// The root covers its whole parent with a dim layer, and the panel with the tabs and the list sits
// inside it.
GameObject* BuildPopup() {
  GameObject* root = GameObject::Create(Ombrel::UI::PopupTemplates::kItems);
  RectTransform* rect = RectTransform::Ensure(root);
  // Anchors on opposite corners with a zero size delta make the rect follow its parent's size, so
  // the dimming has no fixed resolution.
  rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rect->SetSizeDelta({0.0f, 0.0f});
  P::Panel(rect, {0.0f, 0.0f, 0.0f, 0.45f});
  auto* popup = root->AddComponent<Ombrel::UI::PopupItem>();
  // This is a name and not an object, so the card has to be registered under the same kCard, as
  // Register does.
  popup->itemViewTemplate = {ItemsPopupTemplate::kCard};

  // On the right half: the camera shows the character's face on the left while the popup is open.
  RectTransform* panel = P::Rect("Panel", rect, {1.0f, 0.5f}, {-30.0f, 0.0f}, {760.0f, 640.0f});
  P::KeepClear(panel, P::kPopupPadding);
  P::Panel(panel, kPanel);
  P::Label(P::Rect("Title", panel, {0.5f, 1.0f}, {0.0f, -10.0f}, {400.0f, 50.0f}), "Items", 34.0f);
  Handle<Ombrel::UI::PopupItem> handle(popup);
  popup->btnClose = P::Button(P::Rect("BtnClose", panel, {1.0f, 1.0f}, {-10.0f, -10.0f}, {56.0f, 56.0f}),
                              {0.8f, 0.25f, 0.25f, 1.0f}, "X", 30.0f);
  // The callback holds a handle and tests it before use, so a click that arrives when the popup is
  // gone does nothing.
  popup->btnClose->onClick.Add([handle] { if (handle) handle->Hide(false); });

  const struct {
    const char* name;
    ItemType type;
  } kTabs[] = {{"Weapons", ItemType::Weapon}, {"Pets", ItemType::Pet}, {"Vehicles", ItemType::Vehicle},
               {"Models", ItemType::Fashion}};
  // Tabs stand 180 apart and are 170 wide, at x = 20, 200, 380 and 560. The bound is written out,
  // so it has to change together with kTabs, and a fifth tab at 740 would run past the 760 wide
  // panel.
  for (int i = 0; i < 4; ++i) {
    RectTransform* tab = P::Rect(std::string("Tab") + kTabs[i].name, panel, {0.0f, 1.0f},
                                 {20.0f + static_cast<float>(i) * 180.0f, -66.0f}, {170.0f, 48.0f});
    Ombrel::UI::ButtonData data;
    data.bt = P::Button(tab, {0.3f, 0.34f, 0.5f, 1.0f}, kTabs[i].name, 22.0f);
    data.selectImage = P::Panel(P::Rect("Select", tab, {0.5f, 0.0f}, {0.0f, 0.0f}, {170.0f, 6.0f}),
                                {1.0f, 0.85f, 0.2f, 1.0f});
    // No tab is marked as chosen at build time; the underline exists but is not drawn.
    data.selectImage->SetEnabled(false);
    data.type = kTabs[i].type;
    // The list keeps a copy, so the fields are filled before this call.
    popup->listButton.push_back(data);
  }

  RectTransform* viewport = P::Rect("Viewport", panel, {0.5f, 0.0f}, {0.0f, 20.0f}, {720.0f, 500.0f});
  viewport->gameObject()->AddComponent<RectMask2D>();
  P::Panel(viewport, {0.0f, 0.0f, 0.0f, 0.25f});
  // The content is 1240 high in a viewport of 500, which leaves 740 to scroll.
  RectTransform* content = P::Rect("Content", viewport, {0.0f, 1.0f}, {0.0f, 0.0f}, {720.0f, 1240.0f});
  auto* grid = content->gameObject()->AddComponent<LayoutGroup>();
  grid->SetDirection(LayoutGroup::Direction::Grid);
  // This repeats the card's own size from BuildCard; change the two together.
  grid->SetCellSize({170.0f, 200.0f});
  grid->SetSpacing({10.0f, 10.0f});
  grid->SetPadding({6.0f, 6.0f, 6.0f, 6.0f});
  grid->SetConstraintCount(4);
  auto* scroll = viewport->gameObject()->AddComponent<ScrollRect>();
  scroll->SetContent(content);
  scroll->SetViewport(viewport);
  scroll->SetHorizontal(false);
  // The popup gets the same rect that the grid arranges and the scroll moves, so cards placed
  // under it are laid out and scrolled without further wiring.
  popup->content = content;
  root->SetActive(false);
  return root;
}

}  // namespace

void ItemsPopupTemplate::Register() {
  TemplateRegistry::Register(kCard, BuildCard);
  TemplateRegistry::Register(Ombrel::UI::PopupTemplates::kItems, BuildPopup);
}

}  // namespace Hoardmania::Scenes
