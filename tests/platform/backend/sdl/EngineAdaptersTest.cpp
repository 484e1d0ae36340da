// The pieces that read the engine's platform objects for the window: the chunk border gathered for ambient
// occlusion, the animator pose, the audio voices handed to the mixer, and the sprites' painted shapes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/anim/Animator.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/ToneGenerator.h"
#include "platform/backend/sdl/AnimatorPoser.h"
#include "platform/backend/sdl/AudioSync.h"
#include "platform/backend/sdl/PosedTransforms.h"
#include "platform/backend/sdl/SpriteRaster.h"
#include "platform/backend/sdl/VoxelWorldSync.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/BoxModelBuilder.h"
#include "platform/render/HumanoidRig.h"
#include "platform/voxel/CubelaneEnvironment.h"

namespace Platform::Sdl {
namespace {

// The engine is built before each test body and destroyed after it. GameObject::Create is given no
// engine, so the tests create their objects only while this one exists.
class AdapterTest : public ::testing::Test {
 protected:
  void SetUp() override { engine = std::make_unique<Engine>(); }
  void TearDown() override { engine.reset(); }
  std::unique_ptr<Engine> engine;
};

// Two chunks side by side along x (and one diagonally above), with a marker voxel in a corner of each.
class TwoChunks : public CubelaneTerrainGenerator {
 public:
  VoxelDefinition stone{"stone", {90, 90, 90, 255}, true, true, 0};
  void GetTerrainVoxelDefinitions(std::vector<VoxelDefinition*>* list) override { list->push_back(&stone); }
  // Both corners name voxels that belong to the area, so 0 to 31 in x and y and 0 to 15 in z cover
  // 2 x 2 x 1 chunks.
  VoxelBounds GetPaintBounds() override { return {{0, 0, 0}, {31, 31, 15}}; }
  bool PaintChunk(VoxelChunk* chunk) override {
    Vector3Int c = chunk->coords();
    if (c == Vector3Int{0, 0, 0}) chunk->voxels[VoxelChunk::VoxelIndex(15, 15, 15)].SetFullyLit(&stone);
    // Seen from the origin chunk this voxel is at x = 16, y = 7, z = 3, one step past its +x face.
    if (c == Vector3Int{1, 0, 0}) chunk->voxels[VoxelChunk::VoxelIndex(0, 7, 3)].SetFullyLit(&stone);
    // Seen from the origin chunk this voxel is at (16, 16, 15), past both the +x face and the top.
    if (c == Vector3Int{1, 1, 0}) chunk->voxels[VoxelChunk::VoxelIndex(0, 0, 15)].SetFullyLit(&stone);
    // Chunk (0, 1, 0) gets no marker and is the one chunk of the area for which this returns
    // false.
    return c.y == 0 || c == Vector3Int{1, 1, 0};
  }
};

TEST_F(AdapterTest, ChunkBorderComesFromAllNeighboursIncludingDiagonals) {
  auto* env = GameObject::Create("World")->AddComponent<CubelaneEnvironment>();
  env->terrainGenerator = std::make_shared<TwoChunks>();
  // The engine has to step before GetChunk, so that the environment can take up the generator; the
  // ASSERT below stops the test if the chunk is still not there.
  engine->Step(1.0f / 60.0f, 2);
  VoxelChunk* origin = env->GetChunk({0, 0, 0});
  ASSERT_NE(origin, nullptr);
  ChunkVoxels v = VoxelWorldSync::Gather(*env, *origin);
  EXPECT_NE(v.At(15, 15, 15), 0) << "own voxel";
  EXPECT_NE(v.At(16, 7, 3), 0) << "face neighbour";
  EXPECT_NE(v.At(16, 16, 15), 0) << "edge neighbour, diagonally above";
  // x = -1 lies outside the paint bounds, so no chunk supplies this border voxel and it must read
  // as 0.
  EXPECT_EQ(v.At(-1, 7, 3), 0) << "no neighbour: air";
  // The two chunks hold different markers at different coordinates, so their keys must not compare
  // equal.
  EXPECT_EQ(VoxelWorldSync::KeyOf(*origin) == VoxelWorldSync::KeyOf(*env->GetChunk({1, 0, 0})), false);
}

// AddPose writes the swing into a separate PoseOffsets map keyed by bone, and PosedTransforms
// combines that map with the scene's transforms. The scene's own bones therefore keep their
// rotation, which the test compares before and after.
TEST_F(AdapterTest, WalkingSwingsTheLegsInTurnWithoutMovingTheSceneBones) {
  GameObject* body = GameObject::Create("walker");
  BoxModelBuilder::Build(HumanoidRig::Describe("walker"), body->transform());
  auto* animator = body->AddComponent<Animator>();
  Transform* hipL = BoxModelBuilder::FindBone(body->transform(), HumanoidRig::kHipL);
  Transform* hipR = BoxModelBuilder::FindBone(body->transform(), HumanoidRig::kHipR);
  Transform* kneeL = BoxModelBuilder::FindBone(body->transform(), HumanoidRig::kKneeL);
  ASSERT_TRUE(hipL && hipR && kneeL);
  Quaternion before = hipL->localRotation();

  PoseOffsets still;
  // The same phase argument is used standing and walking, so the \"moving\" flag is the only thing
  // that differs between the two poses.
  AnimatorPoser::AddPose(*animator, 0.15f, still);
  EXPECT_TRUE(still.empty()) << "standing: no pose";

  animator->SetBool("moving", true);
  PoseOffsets walking;
  AnimatorPoser::AddPose(*animator, 0.15f, walking);
  ASSERT_TRUE(walking.count(hipL) && walking.count(hipR));
  float left = walking[hipL].eulerAngles().x, right = walking[hipR].eulerAngles().x;
  // Angles above 180 count as negative, so 330 becomes -30. Without this, a leg swung back would
  // look positive and the product of the two angles could not show opposite directions.
  auto signedAngle = [](float a) { return a > 180.0f ? a - 360.0f : a; };
  EXPECT_LT(signedAngle(left) * signedAngle(right), 0.0f) << "one leg forward, the other back";
  EXPECT_EQ(hipL->localRotation(), before) << "the scene's bone is left alone";

  PosedTransforms posed(walking);
  Vector3 kneeNow = kneeL->position();
  // Transforming the zero vector by the posed matrix gives the knee's posed world position,
  // directly comparable with the scene's position.
  Vector3 kneePosed = posed.WorldOf(kneeL).MultiplyPoint3x4(Vector3::zero());
  EXPECT_GT(Vector3::Distance(kneeNow, kneePosed), 0.01f) << "the knee follows its posed hip";
  // The crate is not below a posed bone, so its matrix must come out as the scene has it; m[3][0]
  // is the x translation.
  GameObject* other = GameObject::Create("crate");
  EXPECT_EQ(posed.WorldOf(other->transform()).m[3][0], other->transform()->localToWorldMatrix().m[3][0]);
}

// Each Sync call compares the device's current voices with those already handed to the output. The
// engine steps once after each Play or Stop and before the next Sync, so the change has reached
// the device by then.
TEST_F(AdapterTest, AudioVoicesFollowTheSourcesPlayStopAndRestart) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);  // a real output thread without a sound card
  // SDL reads the driver variable when its audio starts, so the variable is set before the output
  // is created.
  SdlAudioOutput output;
  AudioSync sync;
  auto* source = GameObject::Create("speaker")->AddComponent<AudioSource>();
  Tone tone;
  // Much longer than the few 1/60 s steps below, so the voice cannot run out on its own and hide a
  // missed stop.
  tone.seconds = 5.0f;
  source->SetClip(ToneGenerator::Make("beep", tone));
  const AudioDevice* device = AudioDevice::Current();

  sync.Sync(device, output);
  EXPECT_EQ(sync.playing(), 0u);
  source->Play();
  engine->Step(1.0f / 60.0f, 1);
  sync.Sync(device, output);
  EXPECT_EQ(sync.playing(), 1u);
  source->Play();  // a restart is a new voice, the old one goes
  engine->Step(1.0f / 60.0f, 1);
  sync.Sync(device, output);
  // Still one and not two: the count would grow with each restart if the replaced voice were kept.
  EXPECT_EQ(sync.playing(), 1u);
  source->Stop();
  engine->Step(1.0f / 60.0f, 1);
  sync.Sync(device, output);
  EXPECT_EQ(sync.playing(), 0u);
  source->Play();
  engine->Step(1.0f / 60.0f, 1);
  // A voice is playing again at this point, so the null device in the next call has something to
  // stop.
  sync.Sync(device, output);
  sync.Sync(nullptr, output);  // no engine: everything stops
  EXPECT_EQ(sync.playing(), 0u);
}

TEST(AudioSyncClip, StereoClipsAreMixedDownToMono) {
  // Samples are interleaved in left and right pairs, and each pair is averaged: (1, 0) gives 0.5,
  // (0.5, 0.5) gives 0.5 and (-1, 1) gives 0. Six values thus become three samples at an unchanged
  // rate.
  auto clip = AudioClip::Create("stereo", {1.0f, 0.0f, 0.5f, 0.5f, -1.0f, 1.0f}, 2, 8000);
  SharedPcmClip pcm = AudioSync::ToPcm(*clip);
  ASSERT_EQ(pcm->samples.size(), 3u);
  EXPECT_FLOAT_EQ(pcm->samples[0], 0.5f);
  EXPECT_FLOAT_EQ(pcm->samples[1], 0.5f);
  EXPECT_FLOAT_EQ(pcm->samples[2], 0.0f);
  EXPECT_EQ(pcm->sampleRate, 8000);
}

// Three pixels tell the shapes apart: the corner is filled only for the plain rectangle, the
// centre is empty only for the ring, and the middle of the top edge is filled for all four.
TEST(SpriteRaster, ShapesAreOpaqueInsideAndClearOutside) {
  struct Case {
    SpriteShape shape;
    bool corner, centre, edgeMiddle;
  };
  const Case cases[] = {
      {SpriteShape::Rectangle, true, true, true},
      {SpriteShape::RoundedRectangle, false, true, true},
      {SpriteShape::Circle, false, true, true},
      {SpriteShape::Ring, false, false, true},
  };
  for (const Case& c : cases) {
    Sprite s;
    s.size = {64, 64};
    s.colour = {1, 0, 0, 1};
    s.shape = c.shape;
    RgbaImage image = SpriteRaster::Paint(s);
    ASSERT_EQ(image.width, 64);
    // Comparing alpha with the midpoint leaves room for softened edges, where a pixel may be
    // neither fully clear nor fully opaque.
    EXPECT_EQ(image.At(0, 0).a > 128, c.corner) << int(c.shape);
    EXPECT_EQ(image.At(32, 32).a > 128, c.centre) << int(c.shape);
    // Row 1 rather than row 0, so the sample lies just inside the curve of the circle and the
    // ring.
    EXPECT_EQ(image.At(32, 1).a > 128, c.edgeMiddle) << int(c.shape);
    EXPECT_EQ(image.At(32, 1).r, 255);
  }
}

}  // namespace
}  // namespace Platform::Sdl
