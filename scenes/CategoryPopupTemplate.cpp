/*
 * Registers builders for the catalogue popup and for the card its grid is filled with. BuildPopup
 * lays out the window and puts the controls, the sprites by rarity and the card's template name
 * into CategoryPopup's fields; BuildCard does the same for ItemCategoryView. The 3D preview is a
 * separate pair of scene objects, a stand and a camera, tied to the popup through containerBot and
 * a CameraImage.
 */
#include "scenes/CategoryPopupTemplate.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "platform/render/Camera.h"
#include "platform/ui/CameraImage.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ToggleGroup.h"
#include "scenes/ScreenParts.h"
#include "scenes/TemplateParts.h"
#include "ui/PopupTemplates.h"
#include "ui/popups/CategoryPopup.h"
#include "ui/popups/ItemCategoryView.h"

namespace Hoardmania::Scenes {

using namespace Platform;
using P = ScreenParts;

namespace {

const Color kPanel{0.13f, 0.15f, 0.24f, 1.0f};
const Color kDim{0.0f, 0.0f, 0.0f, 0.6f};
// Where the preview copy stands: far below the city, out of every street and camera but its own.
const Vector3 kPreviewStand{0.0f, -300.0f, 0.0f};
// Eye and aim are offsets from the stand: the camera ends up at (0, -298.8, -4.2) and looks at (0,
// -299.45, 0). Moving the stand therefore moves the whole preview set with it.
const Vector3 kPreviewEye{0.0f, 1.2f, -4.2f};
const Vector3 kPreviewLookAt{0.0f, 0.55f, 0.0f};

// Images start white and texts empty, because one template serves every bot; the look comes later
// through the view's fields. The border is both the toggle's target graphic and the view's
// imgBoder.
GameObject* BuildCard() {
  GameObject* root = GameObject::Create(CategoryPopupTemplate::kCard);
  RectTransform* rect = RectTransform::Ensure(root);
  rect->SetSizeDelta({130.0f, 150.0f});
  Image* border = P::Panel(rect, Color::white());
  auto* toggle = root->AddComponent<Toggle>();
  toggle->SetTargetGraphic(border);
  auto* view = root->AddComponent<Ombrel::Popup::ItemCategoryView>();
  view->imgBoder = border;

  RectTransform* header = P::Rect("Header", rect, {0.5f, 1.0f}, {0.0f, -4.0f}, {122.0f, 28.0f});
  view->imgHeader = P::Panel(header, Color::white());
  view->txtName = P::Label(P::Fill("TxtName", header), "", 18.0f, Color::black());
  RectTransform* icon = P::Rect("Icon", rect, {0.5f, 0.5f}, {0.0f, 2.0f}, {80.0f, 80.0f});
  view->imgIcon = P::Panel(icon, Color::white());
  // A child that fills the icon, so it is drawn over it as a translucent tint. It starts hidden,
  // which leaves a plain icon.
  view->imgIconRainbow = P::Panel(P::Fill("IconRainbow", icon), {1.0f, 0.55f, 0.9f, 0.55f});
  view->imgIconRainbow->gameObject()->SetActive(false);
  RectTransform* income = P::Rect("Income", rect, {0.5f, 0.0f}, {0.0f, 4.0f}, {122.0f, 26.0f});
  P::Panel(income, {0.0f, 0.0f, 0.0f, 0.55f});
  view->txtIncome = P::Label(P::Fill("TxtIncome", income), "", 18.0f, {1.0f, 0.85f, 0.2f, 1.0f});
  return root;
}

// Returns just the window's root. The preview stand and camera are created without a parent, so
// hiding or moving the root leaves them where they are, and each build makes its own pair.
GameObject* BuildPopup() {
  GameObject* root = GameObject::Create(Ombrel::UI::PopupTemplates::kCategoryBot);
  RectTransform* rect = RectTransform::Ensure(root);
  // Anchors at opposite corners with a zero size delta make the root exactly as large as its
  // parent, so the dimming covers all of it.
  rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rect->SetSizeDelta({0.0f, 0.0f});
  P::Panel(rect, kDim);
  auto* popup = root->AddComponent<Ombrel::UI::CategoryPopup>();

  RectTransform* panel = P::Rect("Panel", rect, {0.5f, 0.5f}, {0.0f, 0.0f}, {1120.0f, 640.0f});
  P::KeepClear(panel, P::kPopupPadding);
  P::Panel(panel, kPanel);
  P::Label(P::Rect("Title", panel, {0.5f, 1.0f}, {0.0f, -10.0f}, {500.0f, 50.0f}), "Bot Catalogue", 34.0f);
  popup->btnClose = P::Button(P::Rect("BtnClose", panel, {1.0f, 1.0f}, {-10.0f, -10.0f}, {56.0f, 56.0f}),
                              {0.8f, 0.25f, 0.25f, 1.0f}, "X", 30.0f);

  RectTransform* filters = P::Rect("Filters", panel, {0.0f, 1.0f}, {20.0f, -66.0f}, {720.0f, 48.0f});
  auto* group = filters->gameObject()->AddComponent<ToggleGroup>();
  // The order counts: the toggles are handed to the popup's fields by index below, so a change to
  // this row has to be made there as well.
  const struct {
    const char* name;
    Color colour;
  } kFilters[] = {{"Normal", {0.55f, 0.55f, 0.6f, 1.0f}},
                  {"Golden", {0.85f, 0.7f, 0.1f, 1.0f}},
                  {"Diamond", {0.1f, 0.7f, 0.8f, 1.0f}},
                  {"Rainbow", {0.85f, 0.35f, 0.6f, 1.0f}}};
  Handle<Toggle> toggles[4];
  for (int i = 0; i < 4; ++i) {
    // Buttons 170 wide at steps of 180 leave gaps of 10; the fourth starts at 540 and ends at 710,
    // inside the row's 720.
    Toggle* toggle = P::Toggle(P::Rect(std::string("Btn") + kFilters[i].name, filters, {0.0f, 1.0f},
                                       {static_cast<float>(i) * 180.0f, 0.0f}, {170.0f, 48.0f}),
                               kFilters[i].colour, kFilters[i].name);
    toggle->SetGroup(group);
    toggles[i] = toggle;
  }
  // Done once all four are in the group, and without notifying, so no change event fires while the
  // popup is still being built.
  toggles[0]->SetIsOnWithoutNotify(true);
  popup->btnNormal = toggles[0];
  popup->btnGold = toggles[1];
  popup->btnDiamond = toggles[2];
  popup->btnRainbow = toggles[3];

  RectTransform* cards = P::Rect("ContentCategory", panel, {0.0f, 1.0f}, {20.0f, -126.0f}, {720.0f, 494.0f});
  auto* grid = cards->gameObject()->AddComponent<LayoutGroup>();
  grid->SetDirection(LayoutGroup::Direction::Grid);
  grid->SetCellSize({130.0f, 150.0f});
  grid->SetSpacing({12.0f, 12.0f});
  // Five cells of 130 with four gaps of 12 take 698 of the 720 units of width. Three rows take 474
  // of the 494 units of height, so 15 cards fit inside the area.
  grid->SetConstraintCount(5);
  // A group apart from the filters' one, so choosing a card does not switch the chosen filter off.
  cards->gameObject()->AddComponent<ToggleGroup>();
  popup->contentCategory = cards->gameObject();
  popup->contentItem = {CategoryPopupTemplate::kCard};

  RectTransform* preview = P::Rect("PreviewArea", panel, {1.0f, 1.0f}, {-20.0f, -126.0f}, {340.0f, 494.0f});
  P::Panel(preview, {0.07f, 0.08f, 0.13f, 1.0f});
  // Both lists are filled in rarity order, so index 0 to 6 is the rarity itself.
  for (int rarity = 0; rarity <= 6; ++rarity) {
    popup->boderSprites.push_back(P::RaritySprite(rarity));
    popup->headerSprites.push_back(P::RaritySprite(rarity));
  }

  const int previewLayer = TemplateParts::Layer(Ombrel::UI::CategoryPopup::kPreviewLayer);
  GameObject* stand = GameObject::Create("PreviewStand");
  stand->transform()->SetPosition(kPreviewStand);
  // The camera below draws this layer alone, so a copy placed on the stand has to be on it too, or
  // the preview stays empty.
  stand->SetLayer(previewLayer);
  popup->containerBot = stand->transform();

  // Its own camera sees only the preview layer and is drawn into the preview area.
  GameObject* eye = GameObject::Create("PreviewCamera");
  eye->SetLayer(previewLayer);
  eye->transform()->SetPosition(kPreviewStand + kPreviewEye);
  eye->transform()->LookAt(kPreviewStand + kPreviewLookAt);
  auto* camera = eye->AddComponent<Camera>();
  camera->SetFieldOfView(30.0f);
  // The aim point is about 4.25 metres from the camera, well within the range of 0.1 to 20.
  camera->SetNearClipPlane(0.1f);
  camera->SetFarClipPlane(20.0f);
  camera->SetCullingMask(1 << previewLayer);
  camera->SetBackgroundColor({0.07f, 0.08f, 0.13f, 1.0f});
  auto* view = P::Fill("PreviewView", preview, 6.0f)->gameObject()->AddComponent<CameraImage>();
  view->SetCamera(camera);
  root->SetActive(false);
  return root;
}

}  // namespace

// The popup refers to its card by template name, so both names have to be registered for the grid
// to be filled.
void CategoryPopupTemplate::Register() {
  TemplateRegistry::Register(kCard, BuildCard);
  TemplateRegistry::Register(Ombrel::UI::PopupTemplates::kCategoryBot, BuildPopup);
}

}  // namespace Hoardmania::Scenes
