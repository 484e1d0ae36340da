/*
 * Reads whole NRBF streams from fixture files, checks the decoded graph value by value, then
 * damages the same files to see how reading fails. A test passes the bytes to NrbfReader::Read,
 * checks the root's class with NrbfShapes::ExpectObject and goes on to members by name. The
 * helpers flatten lists and dictionaries into vectors, so that one EXPECT_EQ covers length, order
 * and nulls together. Bad input has to surface as SerialError, either from Read itself or from a
 * later typed access.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Bytes.h"
#include "platform/serial/SerialError.h"
#include "platform/serial/nrbf/NrbfReader.h"
#include "platform/serial/nrbf/NrbfShapes.h"

namespace {

using namespace Platform::Serial::Nrbf;
using Platform::Serial::SerialError;
using SerialTest::Bytes;
using SerialTest::LoadFixture;
using OptionalStrings = std::vector<std::optional<std::string>>;

// Member names of the player record in stream order. The vector is compared as a whole, so a
// reordered, missing or extra key fails both state tests.
const std::vector<std::string> kSaveKeys = {
    "filename",         "version",         "master_volume",     "music_volume", "sfx_volume",    "haptic_enable",
    "vfx_enable",       "quality_setting", "firstTimeOpenApp",  "user_gem",     "user_coin",     "userInfo",
    "lstFashionUnlock", "lstItemUnlock",   "userDefensiveData", "dictSlotBot",  "dictItemEquip", "lstCategoryUnlock"};

// Null entries become std::nullopt instead of being dropped, so an index in the result is the
// index in the list and a null differs from an empty string.
OptionalStrings StringList(const NrbfValue& list) {
  OptionalStrings out;
  for (const auto& item : NrbfShapes::ListItems(list)) out.push_back(item.AsOptionalString());
  return out;
}

// (id, fashion type) of each fashion record in a list; a null record is ("<null>", -1).
std::vector<std::pair<std::optional<std::string>, int>> FashionList(const NrbfValue& list) {
  std::vector<std::pair<std::optional<std::string>, int>> out;
  for (const auto& item : NrbfShapes::ListItems(list)) {
    // A null record has no members to read, so it is handled before ExpectObject. The marker also
    // keeps it apart from a real record whose id is null: the null fixture yields both ("<null>",
    // -1) and (nullopt, 7).
    if (item.IsNull()) {
      out.emplace_back("<null>", -1);
      continue;
    }
    const auto& record = NrbfShapes::ExpectObject(item, "Ombrel.UserFashionData");
    out.emplace_back(record.Member("id").AsOptionalString(), NrbfShapes::EnumValue(record.Member("fashion_type")));
  }
  return out;
}

// Pairs keep the order of DictionaryEntries, so callers compare sequence as well as content. Keys
// are read as plain strings; only a value may come out as std::nullopt.
std::vector<std::pair<std::string, std::optional<std::string>>> StringMap(const NrbfValue& dictionary) {
  std::vector<std::pair<std::string, std::optional<std::string>>> out;
  for (const auto& entry : NrbfShapes::DictionaryEntries(dictionary)) {
    out.emplace_back(entry.key->AsString(), entry.value->AsOptionalString());
  }
  return out;
}

std::vector<std::string> MemberNames(const NrbfNode& object) {
  std::vector<std::string> names;
  for (const auto& name : object.MemberNames()) names.push_back(name);
  return names;
}

TEST(NrbfFixtures, FullStateReadsBackEveryField) {
  const auto graph = NrbfReader::Read(LoadFixture("nrbf/full_state.bin"));
  const NrbfNode& data = NrbfShapes::ExpectObject(graph.Root(), "Ombrel.PlayerData");
  EXPECT_EQ(MemberNames(data), kSaveKeys);

  EXPECT_EQ(data.Member("filename").AsString(), "hoardmania");
  EXPECT_EQ(data.Member("version").AsString(), "1.4.2");
  EXPECT_EQ(data.Member("master_volume").AsFloat(), 1.0f);
  EXPECT_EQ(data.Member("music_volume").AsFloat(), 0.5f);
  EXPECT_EQ(data.Member("sfx_volume").AsFloat(), 0.75f);
  EXPECT_EQ(data.Member("haptic_enable").AsInt32(), 1);
  EXPECT_EQ(data.Member("vfx_enable").AsInt32(), 0);
  EXPECT_EQ(data.Member("quality_setting").AsInt32(), 2);
  EXPECT_EQ(data.Member("firstTimeOpenApp").AsInt32(), 1);
  EXPECT_EQ(data.Member("user_gem").AsInt32(), -5);
  // Past the Int32 limit of 2147483647, so it has to be read as 64 bits. The check after it makes
  // sure AsInt32 refuses the value instead of cutting it down to -1097262572.
  EXPECT_EQ(data.Member("user_coin").AsInt64(), 123456789012LL);
  EXPECT_THROW(data.Member("user_coin").AsInt32(), SerialError);

  const NrbfNode& profile = NrbfShapes::ExpectObject(data.Member("userInfo"), "Ombrel.UserInfoData");
  EXPECT_EQ(profile.Member("user_id").AsString(), "u1234567");
  EXPECT_EQ(profile.Member("user_name").AsString(), "Hoarder");
  EXPECT_EQ(profile.Member("avatar_name").AsString(), "female");
  EXPECT_EQ(profile.Member("trophy").AsInt32(), 7);
  EXPECT_EQ(profile.Member("totalExp").AsInt64(), 5000000000LL);
  EXPECT_EQ(NrbfShapes::EnumValue(profile.Member("gender")), 1);
  EXPECT_EQ(profile.Member("id_character_model").AsString(), "model_girl");
  std::vector<std::pair<int, std::string>> equipped;
  // The dictionary key and the record both hold the fashion type and must agree. Pairs are
  // gathered in stored order, so the comparison after the loop fixes the sequence too.
  for (const auto& entry : NrbfShapes::DictionaryEntries(profile.Member("dictFashion"))) {
    const auto& piece = NrbfShapes::ExpectObject(*entry.value, "Ombrel.UserFashionData");
    EXPECT_EQ(NrbfShapes::EnumValue(piece.Member("fashion_type")), NrbfShapes::EnumValue(*entry.key));
    equipped.emplace_back(NrbfShapes::EnumValue(*entry.key), piece.Member("id").AsString());
  }
  EXPECT_EQ(equipped, (std::vector<std::pair<int, std::string>>{{0, "fashion_hat_cap"}, {10, "fashion_boots_red"}}));

  using Fashion = std::vector<std::pair<std::optional<std::string>, int>>;
  EXPECT_EQ(FashionList(data.Member("lstFashionUnlock")),
            (Fashion{{"fashion_hat_cap", 0}, {"fashion_boots_red", 10}, {"fashion_shirt_blue", 4}}));
  // The writer stores a shared record once; both places see the same node.
  EXPECT_EQ(NrbfShapes::ListItems(data.Member("lstFashionUnlock"))[0].Node(),
            NrbfShapes::DictionaryEntries(profile.Member("dictFashion"))[0].value->Node());

  EXPECT_EQ(StringList(data.Member("lstItemUnlock")),
            (OptionalStrings{"weapon_bat", "pet_dog", "vehicle_kart", "model_girl", "floor_2"}));
  std::vector<std::pair<std::string, int>> defensive;
  for (const auto& entry : NrbfShapes::DictionaryEntries(data.Member("userDefensiveData"))) {
    defensive.emplace_back(entry.key->AsString(), entry.value->AsInt32());
  }
  EXPECT_EQ(defensive, (std::vector<std::pair<std::string, int>>{{"trap_spike", 3}, {"turret_laser", -1}}));
  EXPECT_EQ(StringMap(data.Member("dictSlotBot")),
            (std::vector<std::pair<std::string, std::optional<std::string>>>{
                {"slot_0", "bot_normal_cat"}, {"slot_1", "bot_golden_cat"}, {"slot_2", "bot_normal_cat"}}));
  std::vector<std::pair<int, std::string>> items;
  for (const auto& entry : NrbfShapes::DictionaryEntries(data.Member("dictItemEquip"))) {
    items.emplace_back(NrbfShapes::EnumValue(*entry.key), entry.value->AsString());
  }
  EXPECT_EQ(items, (std::vector<std::pair<int, std::string>>{{1, "weapon_bat"}, {2, "pet_dog"}}));
  // Capacity 300, two entries: the spare nulls after _size are not items.
  EXPECT_EQ(StringList(data.Member("lstCategoryUnlock")), (OptionalStrings{"bot_normal_cat", "bot_golden_cat"}));
}

// A null must show up as null at the place where it was stored, not as an empty string or a
// skipped element. The cases are null strings, null records in a list, null containers and null
// dictionary values.
TEST(NrbfFixtures, NullStateKeepsNullsWhereTheyWere) {
  const auto graph = NrbfReader::Read(LoadFixture("nrbf/null_state.bin"));
  const NrbfNode& data = NrbfShapes::ExpectObject(graph.Root(), "Ombrel.PlayerData");
  EXPECT_EQ(MemberNames(data), kSaveKeys);
  EXPECT_EQ(data.Member("filename").AsOptionalString(), "nulls");
  EXPECT_EQ(data.Member("version").AsOptionalString(), std::nullopt);
  EXPECT_EQ(data.Member("master_volume").AsFloat(), 0.0f);
  EXPECT_EQ(data.Member("user_coin").AsInt64(), 2000);

  const NrbfNode& profile = NrbfShapes::ExpectObject(data.Member("userInfo"), "Ombrel.UserInfoData");
  for (const char* name : {"user_id", "user_name", "avatar_name", "id_character_model", "dictFashion"}) {
    EXPECT_TRUE(profile.Member(name).IsNull()) << name;
  }
  EXPECT_EQ(NrbfShapes::EnumValue(profile.Member("gender")), 9);

  using Fashion = std::vector<std::pair<std::optional<std::string>, int>>;
  EXPECT_EQ(FashionList(data.Member("lstFashionUnlock")), (Fashion{{"<null>", -1}, {std::nullopt, 7}, {"<null>", -1}}));
  for (const char* name : {"lstItemUnlock", "userDefensiveData"}) EXPECT_TRUE(data.Member(name).IsNull()) << name;
  EXPECT_EQ(StringMap(data.Member("dictSlotBot")), (std::vector<std::pair<std::string, std::optional<std::string>>>{
                                                       {"slot_0", std::nullopt}, {"slot_1", "bot_normal_cat"}}));
  EXPECT_TRUE(NrbfShapes::DictionaryEntries(data.Member("dictItemEquip")).empty());
  // The list's size counts its nulls: one string and five nulls make six items. In the full state
  // the nulls lie past _size and are left out.
  EXPECT_EQ(StringList(data.Member("lstCategoryUnlock")),
            (OptionalStrings{"bot_normal_cat", std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt}));
}

// Read does not judge the root's class, so this stream decodes and the mismatch comes out in
// ExpectObject. The message still carries a stream offset, so the graph has to remember where its
// objects were read.
TEST(NrbfFixtures, ARootOfAnotherClassIsNotAPlayerState) {
  const auto graph = NrbfReader::Read(LoadFixture("nrbf/other_root.bin"));
  EXPECT_EQ(graph.Root().AsObject().ClassName(), "Ombrel.UserInfoData");
  try {
    NrbfShapes::ExpectObject(graph.Root(), "Ombrel.PlayerData");
    FAIL();
  } catch (const SerialError& e) {
    EXPECT_STREQ(e.what(),
                 "NRBF: at offset 92: expected an object of class Ombrel.PlayerData, found "
                 "Ombrel.UserInfoData");
  }
}

// The cycle is found inside Read, before a graph is handed out, so code that walks a graph
// recursively needs no cycle check of its own.
TEST(NrbfFixtures, ACycleFromARealWriterIsRefused) {
  try {
    NrbfReader::Read(LoadFixture("nrbf/cycle.bin"));
    FAIL();
  } catch (const SerialError& e) {
    EXPECT_STREQ(e.what(), "NRBF: at offset 175: reference to object 1 closes a cycle");
  }
}

TEST(NrbfFixtures, EveryPrimitiveAndArrayKindDecodes) {
  const auto graph = NrbfReader::Read(LoadFixture("nrbf/all_kinds.bin"));
  const NrbfNode& all = NrbfShapes::ExpectObject(graph.Root(), "Fixture.AllKinds");
  EXPECT_TRUE(all.Member("flag").AsBool());
  // Integers narrower than 32 bits are read through AsInt32 and must keep their sign: 200 must not
  // turn into -56, nor -100 into 156.
  EXPECT_EQ(all.Member("u8").AsInt32(), 200);
  EXPECT_EQ(all.Member("s8").AsInt32(), -100);
  EXPECT_EQ(all.Member("letter").AsChar(), U'\u00e9');
  EXPECT_EQ(all.Member("money").AsDecimal(), "12.50");
  EXPECT_EQ(all.Member("precise").AsDouble(), -2.5);
  EXPECT_EQ(all.Member("s16").AsInt32(), -30000);
  EXPECT_EQ(all.Member("s32").AsInt32(), -2000000000);
  EXPECT_EQ(all.Member("s64").AsInt64(), -9000000000000000000LL);
  EXPECT_EQ(all.Member("single").AsFloat(), 0.25f);
  // A tick is 100 ns, so this is 90 seconds.
  EXPECT_EQ(all.Member("span").AsTimeSpanTicks(), 900000000LL);
  // AsDateTimeBits returns the raw 64 bits, with ticks in the low 62 and the kind in the top two.
  // The expected value therefore sets bit 62 on top of the tick count.
  EXPECT_EQ(all.Member("moment").AsDateTimeBits(), 637135310450000000ULL | (1ULL << 62));  // UTC kind
  EXPECT_EQ(all.Member("u16").AsInt32(), 65000);
  EXPECT_EQ(all.Member("u32").AsInt64(), 4000000000LL);
  // Above the Int64 limit of 9223372036854775807: AsUInt64 returns it whole and AsInt64 throws,
  // where a plain cast would give a negative number.
  EXPECT_EQ(all.Member("u64").AsUInt64(), 18000000000000000000ULL);
  EXPECT_THROW(all.Member("u64").AsInt64(), SerialError);
  EXPECT_EQ(all.Member("boxed").AsInt32(), 42);
  EXPECT_TRUE(all.Member("missing").IsNull());

  const auto ints = [](const NrbfValue& array) {
    std::vector<int> out;
    for (const auto& v : array.AsArray()) out.push_back(v.AsInt32());
    return out;
  };
  EXPECT_EQ(ints(all.Member("bytes")), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(ints(all.Member("grid")), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  const auto& jagged = all.Member("jagged").AsArray();
  ASSERT_EQ(jagged.size(), 2u);
  EXPECT_EQ(ints(jagged[1]), (std::vector<int>{8, 9}));
  const auto& words = all.Member("words").AsArray();
  ASSERT_EQ(words.size(), 3u);
  EXPECT_EQ(words[0].AsString(), "alpha");
  EXPECT_TRUE(words[1].IsNull());
  // The same node, not an equal copy: a reference in the stream resolves to the object it names.
  EXPECT_EQ(words[2].Node(), words[0].Node());
  const auto& mixed = all.Member("mixed").AsArray();
  ASSERT_EQ(mixed.size(), 5u);
  EXPECT_EQ(mixed[0].AsString(), "text");
  EXPECT_EQ(mixed[1].AsInt32(), 7);
  EXPECT_TRUE(mixed[2].IsNull() && mixed[3].IsNull());
  EXPECT_EQ(mixed[4].AsDouble(), 1.5);
}

// Needs fixtures whose last byte is still part of what Read consumes. Read ignores bytes after the
// end record, so a fixture with such a tail would still decode when cut there.
TEST(NrbfFixtures, EveryTruncationFails) {
  for (const char* name : {"nrbf/full_state.bin", "nrbf/null_state.bin"}) {
    const Bytes good = LoadFixture(name);
    // An empty file would skip the loop and let the test pass without a single check.
    ASSERT_FALSE(good.empty()) << name;
    for (std::size_t length = 0; length < good.size(); ++length) {
      // The prefix gets a vector of its own, so a read past the cut runs off the vector's elements
      // instead of quietly finding the remaining good bytes.
      const Bytes cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(length));
      EXPECT_THROW(NrbfReader::Read(cut), SerialError) << name << " cut at " << length;
    }
  }
}

// A damaged file either still decodes (the damage hit a value) or fails with SerialError; nothing else escapes and
// the sanitizers see no bad access.
TEST(NrbfFixtures, GarbageNeverEscapesAsAnythingButSerialError) {
  for (const char* name : {"nrbf/full_state.bin", "nrbf/null_state.bin", "nrbf/all_kinds.bin"}) {
    for (const auto& input : SerialTest::Mutations(LoadFixture(name), 1500, 3)) {
      // Both outcomes are accepted, so nothing is asserted here. An exception of another type
      // leaves the try block and googletest fails the test.
      try {
        const auto graph = NrbfReader::Read(input);
        (void)graph.Root();
      } catch (const SerialError&) {
      }
    }
  }
}

}  // namespace
