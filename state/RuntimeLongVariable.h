#pragma once
// The HUD coin label: follows an observable coin value and counts up or down to each new total over one second of
// real time, so it still moves while the game is paused. A newer change does not stop an older count; both write
// the label and the later one, ending last, leaves its total. Subscribed once from its first enable until destroyed.
#include <cstdint>
#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "state/RuntimeLongVariableSO.h"

namespace Ombrel::UI {

class RuntimeLongVariable : public Platform::Behaviour {
 public:
  std::shared_ptr<Data::RuntimeLongVariableSO> variableSO;
  Platform::Handle<Platform::Text> variableTxt;
  int64_t currentValue = 0;

  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

  void VariableOnValueChanged(int64_t value);
  void SetValue(int64_t toValue, float duration);

 private:
  void Unsubscribe();
  Platform::Handle<Platform::RectTransform> rect;
  std::weak_ptr<Data::RuntimeLongVariableSO> subscribedTo;
  Platform::EventToken token = 0;
};

}  // namespace Ombrel::UI
