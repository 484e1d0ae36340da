#pragma once
// Why a native overlay failed to load: the plugin's Java error object, or a message text. Message() is the message
// when one is set and not empty; else, without an error object, absent; else the error object's toString, or
// "(android error)" when that call fails in any way. ToString() is Message(), or the class's full name when absent.
#include <optional>
#include <string>

#include "platform/sdk/java/JavaObject.h"

namespace Zelto::Monetize::Ads {

class LoadAdError {
 public:
  static constexpr const char* kFullName = "Zelto.Monetize.Ads.LoadAdError";
  static constexpr const char* kFallbackMessage = "(android error)";

  explicit LoadAdError(Platform::Sdk::JavaObject error) : error(std::move(error)) {}
  explicit LoadAdError(std::string message) : message(std::move(message)) {}

  std::optional<std::string> Message() const;
  std::string ToString() const;

 private:
  Platform::Sdk::JavaObject error;
  std::optional<std::string> message;
};

}  // namespace Zelto::Monetize::Ads
