/*
 * Produces plain data and creates no scene objects: a bone list with offsets from each parent, and
 * boxes placed relative to their bones. BoxModelBuilder can turn the result into objects.
 */
#include "platform/render/HumanoidRig.h"

namespace Platform {

namespace {
BoxDescription Box(const char* bone, Vector3 center, Vector3 size, Color color) {
  BoxDescription b;
  b.bone = bone;
  b.center = center;
  b.size = size;
  b.color = color;
  return b;
}
}  // namespace

ModelDescription HumanoidRig::Describe(const std::string& name, const Colours& c) {
  ModelDescription s;
  s.name = name;
  // Parents must come before their children, since BoxModelBuilder looks a parent up among the
  // bones already built, and the first entry becomes the renderer's root bone. Heights add up
  // along the chain: the head bone sits at 0.95 + 0.15 + 0.25 + 0.2 + 0.1 = 1.65, the ankle at
  // 0.95 - 0.45 - 0.42 = 0.08.
  s.bones = {
      {kRoot, "", {0.0f, 0.95f, 0.0f}},        {kSpine, kRoot, {0.0f, 0.15f, 0.0f}},
      {kChest, kSpine, {0.0f, 0.25f, 0.0f}},   {kNeck, kChest, {0.0f, 0.2f, 0.0f}},
      {kHead, kNeck, {0.0f, 0.1f, 0.0f}},      {kShoulderL, kChest, {-0.22f, 0.15f, 0.0f}},
      {kElbowL, kShoulderL, {-0.05f, -0.28f, 0.0f}}, {kWristL, kElbowL, {0.0f, -0.26f, 0.0f}},
      {kShoulderR, kChest, {0.22f, 0.15f, 0.0f}},    {kElbowR, kShoulderR, {0.05f, -0.28f, 0.0f}},
      {kWristR, kElbowR, {0.0f, -0.26f, 0.0f}},      {kHipL, kRoot, {-0.1f, 0.0f, 0.0f}},
      {kKneeL, kHipL, {0.0f, -0.45f, 0.0f}},         {kAnkleL, kKneeL, {0.0f, -0.42f, 0.0f}},
      {kHipR, kRoot, {0.1f, 0.0f, 0.0f}},            {kKneeR, kHipR, {0.0f, -0.45f, 0.0f}},
      {kAnkleR, kKneeR, {0.0f, -0.42f, 0.0f}},
  };
  // Limb boxes hang from their joint, centred about halfway to the next: the knee's box is 0.42
  // long with its centre at -0.21. The shoe's centre at -0.04 and height of 0.08 put the sole at
  // 0. Root and neck carry no box.
  s.boxes = {
      Box(kHead, {0.0f, 0.15f, 0.0f}, {0.3f, 0.3f, 0.3f}, c.skin),
      Box(kChest, {0.0f, 0.0f, 0.0f}, {0.42f, 0.45f, 0.22f}, c.shirt),
      Box(kSpine, {0.0f, 0.0f, 0.0f}, {0.38f, 0.25f, 0.2f}, c.shirt),
      Box(kShoulderL, {-0.03f, -0.14f, 0.0f}, {0.12f, 0.3f, 0.12f}, c.shirt),
      Box(kElbowL, {0.0f, -0.13f, 0.0f}, {0.1f, 0.26f, 0.1f}, c.skin),
      Box(kWristL, {0.0f, -0.05f, 0.0f}, {0.1f, 0.1f, 0.1f}, c.skin),
      Box(kShoulderR, {0.03f, -0.14f, 0.0f}, {0.12f, 0.3f, 0.12f}, c.shirt),
      Box(kElbowR, {0.0f, -0.13f, 0.0f}, {0.1f, 0.26f, 0.1f}, c.skin),
      Box(kWristR, {0.0f, -0.05f, 0.0f}, {0.1f, 0.1f, 0.1f}, c.skin),
      Box(kHipL, {0.0f, -0.22f, 0.0f}, {0.15f, 0.45f, 0.16f}, c.trousers),
      Box(kKneeL, {0.0f, -0.21f, 0.0f}, {0.14f, 0.42f, 0.15f}, c.trousers),
      Box(kAnkleL, {0.0f, -0.04f, 0.04f}, {0.15f, 0.08f, 0.24f}, c.shoes),
      Box(kHipR, {0.0f, -0.22f, 0.0f}, {0.15f, 0.45f, 0.16f}, c.trousers),
      Box(kKneeR, {0.0f, -0.21f, 0.0f}, {0.14f, 0.42f, 0.15f}, c.trousers),
      Box(kAnkleR, {0.0f, -0.04f, 0.04f}, {0.15f, 0.08f, 0.24f}, c.shoes),
  };
  return s;
}

}  // namespace Platform
