/*
 * Puts a failed load into words, asking the Java error object for its text only when no usable
 * message was stored.
 */
#include "ads/native_overlay/LoadAdError.h"

namespace Zelto::Monetize::Ads {

std::optional<std::string> LoadAdError::Message() const {
  if (message && !message->empty()) return message;
  if (error.isNull()) return std::nullopt;
  try {
    return error.Call<std::string>("toString");
  } catch (...) {
    return std::string(kFallbackMessage);
  }
}

std::string LoadAdError::ToString() const { return Message().value_or(kFullName); }

}  // namespace Zelto::Monetize::Ads
