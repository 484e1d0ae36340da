/*
 * Checks the writer byte for byte against hex literals, first one call at a time and then for a
 * whole record. Each case runs on a fresh writer and compares its buffer with the output of Hex.
 * The values sit at the edges where the encoding changes form, so an off-by-one in choosing a
 * width shows up as a wrong leading byte. The record test finally passes the bytes to the reader,
 * tying the two sides together.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "Bytes.h"
#include "platform/serial/MsgPackReader.h"
#include "platform/serial/MsgPackWriter.h"

namespace {

using Platform::Serial::MsgPackReader;
using Platform::Serial::MsgPackWriter;
using SerialTest::Bytes;
using SerialTest::Hex;

// One row: write makes the calls on an empty writer, hex is the entire expected buffer, and name
// identifies the row when it fails.
struct Case {
  const char* name;
  std::function<void(MsgPackWriter&)> write;
  const char* hex;
};

TEST(MsgPackWriter, ScalarsTakeTheShortestFormAndFloatsStayFloat32) {
  // Neighbouring rows straddle a limit: 127 fits in one byte and 128 needs "cc 80"; -32 is "e0"
  // and -33 is "d0 df", as 223 - 256 = -33. Non-negative numbers take the unsigned forms even
  // through WriteInt. Floats are never shortened to integers, so 0.0f still takes five bytes.
  const Case cases[] = {
      {"nil", [](MsgPackWriter& w) { w.WriteNil(); }, "c0"},
      {"true", [](MsgPackWriter& w) { w.WriteBool(true); }, "c3"},
      {"false", [](MsgPackWriter& w) { w.WriteBool(false); }, "c2"},
      {"0", [](MsgPackWriter& w) { w.WriteInt(0); }, "00"},
      {"127", [](MsgPackWriter& w) { w.WriteInt(127); }, "7f"},
      {"128", [](MsgPackWriter& w) { w.WriteInt(128); }, "cc 80"},
      {"255", [](MsgPackWriter& w) { w.WriteInt(255); }, "cc ff"},
      {"256", [](MsgPackWriter& w) { w.WriteInt(256); }, "cd 01 00"},
      {"2000 coins", [](MsgPackWriter& w) { w.WriteInt(2000); }, "cd 07 d0"},
      {"65536", [](MsgPackWriter& w) { w.WriteInt(65536); }, "ce 00 01 00 00"},
      {"2^32", [](MsgPackWriter& w) { w.WriteInt(4294967296LL); }, "cf 00 00 00 01 00 00 00 00"},
      {"uint64 max", [](MsgPackWriter& w) { w.WriteUInt(std::numeric_limits<std::uint64_t>::max()); },
       "cf ff ff ff ff ff ff ff ff"},
      {"small uint", [](MsgPackWriter& w) { w.WriteUInt(5); }, "05"},
      {"-1", [](MsgPackWriter& w) { w.WriteInt(-1); }, "ff"},
      {"-5", [](MsgPackWriter& w) { w.WriteInt(-5); }, "fb"},
      {"-32", [](MsgPackWriter& w) { w.WriteInt(-32); }, "e0"},
      {"-33", [](MsgPackWriter& w) { w.WriteInt(-33); }, "d0 df"},
      {"-128", [](MsgPackWriter& w) { w.WriteInt(-128); }, "d0 80"},
      {"-129", [](MsgPackWriter& w) { w.WriteInt(-129); }, "d1 ff 7f"},
      {"-32769", [](MsgPackWriter& w) { w.WriteInt(-32769); }, "d2 ff ff 7f ff"},
      {"int64 min", [](MsgPackWriter& w) { w.WriteInt(std::numeric_limits<std::int64_t>::min()); },
       "d3 80 00 00 00 00 00 00 00"},
      {"1.0f", [](MsgPackWriter& w) { w.WriteFloat(1.0f); }, "ca 3f 80 00 00"},
      {"0.0f", [](MsgPackWriter& w) { w.WriteFloat(0.0f); }, "ca 00 00 00 00"},
      {"-0.5f", [](MsgPackWriter& w) { w.WriteFloat(-0.5f); }, "ca bf 00 00 00"},
      {"empty str", [](MsgPackWriter& w) { w.WriteString(""); }, "a0"},
      {"fixstr", [](MsgPackWriter& w) { w.WriteString("user_coin"); }, "a9 75 73 65 72 5f 63 6f 69 6e"},
      {"absent string", [](MsgPackWriter& w) { w.WriteOptionalString(std::nullopt); }, "c0"},
      {"present string", [](MsgPackWriter& w) { w.WriteOptionalString(std::string("ab")); }, "a2 61 62"},
      {"fixmap 15", [](MsgPackWriter& w) { w.WriteMapHeader(15); }, "8f"},
      {"map 16", [](MsgPackWriter& w) { w.WriteMapHeader(16); }, "de 00 10"},
      {"player record header", [](MsgPackWriter& w) { w.WriteMapHeader(18); }, "de 00 12"},
      {"map 32", [](MsgPackWriter& w) { w.WriteMapHeader(65536); }, "df 00 01 00 00"},
      {"empty array", [](MsgPackWriter& w) { w.WriteArrayHeader(0); }, "90"},
      {"array 16", [](MsgPackWriter& w) { w.WriteArrayHeader(16); }, "dc 00 10"},
      {"array 32", [](MsgPackWriter& w) { w.WriteArrayHeader(70000); }, "dd 00 01 11 70"},
  };
  for (const auto& c : cases) {
    // A new writer for each row, because bytes accumulate in the buffer and earlier output would
    // precede this one's.
    MsgPackWriter writer;
    c.write(writer);
    EXPECT_EQ(writer.Bytes(), Hex(c.hex)) << c.name;
  }
}

TEST(MsgPackWriter, StringHeadersFollowTheLength) {
  // Lengths on both sides of each change of header. Up to 31 the length shares the leading byte
  // (a0 + 1f = bf); then it follows in one, two or four bytes, so 65536 gives "db 00 01 00 00".
  const struct {
    std::size_t length;
    const char* header;
  } cases[] = {{31, "bf"},        {32, "d9 20"},       {255, "d9 ff"},
               {256, "da 01 00"}, {65535, "da ff ff"}, {65536, "db 00 01 00 00"}};
  for (const auto& c : cases) {
    MsgPackWriter writer;
    writer.WriteString(std::string(c.length, 'x'));
    const Bytes header = Hex(c.header);
    // Has to be an ASSERT: the comparison below reads header.size() bytes from the writer's buffer
    // and would run past the end of a shorter one.
    ASSERT_EQ(writer.Bytes().size(), header.size() + c.length) << c.length;
    EXPECT_TRUE(std::equal(header.begin(), header.end(), writer.Bytes().begin())) << c.length;
    EXPECT_EQ(writer.Bytes().back(), 'x');
  }
}

TEST(MsgPackWriter, RecordBytesAreExactAndReadBack) {
  MsgPackWriter writer;
  // Four pairs follow. The writer is told the count in advance, so it must match the calls below.
  writer.WriteMapHeader(4);
  writer.WriteString("version");
  writer.WriteNil();
  writer.WriteString("master_volume");
  writer.WriteFloat(1.0f);
  writer.WriteString("user_coin");
  writer.WriteInt(2000);
  writer.WriteString("lstItemUnlock");
  writer.WriteArrayHeader(2);
  writer.WriteString("a");
  writer.WriteNil();
  // 84 is the header for four pairs, and each further line is one pair. Key headers are a0 plus
  // the length: "version" has 7 letters, giving a7, and "master_volume" has 13, giving ad.
  EXPECT_EQ(writer.Bytes(), Hex("84"
                                "a7 76 65 72 73 69 6f 6e c0"
                                "ad 6d 61 73 74 65 72 5f 76 6f 6c 75 6d 65 ca 3f 80 00 00"
                                "a9 75 73 65 72 5f 63 6f 69 6e cd 07 d0"
                                "ad 6c 73 74 49 74 65 6d 55 6e 6c 6f 63 6b 92 a1 61 c0"));

  // Takes the buffer out and leaves the writer empty, so the exact comparison has to come before
  // this.
  const Bytes bytes = writer.TakeBytes();
  EXPECT_TRUE(writer.Bytes().empty());
  const auto record = MsgPackReader::Decode(bytes);
  EXPECT_TRUE(record.FindLast("version")->IsNil());
  EXPECT_EQ(record.FindLast("master_volume")->AsFloat(), 1.0f);
  EXPECT_EQ(record.FindLast("user_coin")->AsInt64(), 2000);
  const auto& items = record.FindLast("lstItemUnlock")->AsArray();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].AsOptionalString(), "a");
  // The nil written as an array element comes back as an absent string, still in second place.
  EXPECT_EQ(items[1].AsOptionalString(), std::nullopt);
}

}  // namespace
