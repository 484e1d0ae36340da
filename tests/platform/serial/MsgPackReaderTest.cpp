/*
 * Feeds MessagePack bytes to the reader and checks both the values that come out and the errors.
 * Most inputs are hex literals that pass through Hex and Decode into a MsgValue, whose typed
 * accessors then convert or refuse. SerialError can therefore arise at two points: while decoding
 * a malformed buffer, or later when a well-formed value is read as the wrong type or range.
 * SampleRecord is built with the writer and serves the round-trip, truncation and mutation tests,
 * so a change to its shape affects all three.
 */
#include <gtest/gtest.h>

#include <limits>

#include "tests/support/AllocationProbe.h"
#include "Bytes.h"
#include "platform/serial/MsgPackReader.h"
#include "platform/serial/MsgPackWriter.h"
#include "platform/serial/SerialError.h"

namespace {

using Platform::Serial::MsgPackReader;
using Platform::Serial::MsgPackWriter;
using Platform::Serial::MsgValue;
using Platform::Serial::SerialError;
using SerialTest::Bytes;
using SerialTest::Hex;

// The byte vector is a temporary that is gone once this returns, while tests read strings and
// numbers from the result afterwards. The helper relies on the decoded value not pointing into its
// input.
MsgValue Decode(std::string_view hex) { return MsgPackReader::Decode(Hex(hex)); }

// A record shaped like a save: scalars, a nested record, arrays with nil, maps with integer and string keys.
Bytes SampleRecord() {
  MsgPackWriter w;
  // Headers count key/value pairs, not items, and nothing here closes a map. Adding a field means
  // raising the matching header too, or the bytes no longer form one complete value.
  w.WriteMapHeader(5);
  w.WriteString("filename");
  w.WriteString("hoardmania");
  w.WriteString("music_volume");
  w.WriteFloat(0.5f);
  w.WriteString("user_coin");
  // Larger than 32 bits can hold, so the record also exercises a 64-bit integer.
  w.WriteInt(123456789012LL);
  w.WriteString("userInfo");
  w.WriteMapHeader(2);
  w.WriteString("user_name");
  w.WriteNil();
  w.WriteString("dictFashion");
  w.WriteMapHeader(1);
  w.WriteInt(10);
  w.WriteMapHeader(2);
  w.WriteString("id");
  w.WriteString("fashion_boots_red");
  w.WriteString("fashion_type");
  w.WriteInt(10);
  w.WriteString("lstItemUnlock");
  w.WriteArrayHeader(3);
  w.WriteString("weapon_bat");
  w.WriteNil();
  // Forty characters exceed the 31 that fit a one-byte string header, so this one takes the str 8
  // form.
  w.WriteString(std::string(40, 'p'));
  return w.TakeBytes();
}

TEST(MsgPackReader, EveryIntegerWidthGivesItsValue) {
  // Signed forms are two's complement, big-endian: "fb" is 251 - 256 = -5, and "d1 ff 7f" is 65407
  // - 65536 = -129. "d0 05" shows that a signed form may also carry a positive value.
  const struct {
    const char* hex;
    std::int64_t value;
  } cases[] = {
      {"7f", 127},
      {"cc ff", 255},
      {"cd 07 d0", 2000},
      {"ce 00 01 00 00", 65536},
      {"cf 00 00 00 00 00 00 00 05", 5},
      {"fb", -5},
      {"d0 05", 5},
      {"d0 80", -128},
      {"d1 ff 7f", -129},
      {"d2 80 00 00 00", std::numeric_limits<std::int32_t>::min()},
      {"d3 80 00 00 00 00 00 00 00", std::numeric_limits<std::int64_t>::min()},
  };
  for (const auto& c : cases) EXPECT_EQ(Decode(c.hex).AsInt64(), c.value) << c.hex;
  // Checked apart from the table because this value does not fit the table's int64 column.
  EXPECT_EQ(Decode("cf ff ff ff ff ff ff ff ff").AsUInt64(), std::numeric_limits<std::uint64_t>::max());
  // The width on the wire does not matter to the accessor, only whether the value fits: an int 64
  // holding 7 reads as int32.
  EXPECT_EQ(Decode("d3 00 00 00 00 00 00 00 07").AsInt32(), 7);
}

TEST(MsgPackReader, IntegersMustFitTheField) {
  using Read = void (*)(const MsgValue&);
  // Lambdas without captures convert to plain function pointers, which lets the table pair each
  // input with its accessor.
  const Read asInt32 = [](const MsgValue& v) { v.AsInt32(); };
  const Read asInt64 = [](const MsgValue& v) { v.AsInt64(); };
  const Read asUInt64 = [](const MsgValue& v) { v.AsUInt64(); };
  const Read asUInt8 = [](const MsgValue& v) { v.AsInt<std::uint8_t>(); };
  // Each limit is tried on both sides where possible. The last two rows are -1 read as unsigned
  // and 256 read as uint8, one past its maximum of 255.
  const struct {
    const char* hex;
    Read read;
    bool fits;
  } cases[] = {
      {"ce 7f ff ff ff", asInt32, true},               // 2^31 - 1 in a uint 32
      {"ce 80 00 00 00", asInt32, false},              // 2^31
      {"d3 ff ff ff ff 80 00 00 00", asInt32, true},   // -2^31 in an int 64
      {"d3 ff ff ff ff 7f ff ff ff", asInt32, false},  // -2^31 - 1
      {"cf 7f ff ff ff ff ff ff ff", asInt64, true},   // 2^63 - 1 in a uint 64
      {"cf 80 00 00 00 00 00 00 00", asInt64, false},  // 2^63
      {"ff", asUInt64, false},
      {"cd 01 00", asUInt8, false},
  };
  for (const auto& c : cases) {
    if (c.fits) {
      EXPECT_NO_THROW(c.read(Decode(c.hex))) << c.hex;
    } else {
      // These bytes are well-formed; the refusal belongs to the typed read, which checks the
      // range.
      EXPECT_THROW(c.read(Decode(c.hex)), SerialError) << c.hex;
    }
  }
}

TEST(MsgPackReader, FloatsComeFromFloat32Float64AndIntegers) {
  EXPECT_EQ(Decode("ca 3f 80 00 00").AsFloat(), 1.0f);
  // A float64 is narrowed to float here. The values in this test are exactly representable, so
  // plain equality is enough.
  EXPECT_EQ(Decode("cb 3f e0 00 00 00 00 00 00").AsFloat(), 0.5f);
  EXPECT_EQ(Decode("01").AsFloat(), 1.0f);
  EXPECT_EQ(Decode("fb").AsFloat(), -5.0f);
  EXPECT_EQ(Decode("cd 07 d0").AsDouble(), 2000.0);
}

TEST(MsgPackReader, AnyOtherTypeMismatchFails) {
  // Conversion goes one way: integers read as floats, but a float does not read as an integer, nor
  // does an integer read as a bool. Nil is refused by the numeric accessors instead of becoming
  // zero.
  const struct {
    const char* hex;
    void (*read)(const MsgValue&);
  } cases[] = {
      {"a1 61", [](const MsgValue& v) { v.AsInt32(); }},
      {"c0", [](const MsgValue& v) { v.AsInt64(); }},
      {"c3", [](const MsgValue& v) { v.AsInt32(); }},
      {"ca 3f 80 00 00", [](const MsgValue& v) { v.AsInt32(); }},
      {"01", [](const MsgValue& v) { v.AsString(); }},
      {"c4 01 61", [](const MsgValue& v) { v.AsString(); }},  // bin is not str
      {"c4 01 61", [](const MsgValue& v) { v.AsOptionalString(); }},
      {"a1 61", [](const MsgValue& v) { v.AsFloat(); }},
      {"c0", [](const MsgValue& v) { v.AsFloat(); }},
      {"80", [](const MsgValue& v) { v.AsArray(); }},
      {"90", [](const MsgValue& v) { v.AsMap(); }},
      {"90", [](const MsgValue& v) { v.FindLast("x"); }},
      {"01", [](const MsgValue& v) { v.AsBool(); }},
  };
  // FindLast on an array throws too, unlike a missing key in a map, which gives a null pointer.
  for (const auto& c : cases) EXPECT_THROW(c.read(Decode(c.hex)), SerialError) << c.hex;
}

TEST(MsgPackReader, MismatchMessageNamesOffsetAndExpectation) {
  const auto record = Decode("81 a1 6b a1 76");
  try {
    // The map header is byte 0 and the key "k" takes bytes 1 and 2, so its value starts at offset
    // 3. A value must remember its offset after decoding for this message to be possible.
    record.FindLast("k")->AsInt32();
    FAIL();
  } catch (const SerialError& e) {
    EXPECT_STREQ(e.what(), "MessagePack: at offset 3: expected int32, found str");
  }
}

TEST(MsgPackReader, UnknownKeysAreSkippedWholeAndTheLastDuplicateWins) {
  // {"a": 1, "extra": {"deep": [1, {"x": nil}], 5: "v"}, "a": 2, 7: 3, "b": "s"}
  const auto record = Decode(
      "85 a1 61 01 a5 65 78 74 72 61 82 a4 64 65 65 70 92 01 81 a1 78 c0 05 a1 76"
      " a1 61 02 07 03 a1 62 a1 73");
  EXPECT_EQ(record.FindLast("a")->AsInt32(), 2);
  EXPECT_EQ(record.FindLast("b")->AsString(), "s");
  EXPECT_EQ(record.FindLast("missing"), nullptr);
  EXPECT_EQ(record.FindLast("x"), nullptr);  // a key inside a skipped value is not a key of the record
  // Both "a" entries stay in the list: a, extra, a, 7, b. The last-wins rule belongs to FindLast,
  // not to decoding.
  EXPECT_EQ(record.AsMap().size(), 5u);
  EXPECT_EQ(record.AsMap()[3].first.AsInt32(), 7);  // integer keys (enum maps) stay readable in order
}

TEST(MsgPackReader, SampleRecordRoundTrips) {
  const auto record = MsgPackReader::Decode(SampleRecord());
  EXPECT_EQ(record.FindLast("filename")->AsOptionalString(), "hoardmania");
  EXPECT_EQ(record.FindLast("music_volume")->AsFloat(), 0.5f);
  EXPECT_EQ(record.FindLast("user_coin")->AsInt64(), 123456789012LL);
  // Refers to a value inside record, as do fashion and items below, so record has to stay alive
  // while they are used.
  const auto& profile = *record.FindLast("userInfo");
  // A nil string reads as an absent optional, distinct from an empty string.
  EXPECT_EQ(profile.FindLast("user_name")->AsOptionalString(), std::nullopt);
  const auto& fashion = profile.FindLast("dictFashion")->AsMap();
  ASSERT_EQ(fashion.size(), 1u);
  EXPECT_EQ(fashion[0].first.AsInt32(), 10);
  EXPECT_EQ(fashion[0].second.FindLast("id")->AsString(), "fashion_boots_red");
  const auto& items = record.FindLast("lstItemUnlock")->AsArray();
  ASSERT_EQ(items.size(), 3u);
  // Nil keeps its slot in the array, so later elements do not shift.
  EXPECT_TRUE(items[1].IsNil());
  EXPECT_EQ(items[2].AsString(), std::string(40, 'p'));
}

TEST(MsgPackReader, MalformedBuffersFail) {
  const char* cases[] = {
      "",             // no value at all
      "c1",           // never-used byte
      "01 02",        // a second value after the first
      "80 c0",        // trailing nil after an empty map
      "a3 61 62",     // str shorter than declared
      "cd 07",        // uint 16 cut short
      "ca 3f 80",     // float cut short
      "92 01",        // array missing an element
      "81 a1 61",     // map missing a value
      "c7 02 01 aa",  // ext body cut short
  };
  // The quotes make the empty input visible in a failure message.
  for (const char* hex : cases) EXPECT_THROW(Decode(hex), SerialError) << '"' << hex << '"';
}

TEST(MsgPackReader, TrailingBytesAreRefusedWithTheirOffset) {
  try {
    // 80 is a complete empty map at offset 0, so the first stray byte is at offset 1 and two are
    // left.
    Decode("80 00 00");
    FAIL();
  } catch (const SerialError& e) {
    EXPECT_STREQ(e.what(), "MessagePack: at offset 1: 2 bytes after the end of the value");
  }
}

TEST(MsgPackReader, HugeDeclaredLengthsFailWithoutAllocating) {
  // Each header promises more than the buffer can hold. The last row hides the claim inside three
  // arrays: 65536 elements declared with one byte left. A reader that reserved space from the
  // declared count would allocate before noticing.
  const char* cases[] = {
      "db ff ff ff ff 61",     // str 32
      "c6 ff ff ff ff 61",     // bin 32
      "c9 ff ff ff ff 01 61",  // ext 32
      "dd ff ff ff ff 01",     // array 32
      "df ff ff ff ff 01 01",  // map 32
      "dc ff ff c0 c0",        // array 16
      "de 00 03 01 01 01 01",  // map 16: three entries need six bytes
      "91 91 91 dd 00 01 00 00 01",
  };
  for (const char* hex : cases) {
    // Built before the probe exists, so the test's own buffer does not count towards the largest
    // allocation.
    const Bytes input = Hex(hex);
    TestSupport::AllocationProbe probe;
    EXPECT_THROW(MsgPackReader::Decode(input), SerialError) << hex;
    // The allowance leaves room for small allocations such as the error text, while ruling out one
    // sized from the declared length.
    EXPECT_LT(probe.Largest(), 1024u) << hex;
  }
}

TEST(MsgPackReader, NestingIsLimited) {
  // 0x91 opens an array of one element, so this gives depth arrays around a single nil. The nil
  // completes the value, which leaves depth as the only possible reason for a refusal.
  const auto nested = [](std::size_t depth) {
    Bytes bytes(depth, 0x91);
    bytes.push_back(0xc0);
    return bytes;
  };
  EXPECT_NO_THROW(MsgPackReader::Decode(nested(MsgPackReader::kMaxDepth)));
  EXPECT_THROW(MsgPackReader::Decode(nested(MsgPackReader::kMaxDepth + 1)), SerialError);
  // Must end in an ordinary SerialError, not in an exhausted stack.
  EXPECT_THROW(MsgPackReader::Decode(Bytes(100000, 0x91)), SerialError);
}

TEST(MsgPackReader, EveryTruncationOfARecordFails) {
  const Bytes good = SampleRecord();
  // Stops one byte short of the full record, which is valid. The outer map is complete only with
  // its last byte, so each shorter prefix must fail, including the empty one.
  for (std::size_t length = 0; length < good.size(); ++length) {
    const Bytes cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(length));
    EXPECT_THROW(MsgPackReader::Decode(cut), SerialError) << length;
  }
}

TEST(MsgPackReader, GarbageNeverEscapesAsAnythingButSerialError) {
  const Bytes good = SampleRecord();
  // Fixed seeds here and below make a failure repeatable. Mutated records stay mostly well-formed
  // and reach deep into the reader, while the pure noise that follows varies the opening bytes.
  auto inputs = SerialTest::Mutations(good, 3000, 7);
  std::mt19937 random(11);
  for (int i = 0; i < 1000; ++i) {
    // Lengths run from 0 to 63, so empty input can occur.
    Bytes noise(random() % 64);
    for (auto& b : noise) b = static_cast<std::uint8_t>(random());
    inputs.push_back(std::move(noise));
  }
  for (const auto& input : inputs) {
    try {
      // A mutation may still be valid, so decoding without an error is accepted as well. An
      // exception of another type is not caught and fails the test.
      MsgPackReader::Decode(input);
    } catch (const SerialError&) {
    }
  }
}

}  // namespace
