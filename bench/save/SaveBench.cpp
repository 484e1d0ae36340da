// Cost of the player's save: encoding, decoding, and the whole save path without the disk flush.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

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

// The crash-safe save (temporary file, flush, rename, folder flush) against the least a durable write needs: the
// same bytes written in place and flushed. The atomic one should stay within 1.5x.
void BM_AtomicDurableSave(benchmark::State& state) {
  const auto bytes = Ombrel::SaveFileCodec::Encode(FullState());
  std::string path = (std::filesystem::current_path() / "hm-bench-atomic.ombrel").string();
  for (auto _ : state) Platform::FileSystem::WriteAtomically(path, bytes, true);
  std::filesystem::remove(path);
}
BENCHMARK(BM_AtomicDurableSave)->UseRealTime();

void BM_BareWriteAndFlush(benchmark::State& state) {
  const auto bytes = Ombrel::SaveFileCodec::Encode(FullState());
  std::string path = (std::filesystem::current_path() / "hm-bench-bare.ombrel").string();
  for (auto _ : state) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    benchmark::DoNotOptimize(::write(fd, bytes.data(), bytes.size()));
    ::fsync(fd);
    ::close(fd);
  }
  std::filesystem::remove(path);
}
BENCHMARK(BM_BareWriteAndFlush)->UseRealTime();

}  // namespace
