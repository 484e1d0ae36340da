/*
 * Walks two player states field by field in a fixed order and stops at the first mismatch, which
 * it reports by name. First takes the top-level fields itself and hands the nested profile to
 * Profile, whose answer comes back as a path below userInfo. Both end in the same helpers for
 * floats, fashion pieces and fashion containers. Nothing is kept between calls, and an empty
 * string is the only sign of equality, so a saved field left out of these chains would go
 * unnoticed.
 */
#pragma once
// Compares the saved fields of two player states, for the harnesses that check a save reads back as it was written.
// Floats compare by their bits, so a NaN equals itself and -0 differs from 0, as they would in the file.
#include <bit>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "state/PlayerData.h"
#include "state/UserFashionData.h"
#include "state/UserInfoData.h"

namespace Fuzz {

class SavedStateDiff {
 public:
  // The name of the first saved field that differs, or "" when none does.
  static std::string First(const Ombrel::PlayerData& a, const Ombrel::PlayerData& b) {
    if (a.filename != b.filename) return "filename";
    if (a.version != b.version) return "version";
    if (!SameBits(a.master_volume, b.master_volume)) return "master_volume";
    if (!SameBits(a.music_volume, b.music_volume)) return "music_volume";
    if (!SameBits(a.sfx_volume, b.sfx_volume)) return "sfx_volume";
    if (a.haptic_enable != b.haptic_enable) return "haptic_enable";
    if (a.vfx_enable != b.vfx_enable) return "vfx_enable";
    if (a.quality_setting != b.quality_setting) return "quality_setting";
    if (a.firstTimeOpenApp != b.firstTimeOpenApp) return "firstTimeOpenApp";
    if (a.user_gem != b.user_gem) return "user_gem";
    if (a.user_coin != b.user_coin) return "user_coin";
    // Profile's answer is prefixed: a differing trophy gives "userInfo.trophy", and a profile on
    // one side only gives "userInfo.presence".
    if (std::string field = Profile(a.userInfo.get(), b.userInfo.get()); !field.empty()) return "userInfo." + field;
    // The list holds pointers, so a plain == would compare addresses and tell two separately
    // decoded copies apart.
    if (!SameFashionList(a.lstFashionUnlock, b.lstFashionUnlock)) return "lstFashionUnlock";
    if (a.lstItemUnlock != b.lstItemUnlock) return "lstItemUnlock";
    if (a.userDefensiveData != b.userDefensiveData) return "userDefensiveData";
    if (a.dictSlotBot != b.dictSlotBot) return "dictSlotBot";
    if (a.dictItemEquip != b.dictItemEquip) return "dictItemEquip";
    if (a.lstCategoryUnlock != b.lstCategoryUnlock) return "lstCategoryUnlock";
    return "";
  }

 private:
  static bool SameBits(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }

  static bool SamePiece(const Ombrel::UserFashionData* a, const Ombrel::UserFashionData* b) {
    // With at least one null, a == b holds only when both are null, so the next line dereferences
    // two real pieces.
    if (a == nullptr || b == nullptr) return a == b;
    return a->id == b->id && a->fashion_type == b->fashion_type;
  }

  static bool SameFashionList(const std::optional<Ombrel::PlayerData::FashionList>& a,
                              const std::optional<Ombrel::PlayerData::FashionList>& b) {
    // An absent list equals only another absent list; absent against present but empty is a
    // difference.
    if (!a || !b) return !a && !b;
    if (a->size() != b->size()) return false;
    // Order counts: the same pieces at other positions are a difference. The size check keeps i
    // within both lists.
    for (std::size_t i = 0; i < a->size(); ++i)
      if (!SamePiece((*a)[i].get(), (*b)[i].get())) return false;
    return true;
  }

  static bool SameFashionMap(const std::optional<Ombrel::UserInfoData::FashionMap>& a,
                             const std::optional<Ombrel::UserInfoData::FashionMap>& b) {
    if (!a || !b) return !a && !b;
    if (a->size() != b->size()) return false;
    // Both maps advance in step, so ib needs no end check once the sizes match; entries are paired
    // by iteration order, not by looking up the key.
    for (auto ia = a->begin(), ib = b->begin(); ia != a->end(); ++ia, ++ib)
      if (ia->first != ib->first || !SamePiece(ia->second.get(), ib->second.get())) return false;
    return true;
  }

  static std::string Profile(const Ombrel::UserInfoData* a, const Ombrel::UserInfoData* b) {
    if (a == nullptr || b == nullptr) return a == b ? "" : "presence";
    if (a->user_id != b->user_id) return "user_id";
    if (a->user_name != b->user_name) return "user_name";
    if (a->avatar_name != b->avatar_name) return "avatar_name";
    if (a->trophy != b->trophy) return "trophy";
    if (a->totalExp != b->totalExp) return "totalExp";
    if (a->gender != b->gender) return "gender";
    if (a->id_character_model != b->id_character_model) return "id_character_model";
    if (!SameFashionMap(a->dictFashion, b->dictFashion)) return "dictFashion";
    return "";
  }
};

}  // namespace Fuzz
