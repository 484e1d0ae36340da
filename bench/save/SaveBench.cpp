// Cost of the player's save: encoding, decoding, and the whole save path without the disk flush.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/engine/FileSystem.h"
#include "state/PlayerData.h"
#include "state/SaveFileCodec.h"

namespace {

Ombrel::PlayerData FullState() {
  Ombrel::PlayerData d("hoardmania");
  d.filename = "hoardmania";
  d.version = "1.0.0";
  for (int i = 0; i < 20; ++i) (*d.dictSlotBot)["slot_" + std::to_string(i)] = "diamond_cat";
  for (int i = 0; i < 50; ++i) d.lstItemUnlock->push_back("item_number_" + std::to_string(i));
  for (int i = 0; i < 30; ++i)
    d.lstFashionUnlock->push_back(
        std::make_shared<Ombrel::UserFashionData>("fashion_" + std::to_string(i), Ombrel::Fashion_type::Shirt));
  return d;
}

void BM_Encode(benchmark::State& state) {
  Ombrel::PlayerData d = FullState();
  for (auto _ : state) benchmark::DoNotOptimize(Ombrel::SaveFileCodec::Encode(d));
}
BENCHMARK(BM_Encode);

void BM_Decode(benchmark::State& state) {
  auto bytes = Ombrel::SaveFileCodec::Encode(FullState());
  for (auto _ : state) benchmark::DoNotOptimize(Ombrel::SaveFileCodec::Decode(bytes));
}
BENCHMARK(BM_Decode);

void BM_EncodeAndWriteWithoutFlush(benchmark::State& state) {
  Ombrel::PlayerData d = FullState();
  std::string path = (std::filesystem::temp_directory_path() / "hm-bench-save.ombrel").string();
  for (auto _ : state) Platform::FileSystem::WriteAtomically(path, Ombrel::SaveFileCodec::Encode(d), false);
  std::filesystem::remove(path);
}
BENCHMARK(BM_EncodeAndWriteWithoutFlush);

}  // namespace
