/*
 * Feeds finger presses, moves, releases and cancels into the input system frame by frame and
 * checks the pointer events that come out, their order and their coordinates. Handlers append
 * short strings such as "down(160,160)" to the fixture's journal, which is compared whole, so an
 * extra or misplaced event fails a test too. Input is queued first and a step then delivers it, so
 * what a test reads reflects the last stepped frame. Buttons, event triggers and a scroll view are
 * driven by the same route. The last test runs its own engine to check the frame time that a
 * handler sees.
 */
#include <cmath>

#include "platform/ui/EventTrigger.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IEndDragHandler.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerUpHandler.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"
#include "tests/platform/ui/UiFixture.h"

namespace UiTest {

using Platform::PointerEventData;

// Coordinates are rounded to whole numbers and not cut off, so a float such as 25.9999 prints as
// 26 and the expected strings stay stable.
std::string At(const char* what, Vector2 v) {
  return std::string(what) + "(" + std::to_string(static_cast<int>(std::lround(v.x))) + "," +
         std::to_string(static_cast<int>(std::lround(v.y))) + ")";
}

// Writes every pointer event it gets, with the position (or, for drags, the delta).
class Recorder : public Platform::Behaviour,
                 public Platform::IPointerDownHandler,
                 public Platform::IPointerUpHandler,
                 public Platform::IPointerClickHandler,
                 public Platform::IBeginDragHandler,
                 public Platform::IDragHandler,
                 public Platform::IEndDragHandler {
 public:
  // The journal is borrowed and not owned, so it must outlive the component. The tests pass the
  // fixture's own vector, which other handlers may write to as well, and this keeps all events in
  // one order.
  explicit Recorder(std::vector<std::string>* journal) : journal_(journal) {}
  void OnPointerDown(const PointerEventData& e) override { journal_->push_back(At("down", e.position)); }
  void OnPointerUp(const PointerEventData& e) override { journal_->push_back(At("up", e.position)); }
  void OnPointerClick(const PointerEventData& e) override { journal_->push_back(At("click", e.position)); }
  void OnBeginDrag(const PointerEventData& e) override { journal_->push_back(At("begin", e.position)); }
  void OnDrag(const PointerEventData& e) override { journal_->push_back(At("drag", e.delta)); }
  void OnEndDrag(const PointerEventData& e) override { journal_->push_back(At("end", e.position)); }

 private:
  std::vector<std::string>* journal_;
};

class PointerEventTest : public UiFixture {
 protected:
  // Feeds one frame's finger events and steps that frame.
  void Frame(std::function<void(Platform::InputSystem&)> feed = nullptr) {
    // Input goes in before the step so that the same frame handles it. Without a feed the frame
    // still runs, which is how a resting finger is tested.
    if (feed) feed(input());
    Step();
  }
};

TEST_F(PointerEventTest, PressDragAndReleaseRaiseTheirEventsInOrder) {
  Platform::Canvas* canvas = MakeCanvas("Canvas");
  Platform::Image* pad = ImageBox("Pad", canvas, {100, 100, 200, 200});
  pad->gameObject()->AddComponent<Recorder>(&journal);
  ImageBox("Knob", pad, {150, 150, 50, 50});  // no handlers: events go up to the pad

  // The point lies over Knob (150..200 on both axes), yet Pad records all three events. Up comes
  // before click.
  Tap({160, 160});
  EXPECT_EQ(journal, (std::vector<std::string>{"down(160,160)", "up(160,160)", "click(160,160)"}));

  journal.clear();
  // A press at x = 160 and a move of 4 px raise nothing but "down". The move to 190 passes the
  // threshold and gives both "begin" and a first drag of 26, counted from the last position 164
  // and not from the press at 160.
  Frame([](auto& in) { in.PressFinger(0, {160, 160}); });
  Frame([](auto& in) { in.MoveFinger(0, {164, 160}); });  // inside the drag threshold
  Frame([](auto& in) { in.MoveFinger(0, {190, 160}); });
  Frame();                                                  // resting: no drag event
  Frame([](auto& in) { in.MoveFinger(0, {200, 170}); });
  // The release also carries a move from (200, 170) to (400, 400), so a last drag of (200, 230)
  // comes before "up" and "end". No click follows, because the gesture became a drag.
  Frame([](auto& in) { in.ReleaseFinger(0, {400, 400}); });  // released far away: moved, then up
  EXPECT_EQ(journal, (std::vector<std::string>{"down(160,160)", "begin(190,160)", "drag(26,0)", "drag(10,10)",
                                               "drag(200,230)", "up(400,400)", "end(400,400)"}));
}

TEST_F(PointerEventTest, AClickNeedsTheReleaseOverTheSameTargetAndNoDrag) {
  Platform::Canvas* canvas = MakeCanvas("Canvas");
  // Ok covers x 100..300, y 100..200, and Other starts at x 500. The release points are thus
  // inside Ok, in the gap between them, and on Other.
  ButtonBox("Ok", canvas, {100, 100, 200, 100});
  ButtonBox("Other", canvas, {500, 100, 200, 100});
  struct Case {
    const char* name;
    Vector2 release;
    std::vector<std::string> journal;
  };
  const Case cases[] = {
      {"released inside after wandering", {290, 190}, {"Ok.click"}},
      {"released outside", {400, 150}, {}},
      {"released over another button", {550, 150}, {}},
  };
  // The buttons are shared by all cases without a restart. This works because each case ends by
  // releasing finger 0 and begins with an empty journal.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    journal.clear();
    Frame([](auto& in) { in.PressFinger(0, {150, 150}); });
    Frame([](auto& in) { in.MoveFinger(0, {600, 150}); });  // a button has no drag: moving away cancels nothing
    // The finger is moved to the release point one frame early, so the release itself brings no
    // further motion.
    Frame([&](auto& in) { in.MoveFinger(0, c.release); });
    Frame([&](auto& in) { in.ReleaseFinger(0, c.release); });
    EXPECT_EQ(journal, c.journal);
  }
}

TEST_F(PointerEventTest, CancelledAndVanishedFingersNeverClick) {
  Platform::Canvas* canvas = MakeCanvas("Canvas");
  Platform::Image* pad = ImageBox("Pad", canvas, {100, 100, 200, 200});
  pad->gameObject()->AddComponent<Recorder>(&journal);
  // Finger ids other than 0 are used here and below, so the events must follow the id and not a
  // fixed first finger.
  Frame([](auto& in) { in.PressFinger(3, {150, 150}); });
  Frame([](auto& in) { in.MoveFinger(3, {180, 150}); });
  // A cancel has no position of its own: "up" and "end" report the last known one, (180, 150). The
  // drag is closed properly, but no click is raised.
  Frame([](auto& in) { in.CancelFinger(3); });
  EXPECT_EQ(journal, (std::vector<std::string>{"down(150,150)", "begin(180,150)", "drag(30,0)", "up(180,150)",
                                               "end(180,150)"}));
  journal.clear();
  Frame([](auto& in) { in.PressFinger(4, {150, 150}); });
  // This finger never moved, so there is no drag to end. The cancel is made between frames and the
  // empty frame after it delivers a plain "up", again without a click.
  engine->GetSystem<Platform::InputSystem>().CancelFinger(4);
  Frame();
  EXPECT_EQ(journal, (std::vector<std::string>{"down(150,150)", "up(150,150)"}));
}

TEST_F(PointerEventTest, EventTriggerEntriesAndDisabledHandlers) {
  Platform::Canvas* canvas = MakeCanvas("Canvas");
  Platform::Image* pad = ImageBox("Pad", canvas, {100, 100, 200, 200});
  auto* trigger = pad->gameObject()->AddComponent<Platform::EventTrigger>();
  // The "t." prefix tells the trigger's entries apart from what the Recorder on the child would
  // write to the same journal.
  trigger->Add(Platform::EventTriggerType::PointerDown, [&](const PointerEventData& e) {
    journal.push_back(At("t.down", e.position));
  });
  trigger->Add(Platform::EventTriggerType::PointerUp, [&](const PointerEventData& e) {
    journal.push_back(At("t.up", e.position));
  });
  // There is no entry for the start of a drag, and the drag entry must be called all the same.
  trigger->Add(Platform::EventTriggerType::Drag, [&](const PointerEventData& e) {
    journal.push_back(At("t.drag", e.delta));
  });
  Platform::Image* child = ImageBox("Child", pad, {120, 120, 50, 50});
  auto* recorder = child->gameObject()->AddComponent<Recorder>(&journal);
  recorder->SetEnabled(false);  // a disabled handler is passed over: the pad's trigger takes the events

  // The point is over Child (120..170), so the events start there and climb to Pad. The next move
  // of 20 px passes the drag threshold in one step, giving "t.drag(20,0)".
  Frame([](auto& in) { in.PressFinger(0, {130, 130}); });
  Frame([](auto& in) { in.MoveFinger(0, {150, 130}); });
  Frame([](auto& in) { in.ReleaseFinger(0, {150, 130}); });
  EXPECT_EQ(journal, (std::vector<std::string>{"t.down(130,130)", "t.drag(20,0)", "t.up(150,130)"}));
}

TEST_F(PointerEventTest, ScrollContentMovesByDragsIsClampedAndClipped) {
  Platform::Canvas* canvas = MakeCanvas("Canvas");
  Platform::RectTransform* viewport = Box("Viewport", canvas, {100, 100, 400, 300});
  viewport->gameObject()->AddComponent<Platform::Image>();
  viewport->gameObject()->AddComponent<Platform::RectMask2D>();
  auto* scroll = viewport->gameObject()->AddComponent<Platform::ScrollRect>();
  // Content is 900 high and runs from y -500 to 400, so its top meets the top of the viewport,
  // which spans y 100..400. That leaves 900 - 300 = 600 px to scroll.
  Platform::RectTransform* content = Box("Content", viewport, {100, -500, 400, 900});
  scroll->SetContent(content);
  scroll->SetHorizontal(false);
  // Items are stacked downwards from the top: Item0 covers y 300..400, Item3 y 0..100, and Item8
  // ends at -500, the content's bottom.
  for (int i = 0; i < 9; ++i)
    ButtonBox("Item" + std::to_string(i), content, {100, 300.0f - 100.0f * i, 400, 100});
  // Normalized y is 1 at the top of the content and 0 at its bottom.
  EXPECT_NEAR(scroll->normalizedPosition().y, 1.0f, 1e-4f);

  EXPECT_EQ(HitAt({150, 350}), "Item0");
  EXPECT_EQ(HitAt({150, 50}), "none");  // Item3 lies outside the viewport: clipped

  // A drag that starts on an item scrolls and does not click it.
  Frame([](auto& in) { in.PressFinger(0, {300, 150}); });
  // Four moves of 50 px, from 150 up to 350, add up to the 200 px checked below.
  for (int y = 200; y <= 350; y += 50) Frame([y](auto& in) { in.MoveFinger(0, {300, static_cast<float>(y)}); });
  Frame([](auto& in) { in.ReleaseFinger(0, {300, 350}); });
  EXPECT_TRUE(journal.empty());
  // The start value is the content's bottom measured from the viewport's bottom: -500 - 100 =
  // -600.
  EXPECT_NEAR(content->anchoredPosition().y - (-600.0f), 200.0f, 1e-3f);
  // After scrolling by 200, Item3 covers y 200..300 and is now inside the viewport. The tap shows
  // that hit testing uses the scrolled positions and that clicks work again after a drag.
  Tap({150, 250});
  EXPECT_EQ(journal, (std::vector<std::string>{"Item3.click"}));

  // Far past the end: the content's bottom stops at the viewport's bottom.
  Frame([](auto& in) { in.PressFinger(0, {300, 110}); });
  // This asks for 1890 px where just 400 of the 600 are left, so the clamp has to cut it.
  Frame([](auto& in) { in.MoveFinger(0, {300, 2000}); });
  Frame([](auto& in) { in.ReleaseFinger(0, {300, 2000}); });
  // Corners run from bottom-left (0) to top-left (1), top-right (2) and bottom-right (3).
  Platform::Vector3 corners[4];
  content->GetWorldCorners(corners);
  EXPECT_NEAR(corners[0].y, 100.0f, 1e-3f);
  EXPECT_NEAR(scroll->normalizedPosition().y, 0.0f, 1e-4f);
  // Setting the position from code must move the content back at once: its top edge returns to 400
  // without a frame in between.
  scroll->SetNormalizedPosition({0, 1});
  content->GetWorldCorners(corners);
  EXPECT_NEAR(corners[1].y, 400.0f, 1e-3f);
}

}  // namespace UiTest

namespace {

// Handlers that count time (the attack pad's hold timer) must see the step of the frame they run in.
TEST(PointerEventTimeTest, HandlersSeeThisFramesDeltaTime) {
  struct Probe : Platform::Behaviour, Platform::IPointerDownHandler {
    // Minus one can't be a frame time here, so it shows a handler that was never called.
    float seen = -1.0f;
    void OnPointerDown(const Platform::PointerEventData&) override { seen = Platform::Time::deltaTime(); }
  };
  Platform::Engine engine;
  auto* canvas = Platform::GameObject::Create("c")->AddComponent<Platform::Canvas>();
  auto* rect = Platform::RectTransform::Create("pad", canvas->transform());
  // The pad is far larger than needed, so that the press at (640, 360) is sure to fall on it.
  rect->SetSizeDelta({2000, 2000});
  rect->gameObject()->AddComponent<Platform::Image>();
  auto* probe = rect->gameObject()->AddComponent<Probe>();
  // The two steps differ on purpose: a handler that ran before the time was updated would see 0.01
  // and not 0.05.
  engine.Step(0.01f);
  engine.GetSystem<Platform::InputSystem>().PressFinger(0, {640, 360});
  engine.Step(0.05f);
  EXPECT_FLOAT_EQ(probe->seen, 0.05f);
}

}  // namespace
