#include "ui/BillboardTurns.h"

#include <cstring>

namespace Ombrel::UI {

namespace {

static_assert(sizeof(BillboardTurns::Inputs) == 11 * sizeof(float), "inputs compare as plain bytes");

bool SameBits(const BillboardTurns::Inputs& a, const BillboardTurns::Inputs& b) {
  return std::memcmp(&a, &b, sizeof(BillboardTurns::Inputs)) == 0;
}

bool SameBits(Platform::Quaternion a, Platform::Quaternion b) { return std::memcmp(&a, &b, sizeof(a)) == 0; }

}  // namespace

const Platform::Quaternion* BillboardTurns::Find(const Inputs& inputs) {
  for (int i = 0; i < count_; ++i)
    if (SameBits(turns_[i].inputs, inputs)) return &turns_[i].localRotation;
  return nullptr;
}

void BillboardTurns::Remember(const Inputs& inputs, Platform::Quaternion localRotation) {
  if (!SameBits(localRotation.normalized(), localRotation)) return;
  turns_[next_] = {inputs, localRotation};
  next_ = (next_ + 1) % kKept;
  if (count_ < kKept) ++count_;
}

}  // namespace Ombrel::UI
