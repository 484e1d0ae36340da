#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

class CanvasGroupFadeTest : public UiTest::UiFixture {};

// Panels fade on real time, so a paused game still fades them; a group that goes away mid-fade is left alone.
TEST_F(CanvasGroupFadeTest, AFadeOnRealTimeRunsWhileTheGameIsPausedAndStopsWithItsGroup) {
  auto* group = Platform::GameObject::Create("panel")->AddComponent<Platform::CanvasGroup>();
  group->SetAlpha(0.0f);
  Platform::Time::SetTimeScale(0.0f);
  Platform::Tween::DOFade(group, 1.0f, 0.3f)->SetUpdate(true);
  Step(30);
  EXPECT_FLOAT_EQ(group->alpha(), 1.0f);

  auto* other = Platform::GameObject::Create("other")->AddComponent<Platform::CanvasGroup>();
  Platform::Tween::DOFade(other, 0.0f, 1.0f)->SetUpdate(true);
  Step(6);
  Platform::Object::Destroy(other->gameObject());
  Step(60);  // ASan would report a write to the freed group
}

}  // namespace
