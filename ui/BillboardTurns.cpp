#include "ui/BillboardTurns.h"

#include "platform/engine/SameBits.h"

namespace Ombrel::UI {

namespace {

using Platform::SameBits;

// The camera's rotation first: it is what tells the turns of one label apart.
bool SameInputs(const BillboardTurns::Inputs& a, const BillboardTurns::Inputs& b) {
  return SameBits(a.eyeRotation, b.eyeRotation) && SameBits(a.parentRotation, b.parentRotation) &&
         SameBits(a.position, b.position);
}

}  // namespace

const Platform::Quaternion* BillboardTurns::Find(const Inputs& inputs) {
  for (int i = 0; i < count_; ++i)
    if (SameInputs(turns_[i].inputs, inputs)) return &turns_[i].localRotation;
  return nullptr;
}

void BillboardTurns::Remember(const Inputs& inputs, Platform::Quaternion localRotation) {
  if (!SameBits(localRotation.normalized(), localRotation)) return;
  turns_[next_] = {inputs, localRotation};
  next_ = (next_ + 1) % kKept;
  if (count_ < kKept) ++count_;
}

}  // namespace Ombrel::UI
