/*
 * Pins the save format from both sides. Encode is compared with a stored file and with what a
 * Python reader sees, and Decode is fed maps built by hand with MsgPackWriter. A save is one
 * MessagePack map keyed by field name: absent keys keep the value of a bare state, unknown keys
 * are skipped, and a wrong type or a number too large for its field throws SerialError. The round
 * trip joins the two sides.
 */
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "platform/serial/MsgPackWriter.h"
#include "platform/serial/SerialError.h"
#include "state/SaveFileCodec.h"
#include "tests/state/SaveFixture.h"

using namespace Ombrel;
using Platform::Serial::MsgPackWriter;
using Platform::Serial::SerialError;

namespace {

class SaveFileCodecTest : public SaveTest::SaveFixture {};

// The values are chosen to need the wider encodings: 9999999999 and 1 << 40 do not fit in 32 bits,
// the gems are negative, and 50 items and 20 slots are more than the 15 entries a one-byte
// MessagePack header can count.
std::shared_ptr<PlayerData> FullState() {
  auto d = std::make_shared<PlayerData>("hoardmania");
  d->filename = "hoardmania";
  d->version = "1.2.3";
  d->user_coin = 9999999999LL;
  d->user_gem = -5;
  d->master_volume = 0.5f;
  d->userInfo->user_name = "Ana";
  d->userInfo->totalExp = 1LL << 40;
  d->userInfo->UpdateEquipFashion("hat_red", Fashion_type::Hat);
  d->lstFashionUnlock->push_back(std::make_shared<UserFashionData>("hat_red", Fashion_type::Hat));
  for (int i = 0; i < 50; ++i) d->lstItemUnlock->push_back("item_" + std::to_string(i));
  for (int i = 0; i < 20; ++i) (*d->dictSlotBot)["slot_" + std::to_string(i)] = "normal_cat";
  (*d->userDefensiveData)["item_trap"] = 3;
  (*d->dictItemEquip)[Data::ItemType::Pet] = "item_quokka";
  d->lstCategoryUnlock->push_back("normal_cat");
  return d;
}

TEST_F(SaveFileCodecTest, ANewGameEncodesToThePinnedBytes) {
  PlayerData fresh("hoardmania");
  // The name and version are part of the bytes, so both are fixed here; otherwise the pinned file
  // would depend on the application's version.
  fresh.filename = "hoardmania";
  fresh.version = "1.0.0";
  std::vector<uint8_t> bytes = SaveFileCodec::Encode(fresh);
  // Stops the test before the index reads below when the output is too short.
  ASSERT_GE(bytes.size(), 3u);
  EXPECT_EQ(bytes[0], 0xde);  // map 16 with 18 entries
  EXPECT_EQ(bytes[1], 0x00);
  EXPECT_EQ(bytes[2], 0x12);
  // HM_WRITE_GOLDEN=1 rewrites the pinned file after a deliberate format change.
  if (std::getenv("HM_WRITE_GOLDEN") != nullptr)
    Platform::FileSystem::WriteAtomically(std::string(HM_FIXTURE_DIR) + "/save/new_game.ombrel", bytes, false);
  // When the variable above is set, the file was just written from these same bytes, so only a run
  // without it compares with an earlier format.
  EXPECT_EQ(bytes, Fixture("save/new_game.ombrel"));
}

TEST_F(SaveFileCodecTest, AnIndependentDecoderSeesEighteenKeysInOrderAndFloat32Volumes) {
  const char* python = "/usr/bin/python3";
  if (!Platform::FileSystem::Exists(python)) GTEST_SKIP() << "no Debian python3 for the cross-check";
  WriteBytes("full.ombrel", SaveFileCodec::Encode(*FullState()));
  std::string command = std::string(python) + " " + HM_SOURCE_DIR + "/tests/state/check_save.py " + PathOf("full.ombrel");
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string out;
  char buf[256];
  while (fgets(buf, sizeof buf, pipe) != nullptr) out += buf;
  // pclose returns a wait status, from which WEXITSTATUS takes the exit code of the script.
  int status = pclose(pipe);
  if (WEXITSTATUS(status) == 3) GTEST_SKIP() << "python3-msgpack is not installed";
  EXPECT_EQ(WEXITSTATUS(status), 0) << out;
  // The text is compared whole, so the order of the keys is part of the format: moving a field in
  // the writer fails here.
  EXPECT_EQ(out,
            "keys filename,version,master_volume,music_volume,sfx_volume,haptic_enable,vfx_enable,quality_setting,"
            "firstTimeOpenApp,user_gem,user_coin,userInfo,lstFashionUnlock,lstItemUnlock,userDefensiveData,"
            "dictSlotBot,dictItemEquip,lstCategoryUnlock\nvolumes float32\ncoin 9999999999\n");
}

TEST_F(SaveFileCodecTest, AFullStateSurvivesARoundTrip) {
  auto before = FullState();
  auto after = SaveFileCodec::Decode(SaveFileCodec::Encode(*before));
  ASSERT_TRUE(after);
  EXPECT_EQ(after->user_coin, 9999999999LL);
  EXPECT_EQ(after->user_gem, -5);
  EXPECT_FLOAT_EQ(after->master_volume, 0.5f);
  EXPECT_EQ(after->userInfo->user_name, "Ana");
  EXPECT_EQ(after->userInfo->totalExp, 1LL << 40);
  EXPECT_EQ(after->userInfo->GetIdFashionUsed(Fashion_type::Hat), "hat_red");
  EXPECT_EQ(after->lstItemUnlock, before->lstItemUnlock);
  EXPECT_EQ(after->dictSlotBot, before->dictSlotBot);
  EXPECT_EQ(after->userDefensiveData, before->userDefensiveData);
  EXPECT_EQ(after->dictItemEquip, before->dictItemEquip);
  EXPECT_EQ(after->lstCategoryUnlock, before->lstCategoryUnlock);
  // The entries are shared pointers, and comparing the lists would compare addresses, so the size
  // and the id are checked instead.
  ASSERT_EQ(after->lstFashionUnlock->size(), 1u);
  EXPECT_EQ(after->lstFashionUnlock->front()->id, "hat_red");
}

// A map written field by field, to feed the reader cases the game never writes itself.
struct MapBuilder {
  MsgPackWriter w;
  // The header is written first, so the count must equal the number of keys that follow; a nested
  // map or array has its own header and counts as one value.
  explicit MapBuilder(size_t entries) { w.WriteMapHeader(entries); }
  // Returns the builder so that the value can be written straight after its key, as MessagePack
  // expects.
  MapBuilder& Key(const char* k) {
    w.WriteString(k);
    return *this;
  }
};

TEST_F(SaveFileCodecTest, ReaderRules) {
  {  // a missing key keeps the bare value: no coins, not 2000
    MapBuilder b(1);
    b.Key("user_gem").w.WriteInt(7);
    auto d = SaveFileCodec::Decode(b.w.Bytes());
    EXPECT_EQ(d->user_coin, 0);
    EXPECT_EQ(d->user_gem, 7);
  }
  {  // an unknown key is skipped whole, whatever it holds; a later duplicate wins
    MapBuilder b(4);
    // The value is an array of two, the map {"x": 1} and nil. Skipping has to walk through the
    // nesting, or the reader would take "x" for the next key of the save.
    b.Key("from_the_future").w.WriteArrayHeader(2);
    b.w.WriteMapHeader(1);
    b.w.WriteString("x");
    b.w.WriteInt(1);
    b.w.WriteNil();
    b.Key("user_coin").w.WriteInt(1);
    // Too large for 32 bits and written as unsigned, so the case also covers an unsigned number
    // read into a signed 64-bit field.
    b.Key("user_coin").w.WriteUInt(5000000000ULL);
    b.Key("music_volume").w.WriteInt(1);  // floats may come as integers
    auto d = SaveFileCodec::Decode(b.w.Bytes());
    EXPECT_EQ(d->user_coin, 5000000000LL);
    EXPECT_FLOAT_EQ(d->music_volume, 1.0f);
  }
  {  // a 64-bit value in a 32-bit field fails the whole read
    MapBuilder b(1);
    // The low 32 bits of 1 << 40 are all zero, so a plain cut would quietly turn this into 0 gems.
    b.Key("user_gem").w.WriteInt(1LL << 40);
    EXPECT_THROW(SaveFileCodec::Decode(b.w.Bytes()), SerialError);
  }
  {  // a wrong type for a known key fails the whole read
    MapBuilder b(1);
    b.Key("lstItemUnlock").w.WriteString("not a list");
    EXPECT_THROW(SaveFileCodec::Decode(b.w.Bytes()), SerialError);
  }
  {  // nil at the top means no state
    MsgPackWriter w;
    w.WriteNil();
    // A null result is not an error: nil gives no state, while damaged input throws.
    EXPECT_EQ(SaveFileCodec::Decode(w.Bytes()), nullptr);
  }
}

}  // namespace
