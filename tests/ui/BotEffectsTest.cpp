/*
 * Checks two bot visuals: the effect objects that GameEffect gives out by rarity and colour, and
 * the overlay copy that ColorOverlayController makes of a model's renderer. The first suite
 * registers templates, fills effect rows with their names, and passes each returned object into
 * the next call as the current effect, so one object is followed while it is kept, replaced,
 * hidden or shown again. The second suite builds small models by hand, runs frames until the
 * overlay exists, and then inspects the copy.
 */
#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shader.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "tests/support/StateFixture.h"
#include "ui/ColorOverlayController.h"
#include "ui/GameEffect.h"
#include "world/BotController.h"

namespace {

using Ombrel::GameEffect;
using Ombrel::Data::ColorType;
using Ombrel::Data::RarityType;
using Ombrel::Helpers::ColorOverlayController;
using Platform::GameObject;

class BotEffectsTest : public StateTest::StateFixture {
 protected:
  void SetUp() override {
    StateFixture::SetUp();
    // Each template builds an object with a suffix after its name, so the later check for plain
    // "fx_rare" also shows that the suffix is gone from the effect handed out.
    for (const char* name : {"fx_rare", "fx_epic", "fx_golden"})
      Platform::TemplateRegistry::Register(name, [name] { return GameObject::Create(std::string(name) + "(copy)"); });
    effects = GameObject::Create("GameEffect")->AddComponent<GameEffect>();
    // Only Rare and Epic get body rows and only Golden gets a colour row. Common, Normal and the
    // titles stay without one and serve as the case where no row matches.
    effects->rarityEffectsBody = {{RarityType::Rare, {"fx_rare"}}, {RarityType::Epic, {"fx_epic"}}};
    effects->colorEffects = {{ColorType::Golden, {"fx_golden"}}};
    parent = GameObject::Create("Bot")->transform();
  }
  void TearDown() override {
    StateFixture::TearDown();
    Platform::TemplateRegistry::Clear();
  }
  GameEffect* effects = nullptr;
  Platform::Transform* parent = nullptr;
};

TEST_F(BotEffectsTest, TheEffectRuleKeepsReplacesOrHides) {
  GameObject* rare = GameEffect::CreateRarityEffectBody(RarityType::Rare, parent, nullptr);
  ASSERT_NE(rare, nullptr);
  EXPECT_EQ(rare->name(), "fx_rare");
  EXPECT_EQ(rare->transform()->parent(), parent);
  EXPECT_EQ(GameEffect::CreateRarityEffectBody(RarityType::Rare, parent, rare), rare) << "kept, not churned";

  // The Epic call destroys this object, so a raw pointer could not be asked about it afterwards;
  // the handle turns false once the object is gone, which is checked after a frame.
  Platform::Handle<GameObject> old = rare;
  GameObject* epic = GameEffect::CreateRarityEffectBody(RarityType::Epic, parent, rare);
  EXPECT_NE(epic, rare);
  Step();
  EXPECT_FALSE(old) << "the other rarity's effect is destroyed";

  EXPECT_EQ(GameEffect::CreateRarityEffectBody(RarityType::Common, parent, epic), epic);
  EXPECT_FALSE(epic->activeSelf()) << "no row: hidden, not destroyed";
  // Titles have no rows here, and with no current effect there is nothing to hide, so the result
  // is null.
  EXPECT_EQ(GameEffect::CreateRarityEffectTitle(RarityType::Rare, parent, nullptr), nullptr);
}

// A pooled bot that goes Golden -> Normal -> Golden must show its glow again.
TEST_F(BotEffectsTest, AHiddenEffectComesBackWhenItsRowMatchesAgain) {
  GameObject* golden = Ombrel::IGameEffect::Current().CreateColorEffect(ColorType::Golden, parent, nullptr);
  ASSERT_NE(golden, nullptr);
  EXPECT_EQ(GameEffect::CreateColorEffect(ColorType::Normal, parent, golden), golden);
  EXPECT_FALSE(golden->activeSelf());
  EXPECT_EQ(GameEffect::CreateColorEffect(ColorType::Golden, parent, golden), golden);
  EXPECT_TRUE(golden->activeSelf());
}

class OverlayTest : public StateTest::StateFixture {
 protected:
  // Each source material uses the "Standard" shader, so an overlay shader found on the copy cannot
  // have come from the source.
  static Platform::MaterialRef Named(const std::string& name) { return Platform::Material::Create("Standard", name); }
};

TEST_F(OverlayTest, ASkinnedModelGetsACopyWithoutOutlineMaterialsShownAsWished) {
  GameObject* model = GameObject::Create("Model");
  GameObject* mesh = GameObject::Create("Mesh", model->transform());
  auto* source = mesh->AddComponent<Platform::SkinnedMeshRenderer>();
  // Three materials go in and two are expected on the copy, because "Body_OutLine" is dropped by
  // its name. Sorting order 3 becomes 4, which places the copy one step above its source.
  source->SetSharedMaterials({Named("Body"), Named("Body_OutLine"), Named("Eyes")});
  source->SetSortingOrder(3);
  auto* overlay = model->AddComponent<ColorOverlayController>();
  overlay->SetOverlayActive(true);  // before the first frame
  Step();
  ASSERT_TRUE(overlay->overlayRenderer);
  Platform::Renderer* copy = overlay->overlayRenderer.get();
  EXPECT_EQ(copy->gameObject()->name(), "ColorOverlay");
  EXPECT_EQ(copy->transform()->parent(), model->transform());
  ASSERT_EQ(copy->sharedMaterials().size(), 2u);
  EXPECT_EQ(copy->sharedMaterials()[0]->shader()->name(), ColorOverlayController::kOverlayShader);
  EXPECT_EQ(copy->sortingOrder(), 4);
  EXPECT_TRUE(copy->enabled());
  EXPECT_FALSE(source->receiveShadows());
  EXPECT_TRUE(overlay->IsOverlayRender(copy));
  EXPECT_FALSE(overlay->IsOverlayRender(source));
  overlay->SetOverlayActive(false);
  EXPECT_FALSE(copy->enabled());
}

// The grade material goes on the model's renderers only: a Rainbow bot set up again keeps its overlay shader.
TEST_F(OverlayTest, ReapplyingABotsDataLeavesTheOverlayCopyAlone) {
  GameObject* root = GameObject::Create("Bot");
  GameObject* model = GameObject::Create("Model", root->transform());
  GameObject* body = GameObject::Create("Body", model->transform());
  body->AddComponent<Platform::MeshFilter>();
  body->AddComponent<Platform::MeshRenderer>()->SetSharedMaterial(Named("Plain"));
  model->AddComponent<ColorOverlayController>();
  auto* bot = root->AddComponent<Ombrel::Bot::BotController>();
  bot->modelContainer = model;
  Step();
  const auto* rainbow = Bot("rainbow_cat", RarityType::Common, ColorType::Rainbow);
  const_cast<Ombrel::Data::BotDataSO*>(rainbow)->matColorType = {"mat_rainbow"};
  bot->InitOnPreview(rainbow);
  // The second call meets an overlay copy that is already in the model and switched on. If the
  // copy were treated as one of the model's own renderers, it would end up with "mat_rainbow" too.
  bot->InitOnPreview(rainbow);
  auto* overlay = model->GetComponent<ColorOverlayController>();
  ASSERT_TRUE(overlay->overlayRenderer);
  EXPECT_TRUE(overlay->overlayRenderer->enabled());
  EXPECT_EQ(overlay->overlayRenderer->sharedMaterial()->shader()->name(), ColorOverlayController::kOverlayShader);
  EXPECT_EQ(body->GetComponent<Platform::MeshRenderer>()->sharedMaterial()->name(), "mat_rainbow");
}

}  // namespace
