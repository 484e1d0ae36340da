/*
 * Builds skinned box models from bone descriptions and checks where their bones and boxes end up.
 * Each test hands a description to BoxModelBuilder::Build, looks bones up by name under the
 * model's transform, and compares the renderer's bones with the boxes of its mesh. The two are
 * tied together by index, so a box follows whatever transform sits at its bone number, including
 * one borrowed from another renderer. A destroyed bone is checked only after a frame has been
 * stepped.
 */
#include <set>
#include <string>

#include "platform/render/BoxModelBuilder.h"
#include "platform/render/HumanoidRig.h"
#include "tests/platform/render/RenderFixture.h"

namespace RenderTest {

using Platform::BoxModelBuilder;
using Platform::GameObject;
using Platform::HumanoidRig;
using Platform::SkinnedMeshRenderer;
using Platform::Transform;
using Platform::Vector3;

using BoxModelTest = RenderFixture;

// The world centre of every box riding on `bone`.
std::vector<Vector3> BoxCentresOn(const SkinnedMeshRenderer* smr, const Transform* bone) {
  std::vector<Vector3> out;
  std::vector<Transform*> bones = smr->bones();
  std::vector<Platform::WorldBox> world = smr->WorldBoxes();
  for (size_t i = 0; i < world.size(); ++i) {
    // world[i] is taken as the placement of boxes[i], so WorldBoxes() has to keep the mesh's box
    // order and count. The b >= 0 test comes first because a negative bone number must not index
    // the bone list.
    int b = smr->sharedMesh()->boxes[i].bone;
    // Mapping the local origin gives the box centre only because the matrix already includes the
    // box's own centre offset, as the hat check further down relies on.
    if (b >= 0 && bones[b] == bone) out.push_back(world[i].matrix.MultiplyPoint3x4(Vector3::zero()));
  }
  return out;
}

TEST_F(BoxModelTest, AttachPointsAreFoundByTheContractNames) {
  GameObject* model = GameObject::Create("item_candy");
  model->SetLayer(8);
  SkinnedMeshRenderer* smr = BoxModelBuilder::Build(HumanoidRig::Describe("candy"), model->transform());
  ASSERT_NE(smr, nullptr);
  // Each part the equipment looks for is contained in exactly one bone name.
  for (const char* part : {"Wrist_L", "Wrist_R", "Head_M"}) {
    int matches = 0;
    for (Transform* b : smr->bones())
      if (b->gameObject()->name().find(part) != std::string::npos) ++matches;
    EXPECT_EQ(matches, 1) << part;
  }
  Transform* hand = BoxModelBuilder::FindBone(model->transform(), HumanoidRig::kWristR);
  ASSERT_NE(hand, nullptr);
  // The layer was set on the model before Build; the bones are expected to take it from there.
  EXPECT_EQ(hand->gameObject()->layer(), 8);
  EXPECT_EQ(smr->rootBone()->gameObject()->name(), HumanoidRig::kRoot);
  EXPECT_GT(hand->position().y, 0.5f);
  EXPECT_GT(hand->position().x, 0.0f);  // the right hand is at +x
  EXPECT_EQ(BoxModelBuilder::FindBone(model->transform(), "Tail_M"), nullptr);
}

TEST_F(BoxModelTest, BoxesFollowTheirBonesAndLentBones) {
  GameObject* model = GameObject::Create("model");
  SkinnedMeshRenderer* body = BoxModelBuilder::Build(HumanoidRig::Describe("body"), model->transform());
  Transform* head = BoxModelBuilder::FindBone(model->transform(), HumanoidRig::kHead);
  std::vector<Vector3> before = BoxCentresOn(body, head);
  ASSERT_EQ(before.size(), 1u);

  // A hat made for the rig wears the body's bones: its box rides on the head too.
  auto hatMesh = std::make_shared<Platform::Mesh>();
  Platform::MeshBox hatBox;
  // 4 is the head's index in the body's bone list. The ASSERT below pins that down, so a reordered
  // rig fails there and not in the position checks.
  hatBox.bone = 4;
  hatBox.center = {0, 0.35f, 0};
  hatBox.size = {0.34f, 0.1f, 0.34f};
  hatMesh->boxes.push_back(hatBox);
  auto* hat = GameObject::Create("hat", model->transform())->AddComponent<SkinnedMeshRenderer>();
  hat->SetSharedMesh(hatMesh);
  hat->SetBones(body->bones());
  hat->SetRootBone(body->rootBone());
  ASSERT_EQ(hat->bones()[4], head);

  // Moving the model by 10 in x and the head by 0.5 in y must shift the body's box by (10, 0.5,
  // 0). The hat was never touched, yet its box must sit 0.35 above the moved head.
  model->transform()->SetPosition({10, 0, 0});
  head->SetLocalPosition(head->localPosition() + Vector3{0, 0.5f, 0});
  ExpectNear(BoxCentresOn(body, head)[0], before[0] + Vector3{10, 0.5f, 0});
  ExpectNear(BoxCentresOn(hat, head)[0], head->position() + Vector3{0, 0.35f, 0});
}

TEST_F(BoxModelTest, BrokenDescriptionsAreBuiltAsFarAsTheyMakeSense) {
  Platform::ModelDescription model;
  model.name = "broken";
  // B names a parent that does not exist and the second box a bone that does not exist. B is hung
  // directly under the root, and the box is dropped, leaving one box of two.
  model.bones = {{"A", "", {0, 1, 0}}, {"B", "Nowhere", {0, 1, 0}}};
  model.boxes.resize(2);
  model.boxes[0].bone = "A";
  model.boxes[1].bone = "Missing";
  GameObject* root = GameObject::Create("root");
  SkinnedMeshRenderer* smr = BoxModelBuilder::Build(model, root->transform());
  EXPECT_EQ(BoxModelBuilder::FindBone(root->transform(), "B")->parent(), root->transform());
  EXPECT_EQ(smr->sharedMesh()->boxes.size(), 1u);

  Platform::Object::Destroy(BoxModelBuilder::FindBone(root->transform(), "A")->gameObject());
  Step();
  EXPECT_EQ(smr->bones()[0], nullptr);  // a gone bone keeps its index
  EXPECT_EQ(smr->WorldBoxes().size(), 1u);  // and its box falls back to the renderer's own space
}

}  // namespace RenderTest
