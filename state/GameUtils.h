#pragma once
// Small helpers many subsystems share: random ids, currency and time texts, rarity and colour-grade colours, the
// merge cost, tag tests, the knockback direction, random unique picks. Random draws come from the engine's one
// generator (Platform::Random), so seeded runs repeat. Where plain arithmetic would be undefined (a float too large
// for an integer), the result is clamped instead.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Vector3.h"
#include "platform/render/Texture.h"
#include "state/BotDataSO.h"
#include "state/ColorType.h"
#include "state/QualityDevice.h"
#include "state/RarityType.h"

namespace Platform {
class Transform;
class RectTransform;
class Rigidbody;
class RawImage;
class Text;
}

namespace Ombrel::Utils {

class GameUtils {
 public:
  // Length uniform in [min, max - 1]; characters uniform over the 62 letters and digits. No uniqueness check.
  static std::string GenerateUniqueID(int min, int max);
  // Up to 999 (negatives too) as a plain number; then K, M, B, T with at most one decimal ("1.5K", "1000K").
  static std::string ConvertCurrencyToString(int64_t value);
  // "mm:ss", or "hh:mm:ss" from an hour on or when asked; every field at least two digits.
  static std::string FormatTimeSecond(float totalSeconds, bool alwaysShowHours);
  static bool IsNullOrEmpty(const std::string& txt);  // empty or only white space

  static Platform::Color GetColorByColorType(Data::ColorType colorType);
  static Platform::Color GetColorRarity(Data::RarityType rarity);
  // 0 for no bot or a Normal one; else 2 x cost in single precision, x 0.4 (Diamond) or x 0.2, truncated.
  static int64_t CostMergeBotByColor(const Data::BotDataSO* bot);

  static bool IsTagNameShop(const std::string& tag);
  static bool IsTagNameHouse(const std::string& tag);
  static bool IsTagGateHouse(const std::string& tag);
  static bool IsTagNameBot(const std::string& tag);
  static bool IsTagNameSlot(const std::string& tag);
  static bool IsTagNameItem(const std::string& tag);

  // The impulse ForceKnockback applies to a body at `target` hit from `source`: the horizontal direction (divided
  // by the full 3D distance), reversed unless pushing, turned by a random angle in [-15, 15] degrees about the
  // vertical, normalised and scaled by multiForce. Zero when the two points coincide.
  static Platform::Vector3 GetKnockbackImpulse(Platform::Vector3 target, Platform::Vector3 source, bool isPush,
                                               float multiForce);

  // Applies GetKnockbackImpulse to the body as an impulse (GameUtilsPhysics.cpp); nothing without a body.
  static void ForceKnockback(Platform::Rigidbody* rb, Platform::Vector3 target, Platform::Vector3 source, bool isPush,
                             float multiForce);
  // Pushes the target's body straight away from the origin in the ground plane with `force`; nothing without either
  // transform or without a body on the target.
  static void ForceKnockback(Platform::Transform* originForce, Platform::Transform* target, float force);

  // Destroys the object of every child; returns the same transform.
  static Platform::Transform* ClearAllChild(Platform::Transform* transform);
  static Platform::RectTransform* ClearAllChild(Platform::RectTransform* rect);

  // UI helpers (GameUtilsUi.cpp).
  // The rarity's name in its colour, gradient off; other rarities leave the text as it is.
  static void SetRarityText(Data::RarityType rarity, Platform::Text* text);
  // Rebuilds the layout under the rectangle at once.
  static void ForceBuildLayout(Platform::RectTransform* rect);
  // Sets the text when the label exists and is active and enabled; otherwise a warning.
  static void SafeSetText(Platform::Text* text, const std::string& value);
  // Sets the texture when the image exists and is active and enabled; otherwise a warning (GameUtilsImage.cpp).
  static void SafeSetTexture(Platform::RawImage* rawImage, Platform::TextureRef texture);
  // The picture a Base64 text carries, at the picture's own size (sizeX, sizeY only size it until it loads). None,
  // with a warning, for an empty text; none, with the error "Error decoding Base64 string: " and the reason, when the
  // text or the picture in it is broken (GameUtilsImage.cpp).
  static Platform::TextureRef DecodeBase64(const std::string& base64String, int sizeX, int sizeY);

  // `count` elements in random order without repeats (each gets a uniform key, stable sort by key); with too few
  // the error "Not enough elements in the list!" and an empty list.
  template <class T>
  static std::vector<T> GetRandomUniqueElements(const std::vector<T>& source, int count);

  static std::string GetFullByFilename(const std::string& fileName);
  static std::string LogString(const std::vector<std::string>& items);
  static bool IsFirstLoginToday(const std::string& lastLoginDate);
  static bool IsFirstLoginToday(const std::string& lastLoginDate, const std::string& todayUtc);
  static std::string TodayUtc();  // "yyyy-MM-dd"
  static float PercentNPCByQuantity(Helper::QualityDevice quality);
  static Platform::Vector3 CalculateBezierPoint(float t, Platform::Vector3 p0, Platform::Vector3 p1,
                                                Platform::Vector3 p2);

 private:
  static void StableSortByKeys(std::vector<size_t>& order, const std::vector<float>& keys);
};

template <class T>
std::vector<T> GameUtils::GetRandomUniqueElements(const std::vector<T>& source, int count) {
  if (static_cast<int64_t>(source.size()) < count) {
    Platform::Log::Error("Not enough elements in the list!");
    return {};
  }
  if (count <= 0) return {};
  std::vector<float> keys;
  keys.reserve(source.size());
  for (size_t i = 0; i < source.size(); ++i) keys.push_back(Platform::Random::value());
  std::vector<size_t> order(source.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  StableSortByKeys(order, keys);
  std::vector<T> picked;
  picked.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) picked.push_back(source[order[static_cast<size_t>(i)]]);
  return picked;
}

}  // namespace Ombrel::Utils
