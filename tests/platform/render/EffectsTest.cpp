/*
 * Checks when particle systems count as playing and which renderers a highlight covers. Both
 * depend on the object hierarchy: play and stop can reach child systems, and the highlight gathers
 * renderers from its object and those below it. Frames are stepped where a result needs time or a
 * destroyed object has to go.
 */
#include "platform/render/HighlightEffect.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "tests/platform/render/RenderFixture.h"

namespace RenderTest {

using Platform::GameObject;
using Platform::ParticleSystem;

using EffectsTest = RenderFixture;

TEST_F(EffectsTest, ParticlePlayStateFollowsPlayStopAndActivity) {
  GameObject* go = GameObject::Create("smoke");
  auto* ps = go->AddComponent<ParticleSystem>();
  EXPECT_TRUE(ps->isPlaying());  // plays on awake
  ps->Stop();
  EXPECT_TRUE(ps->isStopped());
  go->SetActive(false);
  go->SetActive(true);
  EXPECT_TRUE(ps->isPlaying());  // plays again whenever it becomes active
  go->SetActive(false);
  EXPECT_FALSE(ps->isPlaying());

  auto* child = GameObject::Create("sparks", go->transform())->AddComponent<ParticleSystem>();
  go->SetActive(true);
  // The argument carries the call on to child systems; the Play(true) below starts the child again
  // the same way.
  ps->Stop(true);
  EXPECT_FALSE(child->isPlaying());
  ps->Play(true);
  EXPECT_TRUE(child->isPlaying());
}

TEST_F(EffectsTest, ANonLoopingSystemStopsAfterItsLastParticles) {
  auto* ps = GameObject::Create("burst")->AddComponent<ParticleSystem>();
  ps->SetLoop(false);
  ps->SetDuration(0.5f);
  ps->SetStartLifetime(0.5f);
  ps->SetStartColor({0.2f, 0.4f, 0.6f, 1.0f});
  // Particles born at the end of the 0.5 s duration live 0.5 s more, so the system is finished at
  // about 1.0 s. It still plays at 0.5 s and must have ended by 1.05 s.
  Step(50, 0.01f);  // 0.5 s
  EXPECT_TRUE(ps->isPlaying());
  Step(55, 0.01f);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_EQ(ps->startColor(), (Platform::Color{0.2f, 0.4f, 0.6f, 1.0f}));
}

TEST_F(EffectsTest, HighlightRefreshTakesInRenderersAddedLater) {
  GameObject* slot = GameObject::Create("slot");
  auto* own = slot->AddComponent<Platform::MeshRenderer>();
  auto* outline = slot->AddComponent<Platform::HighlightEffect>();
  EXPECT_EQ(outline->renderers(), (std::vector<Platform::Renderer*>{own}));
  GameObject* bot = GameObject::Create("bot", slot->transform());
  auto* botRenderer = bot->AddComponent<Platform::MeshRenderer>();
  // The list is the one gathered when the effect was added, so the new child is missing until
  // Refresh.
  EXPECT_EQ(outline->renderers().size(), 1u);
  outline->Refresh();
  EXPECT_EQ(outline->renderers(), (std::vector<Platform::Renderer*>{own, botRenderer}));
  outline->SetHighlighted(true);
  EXPECT_TRUE(outline->highlighted());
  Platform::Object::Destroy(bot);
  Step();
  // A destroyed renderer drops out without another Refresh.
  EXPECT_EQ(outline->renderers(), (std::vector<Platform::Renderer*>{own}));
}

}  // namespace RenderTest
