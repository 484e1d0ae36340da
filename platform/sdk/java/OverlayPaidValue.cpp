/*
 * Carries one ad payment from the plugin to the bridge as a Java object with three getters. The
 * values are fixed at construction, and the lambdas defined here forward to the C++ accessors. A
 * scripted failure hits only the amount, so currency and precision stay readable.
 */
#include "platform/sdk/java/OverlayPaidValue.h"

#include "platform/sdk/java/JavaException.h"
#include "platform/sdk/java/JavaRuntime.h"
#include "platform/sdk/java/OverlayPluginNames.h"

namespace Platform::Sdk {

OverlayPaidValue::OverlayPaidValue(std::string currency, int64_t micros, int32_t precision, bool valueThrows)
    : JavaInstance(OverlayPluginNames::kPaidValue),
      currency_(std::move(currency)),
      micros_(micros),
      precision_(precision),
      throws_(valueThrows) {}

int64_t OverlayPaidValue::micros() const {
  if (throws_) throw JavaException("java.lang.IllegalStateException", "value unavailable");
  return micros_;
}

void OverlayPaidValue::DefineJavaClass() {
  auto self = [](JavaInstance& i) -> OverlayPaidValue& { return static_cast<OverlayPaidValue&>(i); };
  JavaClass c;
  c.name = OverlayPluginNames::kPaidValue;
  c.methods.push_back({"getCurrencyCode", {}, "java.lang.String", [self](JavaInstance& i, const auto&) {
                         return JavaValue::String(self(i).currency());
                       }});
  // The declared type is long, so the result must be wrapped with Long: 1500 micros crosses as
  // 1500L, while an Int would be a different Java type.
  c.methods.push_back({"getValueMicros", {}, "long", [self](JavaInstance& i, const auto&) {
                         return JavaValue::Long(self(i).micros());
                       }});
  c.methods.push_back({"getPrecisionType", {}, "int", [self](JavaInstance& i, const auto&) {
                         return JavaValue::Int(self(i).precision());
                       }});
  JavaRuntime::Define(std::move(c));
}

}  // namespace Platform::Sdk
