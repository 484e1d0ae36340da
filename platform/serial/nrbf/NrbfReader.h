#pragma once
// A strict, bounded reader of the .NET binary object stream (the format BinaryFormatter writes), for old saves.
// Read() decodes the whole stream into an NrbfGraph or throws SerialError with the offset and what was expected.
//
// Accepted records: the stream header (version 1.0, first), libraries, classes with and without member types
// (system or not) and by metadata id, strings, member references, nulls and null runs (runs only inside arrays),
// typed primitives, general arrays (single, jagged, rectangular, with or without lower bounds) and the three
// single-dimension arrays, and the end record. Every other record kind, including method calls and returns, fails.
//
// Bounds, checked before anything is allocated from a declared number:
// - every string, member count and primitive array is checked against the bytes left;
// - arrays of objects may be longer than the bytes after them (null runs), so all arrays together may not declare
//   more elements than the stream has bytes; nested runs of nulls cannot blow up memory;
// - records nest inline at most kMaxDepth deep, and the resolved graph is at most kMaxDepth deep from the root;
// - object ids are unique; a reference to an id the stream never defines fails, and so does a cycle reachable from
//   the root; a class by metadata id needs that class's record earlier in the stream;
// - given a budget, everything the reader allocates is charged to it before it is allocated: each string it reads
//   (names and text, also those it skips), each node with its slot in the graph, its id index entry and its entry in
//   the cycle check, each member and element value (a run of nulls as one value per null), each class record's
//   shared names and member types, and each library entry. Read(bytes) alone has only the bounds above.
// Reading stops at the end record; bytes after it are left alone, since a writer that rewrote a shorter stream
// over a longer file without truncating it leaves stale bytes there.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/serial/ByteCursor.h"
#include "platform/serial/nrbf/NrbfBudget.h"
#include "platform/serial/nrbf/NrbfGraph.h"
#include "platform/serial/nrbf/PrimitiveType.h"

namespace Platform::Serial::Nrbf {

class NrbfReader {
 public:
  static constexpr std::size_t kMaxDepth = 64;

  static NrbfGraph Read(std::span<const std::uint8_t> bytes);
  static NrbfGraph Read(std::span<const std::uint8_t> bytes, NrbfBudget& budget);

 private:
  enum class Position : std::uint8_t { TopLevel, Member, Element };
  struct MemberType {
    std::uint8_t binaryType = 2;  // Object: the value is a record
    PrimitiveType primitive = PrimitiveType::Null;
  };
  struct ClassMetadata {
    std::shared_ptr<const NrbfClassShape> shape;
    std::vector<MemberType> memberTypes;
  };
  // What one record in a value position gave: a value, a run of nulls, or the end of the stream.
  struct Slot {
    NrbfValue value;
    std::size_t nullRun = 0;
    bool end = false;
  };

  using VisitState = std::unordered_map<const NrbfNode*, bool>;

  NrbfReader(std::span<const std::uint8_t> bytes, NrbfBudget& budget);
  NrbfGraph Run();
  void ReadHeader();
  Slot ReadRecord(std::size_t depth, Position position);
  void ReadLibrary();
  NrbfValue ReadClass(std::uint8_t recordType, std::size_t at, std::size_t depth);
  std::shared_ptr<const ClassMetadata> ReadClassMetadata(std::uint8_t recordType, std::int32_t id);
  MemberType ReadAdditionalInfo(std::uint8_t binaryType);
  NrbfValue ReadObjectString(std::size_t at);
  NrbfValue ReadBinaryArray(std::size_t at, std::size_t depth);
  NrbfValue ReadSingleArray(std::uint8_t recordType, std::size_t at, std::size_t depth);
  void ReadElements(NrbfNode& array, std::size_t count, const MemberType& type, std::size_t depth);
  NrbfValue ReadPrimitive(PrimitiveType type);
  PrimitiveType ReadPrimitiveType(const char* what);
  char32_t ReadUtf8Char();
  std::string ReadString(const char* what);
  std::int32_t ReadInt32(const char* what);
  std::size_t ReadMemberCount(const char* what);
  std::size_t ReadLength(const char* what);
  void ChargeElements(std::size_t count, std::size_t minBytesEach, std::size_t at);
  NrbfNode& NewNode(NrbfNode::Kind kind, std::int32_t id, std::size_t at);
  static NrbfValue NodeValue(const NrbfNode& node, std::size_t at);
  void Resolve(NrbfValue& value);
  void CheckAcyclic(const NrbfNode& node, std::size_t depth, VisitState& state);

  ByteCursor in_;
  NrbfBudget& budget_;
  NrbfGraph graph_;
  std::int32_t rootId_ = 0;
  std::size_t elementBudget_ = 0;
  std::unordered_map<std::int32_t, NrbfNode*> nodesById_;
  std::unordered_map<std::int32_t, std::shared_ptr<const ClassMetadata>> classesById_;
  std::unordered_map<std::int32_t, std::string> libraries_;
};

}  // namespace Platform::Serial::Nrbf
