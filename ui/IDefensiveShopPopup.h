#pragma once
// What the registry asks of the defensive-item shop popup it opens: show the stock with the restock clock's values.
// The shop popup's component implements it beside UIPopup; the registry finds it on the popup's object.
namespace Ombrel::UI {

class IDefensiveShopPopup {
 public:
  virtual ~IDefensiveShopPopup() = default;
  virtual void ShowPopup(float timeRestock, int restockCount) = 0;
};

}  // namespace Ombrel::UI
