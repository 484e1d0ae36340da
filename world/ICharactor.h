#pragma once
// A character that can be pushed and handed an item: a rival's trigger implements it. The rigid body may be absent.
namespace Platform {
class Rigidbody;
}
namespace Ombrel::Item {
class ItemCtr;
}

namespace Ombrel::Utils {

class ICharactor {
 public:
  virtual ~ICharactor() = default;
  virtual Platform::Rigidbody* GetRig() = 0;
  virtual bool CanAddForceKnockBack() = 0;
  virtual void OnEquipItem(Item::ItemCtr* item) = 0;
};

}  // namespace Ombrel::Utils
