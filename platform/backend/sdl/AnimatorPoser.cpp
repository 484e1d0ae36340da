/*
 * Turns an animator's parameters and layer states into bone rotations about X. AddPose looks up
 * hips and shoulders, handles the fall first because it replaces the rest, then sets the legs,
 * then the arms from layer 1 or, failing that, from the walk. Rotations gather in the caller's
 * map.
 */
#include "platform/backend/sdl/AnimatorPoser.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/BoxModelBuilder.h"
#include "platform/render/HumanoidRig.h"

namespace Platform::Sdl {

namespace {

constexpr float kTwoPi = 6.2831853f;
constexpr float kStrideLegs = 32.0f;  // degrees each way at full walk
constexpr float kStrideArms = 26.0f;

void Turn(PoseOffsets& out, Transform* bone, float degreesAboutX) {
  if (!bone || degreesAboutX == 0.0f) return;
  Quaternion q = Quaternion::Euler(degreesAboutX, 0, 0);
  auto it = out.find(bone);
  // An earlier turn of the same bone is kept, and the new one is multiplied on its right.
  out[bone] = it == out.end() ? q : it->second * q;
}

}  // namespace

const Animator* AnimatorPoser::NearestAnimator(const Transform* t) {
  for (; t != nullptr; t = t->parent()) {
    const auto* a = t->gameObject()->GetComponent<Animator>();
    if (a && a->enabled() && a->gameObject()->activeInHierarchy()) return a;
  }
  return nullptr;
}

void AnimatorPoser::AddPose(const Animator& animator, float gameTime, PoseOffsets& out) {
  Transform* root = animator.transform();
  auto bone = [&](const char* name) -> Transform* {
    Transform* found = BoxModelBuilder::FindBone(root, name);
    // A disabled or inactive animator fails this test for every bone, so it poses nothing.
    return found != nullptr && NearestAnimator(found) == &animator ? found : nullptr;
  };
  Transform* hipL = bone(HumanoidRig::kHipL);
  Transform* hipR = bone(HumanoidRig::kHipR);
  Transform* shoulderL = bone(HumanoidRig::kShoulderL);
  Transform* shoulderR = bone(HumanoidRig::kShoulderR);
  if (!hipL && !hipR && !shoulderL && !shoulderR) return;

  if (animator.GetBool("KnockbackFall")) {
    Turn(out, bone(HumanoidRig::kRoot), -80.0f);
    return;
  }

  bool riding = animator.GetBool("Ride");
  // The bool counts as a full walk: Forward 0.3 gives 1 with "moving" set and 0.3 without.
  float walk = std::clamp(std::max(animator.GetFloat("Forward"), animator.GetBool("moving") ? 1.0f : 0.0f), 0.0f, 1.0f);
  AnimatorStateInfo body = animator.GetCurrentAnimatorStateInfo(0);
  float run = body.name.empty() ? gameTime * 1.6f : body.normalizedTime;
  float swing = std::sin(run * kTwoPi);
  if (riding) {
    Turn(out, hipL, -80.0f);
    Turn(out, hipR, -80.0f);
  } else if (walk > 0.0f) {
    // A quarter into the run swing is 1, so at full walk the left hip turns -32 degrees and the
    // right 32.
    Turn(out, hipL, -kStrideLegs * walk * swing);
    Turn(out, hipR, kStrideLegs * walk * swing);
  }

  float upper = animator.layerCount() > 1 ? animator.GetLayerWeight(1) : 0.0f;
  AnimatorStateInfo arms = animator.layerCount() > 1 ? animator.GetCurrentAnimatorStateInfo(1) : AnimatorStateInfo{};
  if (upper > 0.0f && !arms.name.empty()) {
    if (arms.name.find("Attack") != std::string::npos) {
      // Only the fraction counts, so a looping attack repeats: 2.5 gives 0.5, which puts the arm
      // at -65 degrees at full weight.
      float t = arms.normalizedTime - std::floor(arms.normalizedTime);
      Turn(out, shoulderR, upper * (-150.0f + 170.0f * t));
      Turn(out, shoulderL, kStrideArms * walk * swing);
    } else {
      Turn(out, shoulderL, -150.0f * upper);
      Turn(out, shoulderR, -150.0f * upper);
    }
    // Turn accumulates, so going on to the walk swing would rotate the arms a second time.
    return;
  }
  if (walk > 0.0f && !riding) {
    // The signs are opposite to the hips', so each arm swings against the leg on its own side.
    Turn(out, shoulderL, kStrideArms * walk * swing);
    Turn(out, shoulderR, -kStrideArms * walk * swing);
  }
}

}  // namespace Platform::Sdl
