/*
 * Puts a confirm popup through the registry's opener and through direct calls, checking its
 * captions, its answer callbacks and the input blocking. SetUp registers a hand-built template
 * under the confirm name, an opener creates the popup from it, and the cases then reach it through
 * the registry's own field. Stepping frames lets the closing fade run out.
 */
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/ui/PopupFixture.h"
#include "ui/popups/PopupConfirm.h"

namespace {

using PopupTest::PopupView;
using PopupTest::UIPopup;

using Ombrel::UI::PopupConfirm;

class PopupConfirmTest : public PopupTest::PopupFixture {
 protected:
  void SetUp() override {
    PopupFixture::SetUp();
    // Comes after the base SetUp, which clears the template registry and would drop a template
    // registered earlier.
    Platform::TemplateRegistry::Register(PopupTest::Names::kConfirm, [] {
      auto* root = Platform::RectTransform::Create("Confirm", static_cast<Platform::Transform*>(nullptr));
      auto* confirm = root->gameObject()->AddComponent<PopupConfirm>();
      const auto text = [root](const char* name) {
        return Platform::RectTransform::Create(name, root)->gameObject()->AddComponent<Platform::Text>();
      };
      const auto button = [root](const char* name) {
        return Platform::RectTransform::Create(name, root)->gameObject()->AddComponent<Platform::Button>();
      };
      confirm->txtTitle = text("Title");
      confirm->txtContent = text("Content");
      confirm->ButtonYes = button("Yes");
      confirm->ButtonNo = button("No");
      confirm->txtButtonYes = text("YesText");
      confirm->txtButtonNo = text("NoText");
      root->gameObject()->SetActive(false);
      return root->gameObject();
    });
  }
  // Null until an opener has created the popup, so a case has to open it before using this.
  PopupConfirm* confirm() { return view->popupConfirm.get(); }
};

TEST_F(PopupConfirmTest, BlankCaptionsAndNoAnswerWithoutActionClose) {
  int yes = 0;
  // A caption of one space counts as blank just as an empty one does: they become "Yes" and "No".
  PopupView::ShowPopupConfirm("Sell?", "Sell this bot?", " ", "", [&yes] { ++yes; }, nullptr);
  ASSERT_NE(confirm(), nullptr);
  Step();
  EXPECT_EQ(confirm()->txtTitle->text(), "Sell?");
  EXPECT_EQ(confirm()->txtButtonYes->text(), "Yes");
  EXPECT_EQ(confirm()->txtButtonNo->text(), "No");
  EXPECT_TRUE(AllBlocked());
  // With a null No callback the popup closes itself. It stops being active and blocking at once,
  // while its object stays on until the fade ends, within the 30 frames (half a second) stepped
  // below.
  confirm()->ButtonNo->Press();
  EXPECT_FALSE(confirm()->IsActive());
  EXPECT_TRUE(NoneBlocked());
  Step(30);
  EXPECT_FALSE(confirm()->gameObject()->activeSelf()) << "closed by the fade";
  EXPECT_EQ(yes, 0);

  PopupView::ShowPopupConfirm("t", "c", "Sure", "Never", [&yes] { ++yes; }, nullptr);
  Step(30);
  EXPECT_EQ(confirm()->txtButtonYes->text(), "Sure");
  confirm()->ButtonYes->Press();
  EXPECT_EQ(yes, 1);
  EXPECT_FALSE(confirm()->IsActive()) << "the registry asks for auto-hide";
}

TEST_F(PopupConfirmTest, WithoutAutoHideYesStaysOpenAndAGivenNoDecidesForItself) {
  // Only creates the popup. The opener asks for auto-hide, so ShowPopup is then called directly
  // with false as its last argument.
  PopupView::ShowPopupConfirm("t", "c", "", "", nullptr, nullptr);
  Step(30);
  int no = 0;
  confirm()->ShowPopup("t", "c", "", "", nullptr, [&no] { ++no; }, false);
  confirm()->OnClickYes();
  EXPECT_TRUE(confirm()->IsActive());
  // A given No callback replaces the closing: it runs once and the popup stays open.
  confirm()->OnClickNo();
  EXPECT_EQ(no, 1);
  EXPECT_TRUE(confirm()->IsActive());
}

}  // namespace
