/*
 * Checks shader lookup, material properties, and how renderers share materials or own them. A
 * renderer holds references to shared materials until material() or materials() is called on it,
 * which puts private copies in its slots; edits after that stay with that renderer. The last test
 * covers the engine's list of live renderers and the skybox setting, which goes away with its
 * engine.
 */
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderWorld.h"
#include "tests/platform/render/RenderFixture.h"

namespace RenderTest {

using Platform::Color;
using Platform::GameObject;
using Platform::Material;
using Platform::MaterialRef;
using Platform::MeshRenderer;
using Platform::Shader;

using MaterialTest = RenderFixture;

TEST_F(MaterialTest, ShadersAreFoundByName) {
  const Shader* overlay = Shader::Find("Custom/Standard_TimeColor_Overlay");
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(overlay->name(), "Custom/Standard_TimeColor_Overlay");
  // Repeated lookups give the same object, so shaders can be compared by pointer.
  EXPECT_EQ(Shader::Find("Custom/Standard_TimeColor_Overlay"), overlay);
  EXPECT_EQ(Shader::Find("Custom/DoesNotExist"), nullptr);
  const Shader* added = Shader::Register("Custom/Toon");
  EXPECT_EQ(Shader::Find("Custom/Toon"), added);
}

TEST_F(MaterialTest, PropertiesReadBackAndUnsetOnesAreNeutral) {
  MaterialRef m = Material::Create("Standard", "body");
  // A new material is white, while an unset named colour further down reads as black.
  EXPECT_EQ(m->color(), Color::white());
  m->SetColor(Color::red());
  m->SetColor("_EmissionColor", Color::blue());
  m->SetFloat("_Speed", 2.5f);
  // SetColor without a name wrote "_Color".
  EXPECT_EQ(m->GetColor("_Color"), Color::red());
  EXPECT_EQ(m->GetColor("_EmissionColor"), Color::blue());
  EXPECT_EQ(m->GetFloat("_Speed"), 2.5f);
  EXPECT_EQ(m->GetFloat("_Missing"), 0.0f);
  EXPECT_EQ(m->GetColor("_Missing"), Color::black());
  EXPECT_EQ(m->GetTexture("_MainTex"), nullptr);
  EXPECT_TRUE(m->HasProperty("_Speed"));
  EXPECT_FALSE(m->HasProperty("_Missing"));
}

TEST_F(MaterialTest, RendererInstancesNeverLeakIntoSharedMaterials) {
  MaterialRef shared = Material::Create("Standard", "grade");
  auto* a = GameObject::Create("a")->AddComponent<MeshRenderer>();
  auto* b = GameObject::Create("b")->AddComponent<MeshRenderer>();
  a->SetSharedMaterial(shared);
  b->SetSharedMaterial(shared);

  a->material()->SetColor(Color::green());  // a's own copy from here on
  EXPECT_EQ(shared->color(), Color::white());
  EXPECT_EQ(b->sharedMaterial(), shared);
  EXPECT_NE(a->sharedMaterial(), shared);
  // A second material() call must return the existing copy; copying again would lose the green set
  // through the first.
  EXPECT_EQ(a->material(), a->sharedMaterial());  // copied once only

  MaterialRef own = Material::Create("Standard", "own");
  b->SetMaterial(own);  // installed as b's own: no copy
  EXPECT_EQ(b->material(), own);

  // The same material in two slots still becomes two separate copies, so the slots can be edited
  // apart.
  b->SetSharedMaterials({shared, shared});
  std::vector<MaterialRef> mats = b->materials();
  ASSERT_EQ(mats.size(), 2u);
  EXPECT_NE(mats[0], shared);
  EXPECT_NE(mats[0], mats[1]);
  b->SetMaterial(own);  // only slot 0 changes
  // materials() left its copies installed in the renderer, so slot 1 still holds the one returned
  // above.
  EXPECT_EQ(b->sharedMaterials()[1], mats[1]);
}

TEST_F(MaterialTest, RenderWorldListsLiveRenderersAndTheSkyIsPerEngine) {
  auto* r = GameObject::Create("r")->AddComponent<MeshRenderer>();
  auto& world = engine->GetSystem<Platform::RenderWorld>();
  EXPECT_EQ(world.renderers(), (std::vector<Platform::Renderer*>{r}));
  Platform::Object::Destroy(r->gameObject());
  Step();
  EXPECT_TRUE(world.renderers().empty());

  MaterialRef sky = Material::Create("Skybox/Procedural", "cloud day");
  Platform::RenderSettings::SetSkybox(sky);
  EXPECT_EQ(Platform::RenderSettings::skybox(), sky);
  // The old engine is destroyed first. Assigning directly would construct the new engine while the
  // old one was still alive.
  engine.reset();
  engine = std::make_unique<Platform::Engine>();
  EXPECT_EQ(Platform::RenderSettings::skybox(), nullptr);
}

}  // namespace RenderTest
