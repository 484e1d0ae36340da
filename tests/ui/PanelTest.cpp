#include "tests/ui/PopupFixture.h"
#include "ui/UIPanel.h"

namespace {

using PopupTest::PopupView;
using PopupTest::UIPopup;

using Ombrel::UI::UIPanel;

class PanelTest : public PopupTest::PopupFixture {
 protected:
  UIPanel* MakePanel() {
    panel = Platform::GameObject::Create("Panel", canvas->transform())->AddComponent<UIPanel>();
    panel->OnShow = [this] { journal.push_back("show"); };
    panel->OnHide = [this] { journal.push_back("hide"); };
    return panel;
  }
  bool Takes() const { return panel->canvasPanel->interactable() && panel->canvasPanel->blocksRaycasts(); }
  bool Seen() const { return panel->gameObject()->activeSelf(); }

  UIPanel* panel = nullptr;
  std::vector<std::string> journal;
};

TEST_F(PanelTest, ShownAndHiddenAtOnce) {
  MakePanel();
  ASSERT_TRUE(panel->canvasPanel) << "the creation step adds the missing canvas group";
  panel->Show(true);
  EXPECT_TRUE(panel->IsActive());
  EXPECT_FLOAT_EQ(panel->canvasPanel->alpha(), 1.0f);
  EXPECT_TRUE(Takes());
  panel->Hide(true);
  EXPECT_FALSE(panel->IsActive());
  EXPECT_FALSE(Seen());
  EXPECT_FLOAT_EQ(panel->canvasPanel->alpha(), 0.0f);
  EXPECT_FALSE(Takes());
  panel->Hide(true);  // already hidden: nothing, not even OnHide
  EXPECT_EQ(journal, (std::vector<std::string>{"show", "hide"}));
}

// The state changes at the start of a fade; the fade-out keeps taking input until it ends, on real time.
TEST_F(PanelTest, AFadeOutEndsOnRealTimeAndOnlyThenStopsInput) {
  MakePanel();
  panel->Show(true);
  Platform::Time::SetTimeScale(0.0f);
  panel->Hide(false);
  EXPECT_FALSE(panel->IsActive());
  Step(9);  // 0.15 s
  EXPECT_TRUE(Seen());
  EXPECT_TRUE(Takes());
  EXPECT_GT(panel->canvasPanel->alpha(), 0.0f);
  Step(12);
  EXPECT_FALSE(Seen());
  EXPECT_FALSE(Takes());
  Platform::Time::SetTimeScale(1.0f);
}

// A panel hidden at once fades in from 0 and takes input only at the end; one still at alpha 1 shows no fade.
TEST_F(PanelTest, AFadeInStartsFromTheAlphaItFinds) {
  MakePanel();
  panel->Show(true);
  panel->Hide(true);
  panel->Show(false);
  EXPECT_TRUE(panel->IsActive());
  EXPECT_TRUE(Seen());
  Step(9);
  EXPECT_GT(panel->canvasPanel->alpha(), 0.2f);
  EXPECT_LT(panel->canvasPanel->alpha(), 0.95f);
  EXPECT_FALSE(Takes());
  Step(12);
  EXPECT_FLOAT_EQ(panel->canvasPanel->alpha(), 1.0f);
  EXPECT_TRUE(Takes());

  UIPanel* fresh = MakePanel();
  fresh->Show(false);
  Step();
  EXPECT_FLOAT_EQ(fresh->canvasPanel->alpha(), 1.0f);
}

// A fade still running when the next Show or Hide comes must not finish later and undo it.
TEST_F(PanelTest, ANewShowOrHideStopsTheRunningFade) {
  struct Case {
    const char* name;
    bool firstShow, firstInstance, secondShow, secondInstance;
    bool seen, takes;
    float alpha;
  };
  const Case cases[] = {
      {"fade out, then shown at once", false, false, true, true, true, true, 1.0f},
      {"fade out, then faded in", false, false, true, false, true, true, 1.0f},
      {"fade in, then hidden at once", true, false, false, true, false, false, 0.0f},
      {"fade in, then faded out", true, false, false, false, false, false, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakePanel();
    if (c.firstShow) {
      panel->Show(true);
      panel->Hide(true);
      panel->Show(false);
    } else {
      panel->Show(true);
      panel->Hide(false);
    }
    Step(6);
    if (c.secondShow) {
      panel->Show(c.secondInstance);
    } else {
      panel->Hide(c.secondInstance);
    }
    Step(60);
    EXPECT_EQ(Seen(), c.seen);
    EXPECT_EQ(Takes(), c.takes);
    EXPECT_FLOAT_EQ(panel->canvasPanel->alpha(), c.alpha);
    EXPECT_EQ(panel->IsActive(), c.secondShow);
  }
}

}  // namespace
