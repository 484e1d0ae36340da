#pragma once
// A model as content describes it: a bone tree and coloured boxes riding on the bones. Bones are listed parents
// first; an empty parent means the model's root. Positions are local to the parent bone, box centres local to their
// bone. See BoxModelBuilder for how a description becomes scene objects.
#include <string>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"

namespace Platform {

struct BoneDescription {
  std::string name;
  std::string parent;
  Vector3 localPosition;
};

struct BoxDescription {
  std::string bone;
  Vector3 center;
  Vector3 size = Vector3::one();
  Color color = Color::white();
  Quaternion rotation;
};

struct ModelDescription {
  std::string name;
  std::vector<BoneDescription> bones;
  std::vector<BoxDescription> boxes;
};

}  // namespace Platform
