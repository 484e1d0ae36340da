#pragma once
// The paid value of one impression, as the ad network and the native-overlay plugin raise it: an amount in micros of
// the currency unit and its ISO 4217 code.
#include <cstdint>
#include <string>

namespace Platform::Sdk {

struct AdValue {
  enum class PrecisionType { Unknown = 0, Estimated = 1, PublisherProvided = 2, Precise = 3 };
  PrecisionType Precision = PrecisionType::Unknown;
  int64_t Value = 0;
  std::string CurrencyCode;
};

}  // namespace Platform::Sdk
