// Cost of the serial layer on a save of full size: 20 slots, 50 unlocked items, 30 fashion pieces.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/serial/MsgPackReader.h"
#include "platform/serial/MsgPackWriter.h"
#include "platform/serial/nrbf/NrbfReader.h"

namespace {

using Platform::Serial::MsgPackReader;
using Platform::Serial::MsgPackWriter;

// The map header promises two entries, so exactly two key and value pairs must follow; a field
// added here needs the header raised with it. The type cycles through 0 to 5, so piece 6 gets type
// 0 again.
void WriteFashion(MsgPackWriter& w, int i) {
  w.WriteMapHeader(2);
  w.WriteString("id");
  w.WriteString("fashion_piece_" + std::to_string(i));
  w.WriteString("fashion_type");
  w.WriteInt(i % 6);
}

// MessagePack headers carry counts and have no end mark, so each one must match what is written
// after it. The 18 here is 2 strings, 3 volumes, 5 flags, the coin, userInfo and 6 collections.
// One entry too few or too many would make a reader take later values for the wrong thing.
void WriteFullState(MsgPackWriter& w) {
  w.WriteMapHeader(18);
  w.WriteString("filename");
  w.WriteString("hoardmania");
  w.WriteString("version");
  w.WriteString("1.4.2");
  for (const char* volume : {"master_volume", "music_volume", "sfx_volume"}) {
    w.WriteString(volume);
    w.WriteFloat(0.8f);
  }
  for (const char* flag : {"haptic_enable", "vfx_enable", "quality_setting", "firstTimeOpenApp", "user_gem"}) {
    w.WriteString(flag);
    w.WriteInt(1);
  }
  w.WriteString("user_coin");
  // Too large for 32 bits, so the 64-bit integer form is exercised; DecodeFullState reads this
  // same value back.
  w.WriteInt(123456789012LL);
  w.WriteString("userInfo");
  // Eight entries: three texts, trophy, totalExp, gender, id_character_model and the nested
  // dictFashion.
  w.WriteMapHeader(8);
  for (const char* text : {"user_id", "user_name", "avatar_name"}) {
    w.WriteString(text);
    w.WriteString("value_of_some_length");
  }
  w.WriteString("trophy");
  w.WriteInt(12);
  w.WriteString("totalExp");
  w.WriteInt(5000000000LL);
  w.WriteString("gender");
  w.WriteInt(1);
  w.WriteString("id_character_model");
  w.WriteString("model_girl");
  w.WriteString("dictFashion");
  w.WriteMapHeader(7);
  for (int i = 0; i < 7; ++i) {
    // This map is keyed by integers, not strings, as is dictItemEquip below.
    w.WriteInt(i);
    WriteFashion(w, i);
  }
  w.WriteString("lstFashionUnlock");
  w.WriteArrayHeader(30);
  for (int i = 0; i < 30; ++i) WriteFashion(w, i);
  w.WriteString("lstItemUnlock");
  w.WriteArrayHeader(50);
  for (int i = 0; i < 50; ++i) w.WriteString("item_unlocked_" + std::to_string(i));
  w.WriteString("userDefensiveData");
  w.WriteMapHeader(4);
  for (int i = 0; i < 4; ++i) {
    w.WriteString("defensive_" + std::to_string(i));
    w.WriteInt(i * 3);
  }
  w.WriteString("dictSlotBot");
  w.WriteMapHeader(20);
  for (int i = 0; i < 20; ++i) {
    w.WriteString("slot_" + std::to_string(i));
    w.WriteString("bot_golden_creature_" + std::to_string(i));
  }
  w.WriteString("dictItemEquip");
  w.WriteMapHeader(3);
  for (int i = 1; i <= 3; ++i) {
    w.WriteInt(i);
    w.WriteString("equipped_" + std::to_string(i));
  }
  w.WriteString("lstCategoryUnlock");
  w.WriteArrayHeader(40);
  for (int i = 0; i < 40; ++i) w.WriteString("bot_normal_creature_" + std::to_string(i));
}

void EncodeFullState(benchmark::State& state) {
  for (auto _ : state) {
    // A new writer for every pass keeps the bytes of one pass out of the next; its construction is
    // part of the measured time.
    MsgPackWriter writer;
    WriteFullState(writer);
    benchmark::DoNotOptimize(writer.Bytes().data());
  }
}
BENCHMARK(EncodeFullState);

void DecodeFullState(benchmark::State& state) {
  MsgPackWriter writer;
  WriteFullState(writer);
  // Encoding happens once, before the loop, so only decoding is timed.
  const auto bytes = writer.TakeBytes();
  state.counters["bytes"] = static_cast<double>(bytes.size());
  for (auto _ : state) {
    auto record = MsgPackReader::Decode(bytes);
    // The lookup result is dereferenced directly, so the key must be one that WriteFullState
    // writes.
    benchmark::DoNotOptimize(record.FindLast("user_coin")->AsInt64());
  }
}
BENCHMARK(DecodeFullState);

void DecodeLegacyFixture(benchmark::State& state) {
  std::ifstream file(std::string(SERIAL_FIXTURE_DIR) + "/nrbf/full_state.bin", std::ios::binary);
  // The whole file is in memory before timing starts, which keeps disk reads out of the figure. A
  // file that does not open gives an empty vector, and the bytes counter is then set to 0.
  const std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(file), {});
  state.counters["bytes"] = static_cast<double>(bytes.size());
  for (auto _ : state) {
    auto graph = Platform::Serial::Nrbf::NrbfReader::Read(bytes);
    benchmark::DoNotOptimize(graph.NodeCount());
  }
}
BENCHMARK(DecodeLegacyFixture);

}  // namespace
