/*
 * Helpers for text, colours, costs, scene objects, file paths and dates, kept free of state of
 * their own. Most methods depend only on their arguments; the others draw random numbers, read the
 * clock, create the save folder or destroy scene objects. The text helpers build on OneDecimal and
 * TwoDigits, and the login check builds on TodayUtc.
 */
#include "state/GameUtils.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <limits>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Transform.h"
#include "state/TagName.h"

namespace Ombrel::Utils {

using Data::ColorType;
using Data::RarityType;
using Platform::Color;
using Platform::Vector3;

namespace {

constexpr const char kIdCharacters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
// Leaves out the terminating zero: 62 characters, so the exclusive Range below draws indices 0 to
// 61.
constexpr int kIdCharacterCount = sizeof(kIdCharacters) - 1;

// The quotient written as "0.#": first to 7 significant digits (what single precision holds, so the text never shows
// digits the value does not have), then rounded half away from zero to one decimal, a trailing zero dropped.
std::string OneDecimal(float quotient) {
  // For 12.34 the buffer holds "1.234000e+01": the digits are 1234000 and the exponent is 1, so
  // there are two integer digits. The tenths are 123, the next digit is 4, and the result is
  // "12.3". The quotient must be finite, because the loop below relies on finding an 'e'.
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.6e", static_cast<double>(quotient));
  std::string digits;
  const char* p = buffer;
  for (; *p != 'e'; ++p)
    if (std::isdigit(static_cast<unsigned char>(*p))) digits += *p;
  int exponent = std::atoi(p + 1);
  int integerDigits = exponent + 1;  // quotients here are at least 1
  if (integerDigits < 1) integerDigits = 1;
  while (static_cast<int>(digits.size()) < integerDigits + 2) digits += '0';
  // The padding above covers large quotients. The biggest int64_t value in trillions has seven
  // integer digits, as many as were printed, while the loop and the rounding read two more.
  int64_t tenths = 0;
  for (int i = 0; i < integerDigits + 1; ++i) tenths = tenths * 10 + (digits[static_cast<size_t>(i)] - '0');
  // Rounding on the whole number lets the carry run through: 999.999 has 9999 tenths, becomes
  // 10000 and prints as "1000".
  if (digits[static_cast<size_t>(integerDigits + 1)] >= '5') ++tenths;
  std::string text = std::to_string(tenths / 10);
  if (tenths % 10 != 0) {
    text += '.';
    text += static_cast<char>('0' + tenths % 10);
  }
  return text;
}

// The sign is written separately so that the padding applies to the digits: -5 gives "-05", where
// "%02d" would give "-5". Numbers above 99 aren't cut.
std::string TwoDigits(int v) {
  char buffer[16];
  if (v < 0)
    std::snprintf(buffer, sizeof buffer, "-%02d", -v);
  else
    std::snprintf(buffer, sizeof buffer, "%02d", v);
  return buffer;
}

}  // namespace

// The length runs from min to max - 1, so 8 and 12 give 8 to 11 characters. Uniqueness rests on
// chance; nothing is compared with earlier ids.
std::string GameUtils::GenerateUniqueID(int min, int max) {
  int length = Platform::Random::Range(min, max);
  std::string id;
  for (int i = 0; i < length; ++i) id += kIdCharacters[Platform::Random::Range(0, kIdCharacterCount)];
  return id;
}

// The unit is chosen from the exact value before rounding: 1250 gives "1.3K", 2000000 gives "2M"
// and 999999 gives "1000K". Negative values take the first branch and are written in full.
std::string GameUtils::ConvertCurrencyToString(int64_t value) {
  if (value <= 999) return std::to_string(value);
  float f = static_cast<float>(value);
  if (value <= 999999) return OneDecimal(f / 1000.0f) + "K";
  if (value <= 999999999) return OneDecimal(f / 1000000.0f) + "M";
  if (value <= 999999999999) return OneDecimal(f / 1000000000.0f) + "B";
  return OneDecimal(f / 1000000000000.0f) + "T";
}

std::string GameUtils::FormatTimeSecond(float totalSeconds, bool alwaysShowHours) {
  double floored = std::floor(static_cast<double>(totalSeconds));
  // NaN is replaced and the rest clamped before the cast, since converting a double that doesn't
  // fit into int is undefined. 3725.9 seconds becomes 3725 and prints as "01:02:05"; 65 prints as
  // "01:05", or "00:01:05" with alwaysShowHours.
  if (std::isnan(floored)) floored = 0;
  floored = std::clamp(floored, static_cast<double>(std::numeric_limits<int>::min()),
                       static_cast<double>(std::numeric_limits<int>::max()));
  int s = static_cast<int>(floored);
  if (s >= 3600 || alwaysShowHours)
    return TwoDigits(s / 3600) + ":" + TwoDigits((s % 3600) / 60) + ":" + TwoDigits(s % 60);
  return TwoDigits((s % 3600) / 60) + ":" + TwoDigits(s % 60);
}

// Text made only of white space counts as empty too. For an empty string all_of is true without a
// test.
bool GameUtils::IsNullOrEmpty(const std::string& txt) {
  return std::all_of(txt.begin(), txt.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

Color GameUtils::GetColorByColorType(ColorType colorType) {
  switch (colorType) {
    case ColorType::Golden: return {1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
    case ColorType::Diamond: return {0.0f, 1.0f, 1.0f, 1.0f};
    case ColorType::Rainbow: return {1.0f, 0.5f, 0.0f, 1.0f};
    default: return Color::white();
  }
}

// Common, like a value without a case, gets white.
Color GameUtils::GetColorRarity(RarityType rarity) {
  switch (rarity) {
    case RarityType::Rare: return {0.2f, 0.6f, 1.0f, 1.0f};
    case RarityType::Epic: return {0.9f, 0.9f, 0.0f, 1.0f};
    case RarityType::Legendary: return {1.0f, 0.6f, 0.2f, 1.0f};
    case RarityType::Mythic: return {0.6f, 0.2f, 1.0f, 1.0f};
    case RarityType::Secret: return {0.5f, 0.5f, 0.5f, 1.0f};
    default: return Color::white();
  }
}

int64_t GameUtils::CostMergeBotByColor(const Data::BotDataSO* bot) {
  if (bot == nullptr || bot->colorType == ColorType::Normal) return 0;
  // 2 x cost wraps on overflow rather than being undefined; no shipped bot costs near 2^62.
  int64_t doubled = static_cast<int64_t>(static_cast<uint64_t>(bot->cost) * 2u);
  // With a cost of 1000 the doubled value is 2000: Golden pays 400 and Diamond 800. Rainbow shares
  // the 0.2 of Golden.
  float factor = bot->colorType == ColorType::Diamond ? 0.4f : 0.2f;
  return Platform::Mathf::TruncateToInt64(static_cast<float>(doubled) * factor);
}

bool GameUtils::IsTagNameShop(const std::string& tag) { return tag == TagName::Tag_ShopDefensive; }
bool GameUtils::IsTagNameHouse(const std::string& tag) { return tag == TagName::Tag_House; }
bool GameUtils::IsTagGateHouse(const std::string& tag) { return tag == TagName::Tag_Gate_House; }
bool GameUtils::IsTagNameBot(const std::string& tag) { return tag == TagName::Tag_Bot; }
bool GameUtils::IsTagNameSlot(const std::string& tag) { return tag == TagName::Tag_Slot; }
bool GameUtils::IsTagNameItem(const std::string& tag) { return tag == TagName::Tag_Item; }

Vector3 GameUtils::GetKnockbackImpulse(Vector3 target, Vector3 source, bool isPush, float multiForce) {
  Vector3 d = target - source;
  float length = d.magnitude();
  // Nearly coincident points give a zero direction instead of a division by almost nothing. The
  // length includes height although y is dropped, so the direction is normalized again at the end:
  // an offset of (3, 4, 0) gives (0.6, 0, 0), then full length.
  Vector3 direction = length > 0.00001f ? Vector3(d.x / length, 0.0f, d.z / length) : Vector3::zero();
  if (!isPush) direction = -direction;
  // Turns the direction by up to 15 degrees either way around the vertical axis, so repeated hits
  // vary.
  float angle = Platform::Random::Range(-15.0f, 15.0f);
  direction = Platform::Quaternion::Euler(0.0f, angle, 0.0f) * direction;
  return direction.normalized() * multiForce;
}

Platform::Transform* GameUtils::ClearAllChild(Platform::Transform* transform) {
  if (transform == nullptr) return transform;
  for (Platform::Transform* child : transform->children()) Platform::Object::Destroy(child->gameObject());
  return transform;
}

// Reorders indices and leaves the keys alone, so each index must be within keys. Keys {3, 1, 1}
// turn the order {0, 1, 2} into {1, 2, 0}, with equal keys keeping their order. NaN keys would
// break the ordering that the sort requires.
void GameUtils::StableSortByKeys(std::vector<size_t>& order, const std::vector<float>& keys) {
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return keys[a] < keys[b]; });
}

std::string GameUtils::GetFullByFilename(const std::string& fileName) {
  std::string folder = Platform::Application::persistentDataPath() + "/Cubelane";
  std::error_code ec;
  // An existing folder isn't an error. A real failure is reported through ec and logged, and the
  // path is returned all the same, so callers must still expect opening the file to fail.
  std::filesystem::create_directories(folder, ec);
  if (ec) Platform::Log::Warning("[GameUtils] Could not create " + folder + ": " + ec.message());
  return folder + "/" + fileName + ".bytes";
}

// {"A", "B"} becomes "A - B"; an empty list gives an empty string.
std::string GameUtils::LogString(const std::vector<std::string>& items) {
  std::string text;
  for (size_t i = 0; i < items.size(); ++i) text += (i == 0 ? "" : " - ") + items[i];
  return text;
}

// The day changes at midnight UTC, not at the player's local midnight.
std::string GameUtils::TodayUtc() {
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char buffer[16];
  std::strftime(buffer, sizeof buffer, "%Y-%m-%d", &utc);
  return buffer;
}

bool GameUtils::IsFirstLoginToday(const std::string& lastLoginDate) {
  return IsFirstLoginToday(lastLoginDate, TodayUtc());
}

bool GameUtils::IsFirstLoginToday(const std::string& lastLoginDate, const std::string& todayUtc) {
  // The dates are compared as text, so the stored one must have the form TodayUtc writes. A stored
  // date later than today also counts as a first login.
  return lastLoginDate.empty() || lastLoginDate != todayUtc;
}

float GameUtils::PercentNPCByQuantity(Helper::QualityDevice quality) {
  if (quality == Helper::QualityDevice::Balance) return 0.6f;
  if (quality == Helper::QualityDevice::High) return 1.0f;
  // Low shares this share with any tier not named above.
  return 0.2f;
}

// At t = 0 the result is p0 and at t = 1 it is p2. At 0.5 the weights are 0.25, 0.5 and 0.25, so
// p1 pulls the curve without lying on it in general. t isn't clamped; values outside 0 to 1 run
// past the ends.
Vector3 GameUtils::CalculateBezierPoint(float t, Vector3 p0, Vector3 p1, Vector3 p2) {
  float u = 1.0f - t;
  return p0 * (u * u) + p1 * (2.0f * u * t) + p2 * (t * t);
}

}  // namespace Ombrel::Utils
