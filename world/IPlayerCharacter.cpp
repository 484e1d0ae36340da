/*
 * Ignores knock-downs, equipment and shields through one shared object; OnMergeSlot is not
 * overridden, so a merge gets the base's refusal.
 */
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
}  // namespace

IPlayerCharacter& IPlayerCharacter::Fallback() {
  static Silent silent;
  return silent;
}

}  // namespace Ombrel
