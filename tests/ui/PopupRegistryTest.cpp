/*
 * Exercises the popup registry: creating popups on demand, placing them in layers, ordering them,
 * recomputing the block flags and handing over to another registry. Cases register templates, call
 * the static openers and read the outcome from the registry's fields. The static calls reach the
 * current registry, which is view except where a case makes a second one.
 */
#include "tests/ui/PopupFixture.h"

namespace {

using PopupTest::PopupView;
using PopupTest::UIPopup;

using PopupTest::PopupSpec;
using PopupTest::Names::kCategoryBot;
using PopupTest::Names::kInterBonus;
using PopupTest::Names::kInternetWarning;
using PopupTest::Names::kItems;
using PopupTest::Names::kSetting;

class PopupRegistryTest : public PopupTest::PopupFixture {};

TEST_F(PopupRegistryTest, AnOpenerCreatesItsPopupOnceAndBringsItToTheFront) {
  Popup(kSetting, {});
  Popup(kInternetWarning, {});
  PopupView::ShowPopupSetting();
  PopupView::ShowPopupInternetWarning();
  UIPopup* setting = view->popupSetting.get();
  ASSERT_NE(setting, nullptr);
  EXPECT_EQ(setting->transform()->GetSiblingIndex(), 0);
  // Setting was created first and sits at index 0 under the warning. The second call finds the
  // same popup and moves it to index 1, and the list still holds two.
  PopupView::ShowPopupSetting();
  EXPECT_EQ(view->popupSetting.get(), setting);
  EXPECT_EQ(view->uiPopups.size(), 2u);
  EXPECT_EQ(setting->transform()->GetSiblingIndex(), 1);
  EXPECT_TRUE(setting->IsActive());
  EXPECT_TRUE(setting->gameObject()->activeInHierarchy());
}

// Each popup goes into the container of its layer; a layer without a container falls back to container 0.
TEST_F(PopupRegistryTest, PopupsLandInTheContainerOfTheirLayer) {
  // Two containers make 0 and 1 the valid layers; 2 lies past the end and -1 before the start, so
  // both end up in Layer0.
  const struct {
    int layer;
    const char* container;
  } cases[] = {{0, "PopupView/Layer0"}, {1, "PopupView/Layer1"}, {2, "PopupView/Layer0"}, {-1, "PopupView/Layer0"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.layer);
    const std::string name = "layer" + std::to_string(c.layer);
    Popup(name, {c.layer});
    UIPopup* popup = view->CreatePopup(Platform::Template{name});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(ContainerName(popup), c.container);
  }
}

TEST_F(PopupRegistryTest, WithoutAContainerOrATemplateNothingIsCreatedAndTheNextCallTriesAgain) {
  Popup(kSetting, {});
  view->lstContainer.clear();
  // Has to exist before the opener runs, or the message would not be caught.
  StateTest::LogCapture log;
  PopupView::ShowPopupSetting();
  EXPECT_FALSE(view->popupSetting);
  EXPECT_TRUE(log.Contains("no layer container"));

  view->lstContainer.push_back(Platform::RectTransform::Create("Layer0", canvas->transform()));
  PopupView::ShowPopupItems();  // no template registered under that name
  EXPECT_FALSE(view->popupItems);
  // A failed attempt is not remembered: once the template exists the same opener succeeds. The
  // list then holds one popup, as neither failed call left an entry.
  Popup(kItems, {});
  PopupView::ShowPopupItems();
  EXPECT_TRUE(view->popupItems);
  EXPECT_EQ(view->uiPopups.size(), 1u);
}

TEST_F(PopupRegistryTest, BlockFlagsFollowTheShownPopups) {
  Popup(kSetting, {});
  Popup(kInternetWarning, {});
  Popup(kCategoryBot, {0, false});
  PopupView::ShowPopupCategoryBot();
  EXPECT_TRUE(NoneBlocked()) << "a popup that blocks nothing raises nothing";
  PopupView::ShowPopupSetting();
  PopupView::ShowPopupInternetWarning();
  EXPECT_TRUE(AllBlocked());

  view->popupSetting->Hide(false);  // recomputed at once, though it still fades
  EXPECT_TRUE(AllBlocked()) << "the warning still blocks";
  // This popup never blocked anything, so hiding it leaves the flags to the warning, the last
  // blocker on show.
  view->popupCategoryBot->Hide(true);
  EXPECT_TRUE(AllBlocked());
  view->popupInternetWarning->Hide(true);
  EXPECT_TRUE(NoneBlocked());

  // A hide on a hidden popup raises no OnHide but still recomputes the flags.
  view->block_touch_screen = true;
  view->popupSetting->Hide(true);
  EXPECT_FALSE(PopupView::AnyPopupShowBlockTouchScreen());
}

// The inter-bonus popup opens over popups of its own layer or lower, never under a shown higher one.
TEST_F(PopupRegistryTest, TheInterBonusLayerCheck) {
  // At layer 1 the popup may open over a shown 0 or 1, not under a shown 2; a hidden 2 does not
  // count.
  Popup(kInterBonus, {1});
  const struct {
    int shownLayer;
    bool shown;
    bool opens;
  } cases[] = {{0, true, true}, {1, true, true}, {2, true, false}, {2, false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shownLayer);
    // The suffix keeps the two layer 2 cases apart, as "other2s" and "other2h".
    const std::string name = "other" + std::to_string(c.shownLayer) + (c.shown ? "s" : "h");
    Popup(name, {c.shownLayer});
    UIPopup* other = view->CreatePopup(Platform::Template{name});
    if (c.shown) other->Show(true);
    EXPECT_EQ(PopupView::ShowPopupInterBonus(true), c.opens);
    // Readable even when the opening is refused, because the first case opens the popup and so
    // creates it.
    EXPECT_EQ(view->popupInterBonus->IsActive(), c.opens);
    EXPECT_TRUE(PopupView::ShowPopupInterBonus(false)) << "without the check it always opens";
    // Both are hidden at once so that the next case starts with nothing shown; a layer 2 popup
    // left up would spoil the fourth.
    view->popupInterBonus->Hide(true);
    other->Hide(true);
  }
}

TEST_F(PopupRegistryTest, TheInternetWarningStaysOverTheInterBonusPopup) {
  // Both use layer 0 and so share a container, which makes their sibling indices comparable. The
  // bonus opens last, yet the warning has to be back at index 1, in front.
  Popup(kInterBonus, {0});
  Popup(kInternetWarning, {0});
  PopupView::ShowPopupInternetWarning();
  ASSERT_TRUE(PopupView::ShowPopupInterBonus(true));
  EXPECT_EQ(view->popupInternetWarning->transform()->GetSiblingIndex(), 1);
}

// A registry that goes must not take the seam and api of the one that replaced it (the loading scene's registry
// going while the main scene's stands).
TEST_F(PopupRegistryTest, OnlyTheCurrentRegistryClearsApiAndSeam) {
  Popup(kSetting, {});
  PopupView* main = MakeRegistry("Main", 1);
  EXPECT_EQ(PopupView::Get(), main);
  Platform::Object::Destroy(view->gameObject());
  // Gives the destroyed registry a frame to go. From here on view must not be used.
  Step();
  EXPECT_EQ(PopupView::Get(), main);
  // Goes through the interface instead of the static opener and still has to land in main.
  Ombrel::IPopupView::Current().ShowPopupSetting();
  ASSERT_TRUE(main->popupSetting);
  EXPECT_TRUE(Ombrel::IPopupView::Current().AnyPopupShowBlockTouchScreen());

  Platform::Object::Destroy(main->gameObject());
  Step();
  EXPECT_EQ(PopupView::Get(), nullptr);
  EXPECT_EQ(Ombrel::IPopupView::Installed(), nullptr);
  // Without a registry the queries answer false and the openers do nothing.
  EXPECT_TRUE(NoneBlocked());
  EXPECT_FALSE(PopupView::ShowPopupInterBonus(false));
  PopupView::ShowPopupSetting();  // nothing, no crash
}

TEST_F(PopupRegistryTest, OnSetPopupToLayerMovesKeepingTheWorldPlacement) {
  auto* target = Platform::RectTransform::Create("Thing", canvas->transform());
  target->transform()->SetPosition({40.0f, 30.0f, 0.0f});
  view->OnSetPopupToLayer(target->transform(), 1);
  EXPECT_EQ(target->transform()->parent()->gameObject()->name(), "PopupView/Layer1");
  view->OnSetPopupToLayer(target->transform(), 7);
  EXPECT_EQ(target->transform()->parent()->gameObject()->name(), "PopupView/Layer0");
  // One check covers both moves, from the canvas to Layer1 and on to Layer0: x is still 40.
  EXPECT_FLOAT_EQ(target->transform()->position().x, 40.0f);
  // A null target has to be accepted; the case passes if the call returns.
  view->OnSetPopupToLayer(nullptr, 0);
}

}  // namespace
