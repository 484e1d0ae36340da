#pragma once
// Small helpers for byte-level tests: hex literals, file loading, and a pseudo-random mutator.
#include <cstdint>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace SerialTest {

using Bytes = std::vector<std::uint8_t>;

// "de 00 12" -> {0xde, 0x00, 0x12}; spaces are ignored.
inline Bytes Hex(std::string_view text) {
  Bytes out;
  int pending = -1;
  for (char c : text) {
    if (c == ' ') continue;
    const int digit = c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
    if (pending < 0) {
      pending = digit;
      continue;
    }
    out.push_back(static_cast<std::uint8_t>(pending * 16 + digit));
    pending = -1;
  }
  return out;
}

inline Bytes LoadFixture(const std::string& relative) {
  std::ifstream file(std::string(SERIAL_FIXTURE_DIR) + "/" + relative, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(file), {});
}

// Copies of `good` with a few bytes overwritten at random, repeatable from the seed.
inline std::vector<Bytes> Mutations(const Bytes& good, int count, unsigned seed) {
  std::mt19937 random(seed);
  std::vector<Bytes> out;
  for (int i = 0; i < count; ++i) {
    Bytes copy = good;
    const int changes = 1 + static_cast<int>(random() % 4);
    for (int c = 0; c < changes; ++c) copy[random() % copy.size()] = static_cast<std::uint8_t>(random());
    out.push_back(std::move(copy));
  }
  return out;
}

}  // namespace SerialTest
