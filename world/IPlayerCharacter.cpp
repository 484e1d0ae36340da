#include "world/IPlayerCharacter.h"

namespace Ombrel {

namespace {
class Silent : public IPlayerCharacter {
 public:
  void OnGetAttacked(Platform::Vector3, bool, bool) override {}
  void CheckShowBtnMergeSlot() override {}
  void OnSetEquipItem(const Data::ItemDataSO*) override {}
  void OnSetShieldOn(float, bool) override {}
};
IPlayerCharacter*& installed() {
  static IPlayerCharacter* service = nullptr;
  return service;
}
}  // namespace

IPlayerCharacter& IPlayerCharacter::Current() {
  static Silent silent;
  return installed() != nullptr ? *installed() : silent;
}

void IPlayerCharacter::Set(IPlayerCharacter* service) { installed() = service; }

}  // namespace Ombrel
