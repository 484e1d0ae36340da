// GameUtils: the helpers that make and show pictures (ad images arrive as Base64 text).
#include <exception>
#include <memory>

#include "platform/render/Base64.h"
#include "platform/render/ImageLoader.h"
#include "platform/ui/RawImage.h"
#include "state/GameUtils.h"

namespace Ombrel::Utils {

// Failure comes back two ways: LoadImage returns false and fills the reason, while a throwing
// step, such as the decoder or an allocation, lands in the catch. Both log the same prefix and
// return null, so a caller has one result to test.
Platform::TextureRef GameUtils::DecodeBase64(const std::string& base64String, int sizeX, int sizeY) {
  if (base64String.empty()) {
    Platform::Log::Warning("Base64 string is empty.");
    return nullptr;
  }
  try {
    std::vector<uint8_t> bytes = Platform::Base64::Decode(base64String);
    auto texture = std::make_shared<Platform::Texture>();
    texture->width = sizeX;
    texture->height = sizeY;
    std::string failure;
    if (!Platform::LoadImage(*texture, bytes, &failure)) {
      Platform::Log::Error("Error decoding Base64 string: " + failure);
      return nullptr;
    }
    return texture;
  } catch (const std::exception& e) {
    Platform::Log::Error(std::string("Error decoding Base64 string: ") + e.what());
    return nullptr;
  }
}

// The null test comes first, so isActiveAndEnabled is never called through a null pointer. A
// refused texture is not kept for later; the caller must set it again once the image is active.
void GameUtils::SafeSetTexture(Platform::RawImage* rawImage, Platform::TextureRef texture) {
  if (rawImage == nullptr || !rawImage->isActiveAndEnabled()) {
    Platform::Log::Warning("[GameUtils] Tried to set texture on a null or inactive RawImage.");
    return;
  }
  rawImage->SetTexture(std::move(texture));
}

}  // namespace Ombrel::Utils
