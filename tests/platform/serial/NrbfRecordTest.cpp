/*
 * Feeds the NRBF reader hand-built streams that probe its error messages, its depth and size
 * limits, its memory use and the less common record kinds. Stream appends records byte by byte
 * through chained calls and checks nothing, so broken input is as easy to write as legal input.
 * ReadError turns the outcome of a read into text, while AllocationProbe and NrbfBudget measure
 * what the read cost. Many expected offsets and byte counts follow from the exact size of the
 * records written, so a change to a Stream method can shift them.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "tests/support/AllocationProbe.h"
#include "Bytes.h"
#include "platform/serial/SerialError.h"
#include "platform/serial/nrbf/NrbfBudget.h"
#include "platform/serial/nrbf/NrbfReader.h"
#include "platform/serial/nrbf/NrbfShapes.h"

namespace {

using namespace Platform::Serial::Nrbf;
using Platform::Serial::SerialError;
using SerialTest::Bytes;
using SerialTest::LoadFixture;

// Builds record streams by hand for the cases no real writer produces.
class Stream {
 public:
  Stream& U8(std::uint8_t v) {
    bytes.push_back(v);
    return *this;
  }
  Stream& I32(std::int32_t v) {
    // Low byte first, so -7 becomes f9 ff ff ff. The value is made unsigned before the shift, so
    // the result does not depend on how a negative number shifts right.
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
    return *this;
  }
  Stream& Text(std::string_view text) {
    // The length goes out in groups of seven bits, lowest first, with the top bit set while more
    // groups follow. A length of 2000 gives d0 0f: the low seven bits are 0x50, plus 0x80, and
    // 2000 >> 7 is 15. An empty text still writes one zero byte.
    for (std::size_t n = text.size();; n >>= 7) {
      if (n < 0x80) {
        U8(static_cast<std::uint8_t>(n));
        break;
      }
      U8(static_cast<std::uint8_t>(n | 0x80));
    }
    bytes.insert(bytes.end(), text.begin(), text.end());
    return *this;
  }
  // Seventeen bytes: the record kind and four Int32 values, the last two being version 1.0. The
  // first record after it stands at offset 17, which several expected messages rely on.
  Stream& Header(std::int32_t root = 1) { return U8(0).I32(root).I32(-1).I32(1).I32(0); }
  Stream& End() { return U8(11); }
  Stream& String(std::int32_t id, std::string_view text) { return U8(6).I32(id).Text(text); }
  Stream& Reference(std::int32_t id) { return U8(9).I32(id); }
  // A system class with one member whose value is a record (member type Object); the record follows.
  Stream& Holder(std::int32_t id, std::string_view name = "Holder") {
    // With the default name this is 19 bytes, so after the header the member's value starts at
    // offset 36. A longer name moves the offsets expected in the error cases.
    return U8(4).I32(id).Text(name).I32(1).Text("m").U8(2);
  }
  Stream& ObjectArray(std::int32_t id, std::int32_t length) { return U8(16).I32(id).I32(length); }

  Bytes bytes;
};

// "(decoded)" contains none of the expected messages, so a stream that reads without error fails
// the caller's check instead of slipping through.
std::string ReadError(const Bytes& bytes) {
  try {
    NrbfReader::Read(bytes);
  } catch (const SerialError& e) {
    return e.what();
  }
  return "(decoded)";
}

std::string ReadError(const Bytes& bytes, NrbfBudget& budget) {
  try {
    NrbfReader::Read(bytes, budget);
  } catch (const SerialError& e) {
    return e.what();
  }
  return "(decoded)";
}

// Nests arrays of length one inside each other, with a null in the innermost. The reader is still
// inside all the outer records when it reaches the last, so this tests the limit on nested
// records.
Bytes DeepArrays(int depth) {
  Stream s;
  s.Header();
  for (int i = 0; i < depth; ++i) s.ObjectArray(i + 1, 1);
  s.U8(10);
  return s.End().bytes;
}

// Builds a deep graph from records that all stand at the top level: object 1 refers to 2, 2 to 3,
// and so on to a null in the last. No record is nested in another, so only a depth check on the
// linked graph can refuse it. The length must be at least 2, because object 1 refers to object 2
// in any case.
Bytes ReferenceChain(int length) {
  Stream s;
  s.Header();
  s.U8(4).I32(1).Text("Node").I32(1).Text("next").U8(2).Reference(2);
  for (int id = 2; id <= length; ++id) {
    s.U8(1).I32(id).I32(1);  // same class by metadata id
    if (id < length) {
      s.Reference(id + 1);
    } else {
      s.U8(10);
    }
  }
  return s.End().bytes;
}

TEST(NrbfRecords, BrokenStreamsFailWithAPreciseMessage) {
  // The message is a part of the error text that must appear, and its numbers follow from the
  // bytes. Length bytes ff ff ff ff 07 make 2147483647, while 0f in last place makes 4294967295.
  // Three 8-byte elements need 24 bytes, but only 13 are left: 12 of data and the end record. The
  // 6 x 7 array asks for 42 elements from a stream of 38 bytes.
  const struct {
    const char* name;
    Bytes bytes;
    const char* message;
  } cases[] = {
      {"no header", Stream().String(1, "a").End().bytes,
       "at offset 0: expected the stream header (record 0), found record 6"},
      {"version 2.0", Stream().U8(0).I32(1).I32(-1).I32(2).I32(0).End().bytes,
       "expected stream version 1.0, found 2.0"},
      {"empty", Bytes{}, "at offset 0: truncated stream header: needs 1 bytes, 0 left"},
      {"no end record", Stream().Header().String(1, "a").bytes, "at offset 24: truncated record type"},
      {"second header", Stream().Header().Header().bytes, "at offset 17: a second stream header"},
      {"unknown record", Stream().Header().Holder(1).U8(99).End().bytes, "at offset 36: unknown record kind 99"},
      {"method call", Stream().Header().Holder(1).U8(21).End().bytes, "unknown record kind 21"},
      {"null at top level", Stream().Header().U8(10).End().bytes,
       "at offset 17: record 10 cannot stand at the top level"},
      {"end inside an object", Stream().Header().Holder(1).End().bytes, "end record inside an object or array"},
      {"dangling reference", Stream().Header().Holder(1).Reference(5).End().bytes,
       "at offset 36: reference to object 5, which the stream never defines"},
      {"root never defined", Stream().Header(7).String(1, "a").End().bytes,
       "names root object 7, which the stream never defines"},
      {"duplicate id", Stream().Header().String(1, "a").String(1, "b").End().bytes,
       "at offset 24: object id 1 used twice"},
      {"unknown metadata id", Stream().Header().U8(1).I32(2).I32(9).End().bytes,
       "class by metadata id 9, which no earlier class defines"},
      {"self reference", Stream().Header().Holder(1).Reference(1).End().bytes, "reference to object 1 closes a cycle"},
      {"null run in a member", Stream().Header().Holder(1).U8(13).U8(2).End().bytes, "a run of nulls outside an array"},
      {"null run overruns", Stream().Header().ObjectArray(1, 2).U8(13).U8(3).End().bytes,
       "a run of 3 nulls overruns the array's 2 remaining elements"},
      {"zero null run", Stream().Header().ObjectArray(1, 2).U8(13).U8(0).End().bytes,
       "a run of nulls with a count below one"},
      {"negative null run", Stream().Header().ObjectArray(1, 2).U8(14).I32(-4).End().bytes,
       "a run of nulls with a count below one"},
      {"huge string", Stream().Header().U8(6).I32(1).U8(0xff).U8(0xff).U8(0xff).U8(0xff).U8(0x07).U8('a').End().bytes,
       "string declares 2147483647 bytes, 2 left"},
      {"string length past five bytes",
       Stream().Header().U8(6).I32(1).U8(0xff).U8(0xff).U8(0xff).U8(0xff).U8(0xff).End().bytes,
       "string length runs past five bytes"},
      {"string length past Int32",
       Stream().Header().U8(6).I32(1).U8(0xff).U8(0xff).U8(0xff).U8(0xff).U8(0x0f).End().bytes,
       "string length 4294967295 exceeds 2147483647"},
      {"huge member count", Stream().Header().U8(4).I32(1).Text("C").I32(0x7fffffff).End().bytes,
       "member count 2147483647 exceeds the 1 bytes left"},
      {"negative member count", Stream().Header().U8(4).I32(1).Text("C").I32(-1).End().bytes,
       "member count is negative (-1)"},
      {"unknown member type", Stream().Header().U8(4).I32(1).Text("C").I32(1).Text("m").U8(9).End().bytes,
       "unknown member type 9"},
      {"undeclared library", Stream().Header().U8(5).I32(1).Text("C").I32(0).I32(3).End().bytes,
       "C names library 3, which was not declared"},
      {"library declared twice", Stream().Header().U8(12).I32(2).Text("L").U8(12).I32(2).Text("L").End().bytes,
       "library 2 declared twice"},
      {"typed primitive Null", Stream().Header().Holder(1).U8(8).U8(17).End().bytes, "Null is not an inline primitive"},
      {"typed primitive String", Stream().Header().Holder(1).U8(8).U8(18).End().bytes,
       "String is not an inline primitive"},
      {"unused primitive code", Stream().Header().Holder(1).U8(8).U8(4).End().bytes, "unknown primitive type 4"},
      {"bad Char", Stream().Header().Holder(1).U8(8).U8(3).U8(0xc3).U8(0x41).End().bytes,
       "invalid UTF-8 continuation in a Char"},
      {"huge primitive array", Stream().Header().U8(15).I32(1).I32(0x10000000).U8(8).End().bytes,
       "array of 268435456 elements needs more than the 1 bytes left"},
      {"primitive array longer than its bytes",
       Stream().Header().U8(15).I32(1).I32(3).U8(9).I32(0).I32(0).I32(0).End().bytes,
       "array of 3 elements needs more than the 13 bytes left"},
      {"huge object array", Stream().Header().ObjectArray(1, 0x7fffffff).U8(10).End().bytes,
       "arrays declare more elements than the stream has bytes (28)"},
      {"negative array length", Stream().Header().ObjectArray(1, -1).End().bytes, "array length is negative (-1)"},
      {"array rank 0", Stream().Header().U8(7).I32(1).U8(0).I32(0).End().bytes, "array rank 0 outside 1..32"},
      {"array shape 6", Stream().Header().U8(7).I32(1).U8(6).End().bytes, "unknown array shape 6"},
      {"array dimensions multiply past the bytes",
       Stream().Header().U8(7).I32(1).U8(2).I32(2).I32(6).I32(7).U8(0).U8(2).End().bytes,
       "arrays declare more elements than the stream has bytes"},
      {"records nested too deep", DeepArrays(70), "records nested deeper than 64"},
      {"graph too deep", ReferenceChain(70), "object graph deeper than 64"},
  };
  for (const auto& c : cases) {
    const std::string error = ReadError(c.bytes);
    EXPECT_NE(error.find(c.message), std::string::npos) << c.name << ": " << error;
    // With a start of 0, rfind can match only at the front, so this is a prefix test. The error
    // must name an offset even where the case's own message leaves it out.
    EXPECT_EQ(error.rfind("NRBF: at offset ", 0), 0u) << c.name << ": " << error;
  }
}

TEST(NrbfRecords, NestedNullRunsCannotBlowUpMemory) {
  // Twenty arrays of a hundred nulls each, inside one array: each alone is legal, together they declare far more
  // elements than the stream has bytes.
  Stream s;
  s.Header().ObjectArray(1, 20);
  // The outer 20 elements and the inner 20 x 100 make 2020, from a stream of 307 bytes. Checking
  // one array at a time would let them pass, so the reader has to keep a total over all arrays.
  for (int i = 0; i < 20; ++i) s.ObjectArray(i + 2, 100).U8(14).I32(100);
  const Bytes bytes = s.End().bytes;
  // Started after the stream is built, so that the builder's own allocations stay out of the
  // figures.
  TestSupport::AllocationProbe probe;
  EXPECT_NE(ReadError(bytes).find("arrays declare more elements than the stream has bytes"), std::string::npos);
  EXPECT_LT(probe.Largest(), 64u * 1024u);
}

TEST(NrbfRecords, RepeatedClassRecordsShareTheirNames) {
  // One class with a long name and 20 long member names, then thousands of small instances of it by metadata id:
  // copying the names per instance would need over a hundred megabytes.
  Stream s;
  s.Header();
  const std::string longName(2000, 'n');
  s.U8(4).I32(1).Text(longName).I32(20);
  for (int i = 0; i < 20; ++i) s.Text(longName + std::to_string(i));
  // A typed class record holds first the type of each member (0, primitive), then the primitive
  // codes, then the values. That is why this takes three loops and cannot be merged into one.
  for (int i = 0; i < 20; ++i) s.U8(0);
  for (int i = 0; i < 20; ++i) s.U8(2);  // Byte members: one byte each
  for (int i = 0; i < 20; ++i) s.U8(static_cast<std::uint8_t>(i));
  s.U8(16).I32(2).I32(3000);
  // Ids 3 to 3002 fill the 3000 slots of array 2. An instance takes 29 bytes: the kind, its own
  // id, the id of the class and twenty byte values.
  for (int id = 3; id < 3003; ++id) {
    s.U8(1).I32(id).I32(1);
    for (int i = 0; i < 20; ++i) s.U8(1);
  }
  const Bytes bytes = s.End().bytes;
  TestSupport::AllocationProbe probe;
  const auto graph = NrbfReader::Read(bytes);
  // The stream is about 129 KB, which puts the bound near 26 MB. Twenty names of about 2 KB copied
  // for 3000 instances would come to some 120 MB.
  EXPECT_LT(probe.Total(), 200 * bytes.size());
  EXPECT_EQ(graph.Root().AsObject().MemberNames().size(), 20u);
}

// An array of nulls written as one run, the stream padded after its end record: each byte of the stream may stand
// for one element, and each element read takes far more than a byte.
Bytes NullRun(std::int32_t nulls) {
  Bytes bytes = Stream().Header().ObjectArray(1, nulls).U8(14).I32(nulls).End().bytes;
  // Reading stops at the end record, so the padding only raises the stream's size. Without it,
  // 16000 elements from 32 bytes would break the rule on elements per stream byte, and the read
  // could not show what the budget does.
  bytes.resize(bytes.size() + static_cast<std::size_t>(nulls));
  return bytes;
}

TEST(NrbfRecords, ABudgetCountsEveryElementOfTheGraph) {
  const Bytes bytes = NullRun(16000);
  NrbfBudget tight(1u << 20);
  const std::string error = ReadError(bytes, tight);
  EXPECT_EQ(error.rfind("NRBF: at offset 17: the stream would grow past 1048576 bytes when read", 0), 0u) << error;
  // The total still leaves the headroom free after the refusal, so a charge has to be checked
  // before it is counted.
  EXPECT_LE(tight.Charged(), tight.Limit() - NrbfBudget::kHeadroom);
  NrbfBudget roomy(2u << 20);
  const auto graph = NrbfReader::Read(bytes, roomy);
  EXPECT_EQ(graph.Root().AsArray().size(), 16000u);
  EXPECT_GE(roomy.Charged(), 16000 * sizeof(NrbfValue));
}

TEST(NrbfRecords, ABudgetIsChargedForAllTheReaderAllocates) {
  const struct {
    const char* name;
    Bytes bytes;
  } cases[] = {
      {"full state", LoadFixture("nrbf/full_state.bin")}, {"null state", LoadFixture("nrbf/null_state.bin")},
      {"all kinds", LoadFixture("nrbf/all_kinds.bin")},   {"a long run of nulls", NullRun(16000)},
      {"deep arrays", DeepArrays(60)},                    {"a long reference chain", ReferenceChain(60)},
  };
  for (const auto& c : cases) {
    // An unlimited budget refuses nothing but still counts, which lets the charges be set against
    // the probe's total.
    NrbfBudget budget = NrbfBudget::Unlimited();
    TestSupport::AllocationProbe probe;
    const auto graph = NrbfReader::Read(c.bytes, budget);
    // Every allocation counted, also those freed again: the charges cover them all, bar the fixed headroom.
    EXPECT_LE(probe.Total(), budget.Charged() + NrbfBudget::kHeadroom) << c.name;
    // A small stream could pass the check above on headroom alone, even with nothing charged. This
    // sets a floor that grows with the stream.
    EXPECT_GT(budget.Charged(), c.bytes.size() / 2) << c.name;
  }
}

// The counterpart of the depth 70 cases above: 60 levels stay under the limit of 64 on both
// nesting and graph depth.
TEST(NrbfRecords, LimitsLeaveRoomForLegalStreams) {
  EXPECT_NO_THROW(NrbfReader::Read(DeepArrays(60)));
  EXPECT_NO_THROW(NrbfReader::Read(ReferenceChain(60)));
}

TEST(NrbfRecords, UntypedClassesLibrariesAndTrailingBytes) {
  Stream s;
  s.Header();
  s.U8(12).I32(2).Text("AnyWriter, Version=9.9");
  // Class with members but no member types: every value is a record.
  s.U8(3).I32(1).Text("Ombrel.Box").I32(3).Text("count").Text("label").Text("inner").I32(2);
  // Values follow in the declared order of count, label and inner. With no member types in the
  // class, even a number needs a record of its own: kind 8, the primitive code, then the value.
  s.U8(8).U8(8).I32(-7);
  s.String(3, "lid");
  s.U8(2).I32(4).Text("System.Pair").I32(1).Text("first").U8(8).U8(11).I32(0x3f800000);
  // The same untyped class again, by metadata id.
  s.U8(16).I32(5).I32(1);
  // Here count is a Byte where the first object had an Int32. That is legal because the class
  // fixes no types and the code travels with the value. The label refers back to string 3 and
  // inner is null.
  s.U8(1).I32(6).I32(1).U8(8).U8(2).U8(9).Reference(3).U8(10);
  s.End();
  s.U8(0xee).U8(0xff);  // after the end record: not read
  const auto graph = NrbfReader::Read(s.bytes);
  const NrbfNode& box = NrbfShapes::ExpectObject(graph.Root(), "Ombrel.Box");
  EXPECT_EQ(box.Member("count").AsInt32(), -7);
  EXPECT_EQ(box.Member("label").AsString(), "lid");
  EXPECT_EQ(box.Member("inner").AsObject().Member("first").AsFloat(), 1.0f);
  // Objects 1, 3, 4, 5 and 6. The library, the inline numbers, the reference and the null are not
  // nodes.
  EXPECT_EQ(graph.NodeCount(), 5u);
  EXPECT_EQ(box.FindMember("absent"), nullptr);
  EXPECT_THROW(box.Member("absent"), SerialError);
}

TEST(NrbfRecords, ArraysWithLowerBoundsAndLongNullRuns) {
  Stream s;
  s.Header();
  s.U8(4).I32(1).Text("Holder").I32(2).Text("grid").Text("sparse").U8(2).U8(2);
  // Rectangular with lower bounds: 2 x 2 Int16, bounds (1, 1).
  s.U8(7).I32(2).U8(5).I32(2).I32(2).I32(2).I32(1).I32(1).U8(0).U8(7);
  // Two bytes per value, low byte first. The lower bounds have to be consumed before these, and
  // they do not shift the result: the elements come out as one flat run in stored order.
  for (int v : {1, 2, 3, 4}) s.U8(static_cast<std::uint8_t>(v)).U8(0);
  // 40 elements from a few bytes: a long run is legal inside an array.
  s.ObjectArray(3, 40).String(4, "x").U8(14).I32(38).Reference(4);
  const auto graph = NrbfReader::Read(s.End().bytes);
  const NrbfNode& holder = graph.Root().AsObject();
  std::vector<int> grid;
  for (const auto& v : holder.Member("grid").AsArray()) grid.push_back(v.AsInt32());
  EXPECT_EQ(grid, (std::vector<int>{1, 2, 3, 4}));
  const auto& sparse = holder.Member("sparse").AsArray();
  ASSERT_EQ(sparse.size(), 40u);
  EXPECT_EQ(sparse.front().AsString(), "x");
  EXPECT_TRUE(sparse[20].IsNull());
  EXPECT_EQ(sparse.back().Node(), sparse.front().Node());
}

TEST(NrbfRecords, ShapeReadersRefuseWrongShapes) {
  Stream s;
  s.Header();
  // Read accepts this stream, since its records are well formed; the wrong shapes come out only
  // when NrbfShapes or a typed accessor is asked. The member values follow in the order declared
  // here.
  s.U8(4).I32(1).Text("Holder").I32(4).Text("list").Text("dict").Text("notEnum").Text("text").U8(2).U8(2).U8(2).U8(1);
  s.U8(4).I32(2).Text("System.Collections.Generic.List`1[[X]]").I32(3).Text("_items").Text("_size").Text("_version");
  s.U8(2).U8(0).U8(0).U8(8).U8(8).ObjectArray(3, 1).U8(10).I32(2).I32(0);  // _size 2 > 1 item
  s.U8(4).I32(4).Text("System.Collections.Generic.Dictionary`2[[X],[Y]]").I32(2).Text("HashSize").Text("KeyValuePairs");
  s.U8(0).U8(2).U8(8).I32(1).ObjectArray(5, 1).U8(10);  // a null entry
  // Two number members, where an enum record has a single one, so EnumValue has to refuse it.
  s.U8(4).I32(6).Text("Ombrel.Pair").I32(2).Text("a").Text("b").U8(0).U8(0).U8(8).U8(8).I32(1).I32(2);
  s.String(7, "plain");
  const auto graph = NrbfReader::Read(s.End().bytes);
  const NrbfNode& holder = graph.Root().AsObject();
  EXPECT_THROW(NrbfShapes::ListItems(holder.Member("list")), SerialError);
  EXPECT_THROW(NrbfShapes::DictionaryEntries(holder.Member("dict")), SerialError);
  EXPECT_THROW(NrbfShapes::EnumValue(holder.Member("notEnum")), SerialError);
  EXPECT_THROW(NrbfShapes::ListItems(holder.Member("text")), SerialError);
  EXPECT_THROW(NrbfShapes::DictionaryEntries(holder.Member("list")), SerialError);
  EXPECT_THROW(holder.Member("text").AsInt32(), SerialError);
  EXPECT_THROW(holder.Member("list").AsString(), SerialError);
  EXPECT_TRUE(NrbfShapes::IsGeneric(holder.Member("list").AsObject(), "System.Collections.Generic.List`1"));
  // The arity is part of the generic name, so a bare prefix of the class name must not match.
  EXPECT_FALSE(NrbfShapes::IsGeneric(holder.Member("list").AsObject(), "System.Collections.Generic.List"));
}

}  // namespace
