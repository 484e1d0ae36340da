#pragma once
// An observable value asset: the coins (64-bit) or gems (32-bit) that HUD labels follow without polling. Setting
// RuntimeValue stores it and raises valueChanged with it every time, also when it did not change. Handlers may be
// added and removed freely (Platform::Event rules). The type-erased state forms carry the value in a std::any; a
// RestoreState with something that is not a whole number is ignored, since a cast failure would have thrown.
#include <any>
#include <cstdint>
#include <type_traits>

#include "platform/engine/Event.h"
#include "state/Value_type.h"

namespace Ombrel::Data {

template <class T>
class RuntimeVariableSO {
  static_assert(std::is_integral_v<T>);

 public:
  virtual ~RuntimeVariableSO() = default;

  T _initialValue = 0;
  T _runtimeValue = 0;
  Value_type value_Type = Value_type::None;
  Platform::Event<T> valueChanged;

  T RuntimeValue() const { return _runtimeValue; }
  void SetRuntimeValue(T value) {
    _runtimeValue = value;
    valueChanged.Invoke(value);
  }

  void RestoreState(const std::any& value) {
    T number = 0;
    if (!AsNumber(value, number)) return;
    SetRuntimeValue(number);
  }
  std::any CaptureState() const { return _runtimeValue; }
  std::any GetDefaultValue() const { return _initialValue; }

 private:
  template <class U>
  static bool TryAs(const std::any& value, T& out) {
    if (const U* u = std::any_cast<U>(&value)) {
      out = static_cast<T>(*u);
      return true;
    }
    return false;
  }
  static bool AsNumber(const std::any& value, T& out) {
    return TryAs<int64_t>(value, out) || TryAs<int32_t>(value, out) || TryAs<uint32_t>(value, out) ||
           TryAs<uint64_t>(value, out) || TryAs<int16_t>(value, out) || TryAs<uint16_t>(value, out) ||
           TryAs<int8_t>(value, out) || TryAs<uint8_t>(value, out) || TryAs<long long>(value, out);
  }
};

}  // namespace Ombrel::Data
