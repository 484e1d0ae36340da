#pragma once
// The paid-value object the overlay plugin hands to "onAdPaid": getCurrencyCode (String), getValueMicros (long) and
// getPrecisionType (int, 0 unknown .. 3 precise). getValueMicros throws a java.lang.IllegalStateException when the
// script says so.
#include <cstdint>
#include <string>

#include "platform/sdk/java/JavaInstance.h"

namespace Platform::Sdk {

class OverlayPaidValue : public JavaInstance {
 public:
  OverlayPaidValue(std::string currency, int64_t micros, int32_t precision, bool valueThrows);
  static void DefineJavaClass();

  const std::string& currency() const { return currency_; }
  int64_t micros() const;
  int32_t precision() const { return precision_; }

 private:
  std::string currency_;
  int64_t micros_;
  int32_t precision_;
  bool throws_;
};

}  // namespace Platform::Sdk
