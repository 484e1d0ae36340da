/*
 * Subscribes the label to its observable and turns each reported value into a tween of the text.
 * Start pulls the value already held, since subscribing alone reports nothing, and both paths meet
 * in VariableOnValueChanged.
 */
#include "state/RuntimeLongVariable.h"

#include <any>

#include "platform/tween/Tween.h"
#include "state/GameUtils.h"

namespace Ombrel::UI {

using Platform::Handle;

void RuntimeLongVariable::OnEnable() {
  // Enabling again would otherwise add a second handler.
  Unsubscribe();
  if (!variableSO) return;
  Handle<RuntimeLongVariable> self(this);
  token = variableSO->valueChanged.Add([self](int64_t value) {
    if (self) self->VariableOnValueChanged(value);
  });
  subscribedTo = variableSO;
}

void RuntimeLongVariable::Start() {
  if (!variableSO) return;
  std::any state = variableSO->CaptureState();
  if (const int64_t* v = std::any_cast<int64_t>(&state)) VariableOnValueChanged(*v);
}

void RuntimeLongVariable::OnDestroy() { Unsubscribe(); }

void RuntimeLongVariable::Unsubscribe() {
  // The token goes back to the asset that issued it, since variableSO is public and may have been
  // swapped.
  if (auto so = subscribedTo.lock(); so && token != 0) so->valueChanged.Remove(token);
  token = 0;
  subscribedTo.reset();
}

void RuntimeLongVariable::VariableOnValueChanged(int64_t value) {
  if (IsDestroying()) return;
  SetValue(value, 1.0f);
  if (!rect) rect = GetComponent<Platform::RectTransform>();
  Utils::GameUtils::ForceBuildLayout(rect.get());
}

void RuntimeLongVariable::SetValue(int64_t toValue, float duration) {
  if (!variableTxt) return;
  Handle<RuntimeLongVariable> self(this);
  // Counting begins from the number now shown, even partway through an earlier count.
  int64_t start = currentValue;
  Platform::Tween::To<int64_t>(
      [start] { return start; },
      [self](int64_t v) {
        if (!self) return;
        self->currentValue = v;
        if (self->variableTxt) self->variableTxt->SetText(Utils::GameUtils::ConvertCurrencyToString(v));
      },
      toValue, duration)
      ->SetUpdate(true)
      ->SetLink(gameObject());
}

}  // namespace Ombrel::UI
