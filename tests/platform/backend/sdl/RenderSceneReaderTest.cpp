/*
 * Sets up small scenes in a live engine and checks the FrameScene that RenderSceneReader fills
 * from them: camera, lighting, box models with their look and outline, and particle sprites. A
 * test changes the scene's objects and then calls Read again, so each result is a fresh picture of
 * the current state. The last test skips the engine and feeds ParticleEmitter a state directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/backend/sdl/ParticleEmitter.h"
#include "platform/backend/sdl/RenderSceneReader.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LayerMask.h"
#include "platform/render/BoxModelBuilder.h"
#include "platform/render/Camera.h"
#include "platform/render/HighlightEffect.h"
#include "platform/render/HumanoidRig.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderWorld.h"

namespace Platform::Sdl {
namespace {

class RenderSceneReaderTest : public ::testing::Test {
 protected:
  void SetUp() override { engine = std::make_unique<Engine>(); }
  void TearDown() override { engine.reset(); }

  // Starts from an empty FrameScene each time, so nothing from an earlier read can make a later
  // expectation pass.
  FrameScene Read() {
    FrameScene scene;
    RenderSceneReader::Read(engine->GetSystem<RenderWorld>(), 0.0f, scene);
    return scene;
  }
  // The MainCamera tag goes on before the Camera component is added; the tests without this call
  // have no camera at all.
  Camera* AddCamera() {
    GameObject* go = GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    go->transform()->SetPosition({0, 5, -10});
    auto* camera = go->AddComponent<Camera>();
    camera->SetFieldOfView(50);
    return camera;
  }
  MeshRenderer* AddCrate(const std::string& name, Vector3 at, Color colour) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    auto mesh = std::make_shared<Mesh>();
    // The unit box is centred 0.5 above the object, so it stands on the given position, and its
    // matrix must show that extra 0.5 in y.
    mesh->boxes.push_back({-1, {0, 0.5f, 0}, {1, 1, 1}, Quaternion::identity(), colour});
    go->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    return go->AddComponent<MeshRenderer>();
  }

  std::unique_ptr<Engine> engine;
};

// The crate is there to prove the point: without a camera it must not reach the models list.
TEST_F(RenderSceneReaderTest, NoCameraDrawsOnlyTheSky) {
  AddCrate("crate", {}, Color::red());
  FrameScene scene = Read();
  EXPECT_FALSE(scene.drawWorld);
  EXPECT_TRUE(scene.models.empty());
}

TEST_F(RenderSceneReaderTest, CameraSkyAndVisibleRenderersWithTheirLooks) {
  Camera* camera = AddCamera();
  auto sky = Material::Create("Skybox/Procedural", "sky");
  sky->SetColor("_SkyTint", {0.1f, 0.2f, 0.3f, 1});
  RenderSettings::SetSkybox(sky);

  MeshRenderer* plain = AddCrate("plain", {1, 0, 0}, {1, 0.5f, 0.5f, 1});
  auto tinted = Material::Create("Standard", "tint");
  // The tint multiplies the box's own colour channel by channel: (1, 0.5, 0.5) times (0.5, 1, 1)
  // gives an even 0.5 grey, which neither colour alone would give.
  tinted->SetColor({0.5f, 1, 1, 1});
  plain->SetSharedMaterial(tinted);
  AddCrate("overlay", {2, 0, 0}, Color::white())
      ->SetSharedMaterial(Material::Create("Custom/Standard_TimeColor_Overlay"));
  AddCrate("disabled", {3, 0, 0}, Color::white())->SetEnabled(false);
  AddCrate("inactive", {4, 0, 0}, Color::white())->gameObject()->SetActive(false);
  MeshRenderer* hidden = AddCrate("other layer", {5, 0, 0}, Color::white());
  hidden->gameObject()->SetLayer(7);
  // Everything except bit 7, the layer the last crate was moved to.
  camera->SetCullingMask(LayerMask::Everything & ~(1 << 7));

  FrameScene scene = Read();
  EXPECT_TRUE(scene.drawWorld);
  EXPECT_EQ(scene.camera.position, (Vector3{0, 5, -10}));
  EXPECT_FLOAT_EQ(scene.camera.fieldOfView, 50);
  EXPECT_EQ(scene.lighting.skyColour, (Color{0.1f, 0.2f, 0.3f, 1}));
  // Five crates were added; the disabled, the inactive and the masked one drop out, leaving the
  // plain and the overlay crate in the order they were added.
  ASSERT_EQ(scene.models.size(), 2u);
  EXPECT_EQ(scene.models[0].look, BoxLook::Standard);
  ASSERT_EQ(scene.models[0].boxes.size(), 1u);
  EXPECT_EQ(scene.models[0].boxes[0].colour, (Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_FLOAT_EQ(scene.models[0].boxes[0].transform.m[3][0], 1.0f);
  // Translation is held in m[3]: x is the object's 1, and y is the 0.5 by which the box sits above
  // its object.
  EXPECT_FLOAT_EQ(scene.models[0].boxes[0].transform.m[3][1], 0.5f);
  EXPECT_EQ(scene.models[1].look, BoxLook::TimeColorOverlay);
}

// The crate stands beside the bot and not below it in the hierarchy, so it shows that the outline
// stays with the highlighted object's own renderers. The same scene is read with the highlight off
// and on.
TEST_F(RenderSceneReaderTest, HighlightOutlinesTheRenderersBelowItOnlyWhileOn) {
  AddCamera();
  GameObject* bot = GameObject::Create("bot");
  BoxModelBuilder::Build(HumanoidRig::Describe("bot"), bot->transform());
  auto* highlight = bot->AddComponent<HighlightEffect>();
  highlight->SetOutlineColor(Color::green());
  AddCrate("crate", {3, 0, 0}, Color::white());

  FrameScene off = Read();
  // The whole figure is a single model with many boxes, so figure and crate make two.
  ASSERT_EQ(off.models.size(), 2u);
  EXPECT_FALSE(off.models[0].outline);
  EXPECT_GT(off.models[0].boxes.size(), 8u) << "a figure of many boxes";

  highlight->SetHighlighted(true);
  FrameScene on = Read();
  EXPECT_TRUE(on.models[0].outline);
  EXPECT_EQ(on.models[0].outlineColour, Color::green());
  EXPECT_FALSE(on.models[1].outline);
}

// A character keeps an animator of its own above its model's, both told of the knock-down; an effect box on the
// character (a shield) belongs to the upper one. The model's bones are tipped once, by the model's own animator,
// whatever else the character shows: tipped twice the figure stood on its head.
TEST_F(RenderSceneReaderTest, AKnockedDownModelUnderACharacterWithItsOwnAnimatorIsTippedOnce) {
  AddCamera();
  auto controller = std::make_shared<AnimatorController>("character");
  controller->AddBool("KnockbackFall");
  GameObject* character = GameObject::Create("character");
  character->AddComponent<Animator>()->SetController(controller);
  GameObject* model = GameObject::Create("model", character->transform());
  BoxModelBuilder::Build(HumanoidRig::Describe("model"), model->transform());
  model->AddComponent<Animator>()->SetController(controller);
  // Sets the flag on the character's animator and on the model's, since the search starts at the
  // character and covers both.
  for (Animator* animator : character->GetComponentsInChildren<Animator>()) animator->SetBool("KnockbackFall", true);
  MeshRenderer* shield = AddCrate("shield", {}, Color::white());
  shield->transform()->SetParent(character->transform(), false);

  // Picks the first model with more than one box, which skips the one-box shield. The boxes are
  // returned as a copy because the scene they come from ends with the call. Without such a model
  // the result is empty, and the size checks below stop the test before anything is indexed.
  auto modelBoxes = [&] {
    FrameScene scene = Read();
    for (const BoxModel& m : scene.models)
      if (m.boxes.size() > 1) return m.boxes;
    return std::vector<ModelBox>{};
  };
  // The figure is read once without and once with the shield, everything else unchanged, so any
  // difference between the two poses comes from the shield.
  shield->gameObject()->SetActive(false);
  const std::vector<ModelBox> alone = modelBoxes();
  shield->gameObject()->SetActive(true);
  const std::vector<ModelBox> withShield = modelBoxes();
  ASSERT_GT(alone.size(), 8u);
  ASSERT_EQ(withShield.size(), alone.size());
  // All sixteen matrix entries are compared for every box, so a second tip would show up as a
  // changed rotation or position; the tolerance only absorbs rounding.
  for (size_t i = 0; i < alone.size(); ++i)
    for (int c = 0; c < 4; ++c)
      for (int r = 0; r < 4; ++r) EXPECT_NEAR(withShield[i].transform.m[c][r], alone[i].transform.m[c][r], 1e-4f);
  // Clearing the flag gives the upright figure as a reference for the height comparison below.
  for (Animator* animator : character->GetComponentsInChildren<Animator>()) animator->SetBool("KnockbackFall", false);
  const std::vector<ModelBox> standing = modelBoxes();
  ASSERT_EQ(standing.size(), alone.size());
  // Height of the highest box centre. It starts far below any real height, so the first box always
  // replaces it.
  auto top = [](const std::vector<ModelBox>& boxes) {
    float y = -1e9f;
    for (const ModelBox& b : boxes) y = std::max(y, b.transform.m[3][1]);
    return y;
  };
  EXPECT_GT(top(standing) - top(alone), 0.5f) << "the knocked-down figure lies lower than the standing one";
  // m[1] is the box's up axis, stretched by the box's height. Dividing its y part by its length
  // removes the stretch and leaves the cosine of the tilt: 1 is upright, 0 lies flat and a
  // negative value is upside down.
  const float spineUp = alone.front().transform.m[1][1] / Vector3{alone.front().transform.m[1][0],
                                                                  alone.front().transform.m[1][1],
                                                                  alone.front().transform.m[1][2]}.magnitude();
  EXPECT_GT(spineUp, 0.0f) << "tipped onto its back, not over onto its head";
}

TEST_F(RenderSceneReaderTest, PlayingParticleSystemsBecomeSprites) {
  AddCamera();
  GameObject* fx = GameObject::Create("sparks");
  fx->transform()->SetPosition({0, 2, 0});
  auto* particles = fx->AddComponent<ParticleSystem>();
  particles->SetEmissionRate(20);
  particles->SetStartLifetime(1);
  particles->SetStartColor(Color::yellow());
  // 90 steps of 1/60 s make 1.5 s, longer than the 1 s lifetime, so births and deaths balance at
  // about 20 * 1 = 20 live particles.
  engine->Step(1.0f / 60.0f, 90);
  ASSERT_TRUE(particles->isPlaying());
  FrameScene scene = Read();
  EXPECT_NEAR(static_cast<double>(scene.particles.size()), 20.0, 1.0);
  for (const SpriteParticle& p : scene.particles) {
    // The emitter stands at y = 2, and no particle may be below it.
    EXPECT_GE(p.position.y, 2.0f);
    EXPECT_LE(p.colour.a, 1.0f);
  }
  particles->Stop();
  // Stopping clears the sprites at once in the next read, with no engine step in between, even
  // though some particles had lifetime left.
  EXPECT_TRUE(Read().particles.empty());
}

// At 10 a second for 0.5 s, births fall at 0, 0.1, 0.2, 0.3 and 0.4, and each lasts 1 s. So there
// is one sprite at 0, all five at 0.45 and still at 1.0, two at 1.25 (born at 0.3 and 0.4), and
// none at 1.6.
TEST(ParticleEmitter, OneShotEmitsForItsDurationThenFadesOut) {
  ParticleEmitterState s;
  s.playing = true;
  s.rate = 10;
  s.lifetime = 1;
  s.loop = false;
  s.duration = 0.5f;
  struct Case {
    float time;
    size_t sprites;
  };
  for (Case c : {Case{0.0f, 1}, Case{0.45f, 5}, Case{1.0f, 5}, Case{1.25f, 2}, Case{1.6f, 0}}) {
    s.time = c.time;
    // AppendSprites adds to the list it is given, so each time needs a new one or the counts would
    // pile up.
    std::vector<SpriteParticle> out;
    ParticleEmitter::AppendSprites(s, out);
    EXPECT_EQ(out.size(), c.sprites) << "at " << c.time;
  }
  s.loop = true;
  // 10000 a second with a 1 s lifetime would keep about 10000 sprites alive, so the count has to
  // stop at the emitter's limit.
  s.rate = 10000;
  s.time = 3;
  std::vector<SpriteParticle> many;
  ParticleEmitter::AppendSprites(s, many);
  EXPECT_EQ(many.size(), static_cast<size_t>(ParticleEmitter::kMaxSprites));
}

}  // namespace
}  // namespace Platform::Sdl
