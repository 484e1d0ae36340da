/*
 * Decodes the stream in one forward pass, then links and checks the result. Run reads the header
 * and pulls records until the end record, and only then turns stored reference ids into node
 * pointers, since a reference may come before the object it names. ReadRecord is the recursive
 * centre: the class and array readers call it for values that are not inline primitives, and it
 * calls them for nested objects. The graph owns the nodes, while nodesById_ holds plain pointers
 * for lookup. Sizes taken from the stream are checked and charged before memory is reserved for
 * them.
 */
#include "platform/serial/nrbf/NrbfReader.h"

#include <limits>
#include <utility>

#include "platform/engine/LogText.h"

namespace Platform::Serial::Nrbf {

namespace {

// The byte that opens each record. The enum is unscoped so that its values compare directly with
// the raw byte.
enum RecordType : std::uint8_t {
  kSerializedStreamHeader = 0,
  kClassWithId = 1,
  kSystemClassWithMembers = 2,
  kClassWithMembers = 3,
  kSystemClassWithMembersAndTypes = 4,
  kClassWithMembersAndTypes = 5,
  kBinaryObjectString = 6,
  kBinaryArray = 7,
  kMemberPrimitiveTyped = 8,
  kMemberReference = 9,
  kObjectNull = 10,
  kMessageEnd = 11,
  kBinaryLibrary = 12,
  kObjectNullMultiple256 = 13,
  kObjectNullMultiple = 14,
  kArraySinglePrimitive = 15,
  kArraySingleObject = 16,
  kArraySingleString = 17,
};

// How a member or element is stored. kPrimitive means bare bytes with no record byte in front;
// every other kind is read as a full record through ReadRecord.
enum BinaryType : std::uint8_t {
  kPrimitive = 0,
  kString = 1,
  kObject = 2,
  kSystemClass = 3,
  kClass = 4,
  kObjectArray = 5,
  kStringArray = 6,
  kPrimitiveArray = 7,
};

// .NET arrays have at most 32 dimensions; the limit also bounds the two loops over dimensions in
// ReadBinaryArray.
constexpr std::int32_t kMaxRank = 32;

// The fewest bytes one inline value of the type can take; what an array's declared length is checked against.
std::size_t MinimumSize(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16: return 2;
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Single: return 4;
    case PrimitiveType::Double:
    case PrimitiveType::Int64:
    case PrimitiveType::UInt64:
    case PrimitiveType::TimeSpan:
    case PrimitiveType::DateTime: return 8;
    // Char and Decimal vary in length. One byte is the least either can take: a single ASCII
    // character, or the length prefix of the Decimal's text.
    default: return 1;
  }
}

}  // namespace

NrbfGraph NrbfReader::Read(std::span<const std::uint8_t> bytes) {
  // The reader keeps a reference to its budget, so this has to be a named object that lives until
  // the call below returns.
  NrbfBudget unlimited = NrbfBudget::Unlimited();
  return Read(bytes, unlimited);
}

NrbfGraph NrbfReader::Read(std::span<const std::uint8_t> bytes, NrbfBudget& budget) {
  return NrbfReader(bytes, budget).Run();
}

// The element budget starts at the stream's size: in a stream of 1000 bytes, all arrays together
// may declare 1000 elements.
NrbfReader::NrbfReader(std::span<const std::uint8_t> bytes, NrbfBudget& budget)
    : in_(bytes, "NRBF"), budget_(budget), elementBudget_(bytes.size()) {}

NrbfGraph NrbfReader::Run() {
  ReadHeader();
  // The returned values can be dropped, because NewNode has already stored each object in graph_
  // and indexed it by id.
  while (!ReadRecord(0, Position::TopLevel).end) {
  }
  // Runs over all nodes and not just those the root reaches, so an undefined id fails even in an
  // object nothing points to.
  for (auto& node : graph_.nodes_) {
    for (auto& member : node->members_) Resolve(member);
    for (auto& element : node->elements_) Resolve(element);
  }
  // The root is found by its id, so it need not be the first object in the stream and may even be
  // nested in another.
  const auto root = nodesById_.find(rootId_);
  if (root == nodesById_.end()) {
    in_.Fail(0, "the header names root object " + std::to_string(rootId_) + ", which the stream never defines");
  }
  graph_.root_ = NodeValue(*root->second, root->second->offset_);
  VisitState state;
  // Has to come after the Resolve loop: the walk follows node_, which a reference only gets there.
  CheckAcyclic(*root->second, 0, state);
  // Values hold raw node pointers. They stay valid across the move because each node is its own
  // heap allocation.
  return std::move(graph_);
}

void NrbfReader::ReadHeader() {
  const std::uint8_t type = in_.ReadU8("stream header");
  if (type != kSerializedStreamHeader) {
    in_.Fail(0, "expected the stream header (record 0), found record " + std::to_string(type));
  }
  rootId_ = ReadInt32("root id");
  ReadInt32("header id");
  const std::int32_t major = ReadInt32("major version");
  const std::int32_t minor = ReadInt32("minor version");
  if (major != 1 || minor != 0) {
    // Both version numbers have been read by now, four bytes each, so stepping back 8 points at
    // the major version: offset 17 - 8 = 9.
    in_.Fail(in_.Offset() - 8,
             "expected stream version 1.0, found " + std::to_string(major) + "." + std::to_string(minor));
  }
}

// Reads up to and including one record that yields a value, a null run or the end. `depth` counts
// inline nesting and `position` decides which records are allowed.
NrbfReader::Slot NrbfReader::ReadRecord(std::size_t depth, Position position) {
  for (;;) {
    // Taken before the type byte, and again after each library, so errors and values carry the
    // offset where their own record starts.
    const std::size_t at = in_.Offset();
    // Limits the recursion through ReadClass and ReadElements, and with it the call stack. Depths
    // 0 to 64 pass; 65 fails.
    if (depth > kMaxDepth) in_.Fail(at, "records nested deeper than " + std::to_string(kMaxDepth));
    const std::uint8_t type = in_.ReadU8("record type");
    const bool topLevel = position == Position::TopLevel;
    Slot slot;
    switch (type) {
      // A library yields no value, so the loop goes on to the next record. This lets a library
      // stand right before a member or element without taking up its slot.
      case kBinaryLibrary: ReadLibrary(); continue;
      case kClassWithId:
      case kSystemClassWithMembers:
      case kClassWithMembers:
      case kSystemClassWithMembersAndTypes:
      case kClassWithMembersAndTypes: slot.value = ReadClass(type, at, depth); return slot;
      case kBinaryObjectString: slot.value = ReadObjectString(at); return slot;
      case kBinaryArray: slot.value = ReadBinaryArray(at, depth); return slot;
      case kArraySinglePrimitive:
      case kArraySingleObject:
      case kArraySingleString: slot.value = ReadSingleArray(type, at, depth); return slot;
      case kMessageEnd:
        if (!topLevel) in_.Fail(at, "end record inside an object or array");
        slot.end = true;
        return slot;
      case kSerializedStreamHeader: in_.Fail(at, "a second stream header");
      default: break;
    }
    // The kinds handled below carry no object id, so at the top level nothing could ever refer to
    // them.
    if (topLevel) in_.Fail(at, "record " + std::to_string(type) + " cannot stand at the top level");
    switch (type) {
      case kMemberPrimitiveTyped: slot.value = ReadPrimitive(ReadPrimitiveType("primitive type")); break;
      case kMemberReference:
        // Only the id is kept for now, as the target may not have been read yet; Resolve replaces
        // it with a pointer.
        slot.value.isReference_ = true;
        slot.value.referenceId_ = ReadInt32("reference id");
        break;
      // A default NrbfValue stands for null.
      case kObjectNull: break;
      case kObjectNullMultiple256:
      case kObjectNullMultiple:
        if (position != Position::Element) in_.Fail(at, "a run of nulls outside an array");
        // A run may be far longer than the bytes left; ReadElements holds it to the array's own length.
        if (type == kObjectNullMultiple256) {
          slot.nullRun = in_.ReadU8("null count");
        } else {
          const std::int32_t run = ReadInt32("null count");
          // Tested before the cast, since a negative count would become a huge size_t. As 0 it
          // falls into the check below.
          slot.nullRun = run > 0 ? static_cast<std::size_t>(run) : 0;
        }
        // ReadElements takes nullRun 0 to mean one ordinary value, so a run of zero would wrongly
        // add one null element.
        if (slot.nullRun == 0) in_.Fail(at, "a run of nulls with a count below one");
        break;
      default: in_.Fail(at, "unknown record kind " + std::to_string(type));
    }
    // For a typed primitive this replaces the offset set by ReadPrimitive, which lies two bytes
    // further on, past the record and primitive type bytes.
    slot.value.offset_ = at;
    return slot;
  }
}

void NrbfReader::ReadLibrary() {
  const std::size_t at = in_.Offset();
  const std::int32_t id = ReadInt32("library id");
  std::string name = ReadString("library name");
  budget_.Charge(NrbfBudget::IndexEntryCost<decltype(libraries_)>(), at);
  if (!libraries_.emplace(id, std::move(name)).second) {
    in_.Fail(at, "library " + std::to_string(id) + " declared twice");
  }
}

NrbfValue NrbfReader::ReadClass(std::uint8_t recordType, std::size_t at, std::size_t depth) {
  const std::int32_t id = ReadInt32("object id");
  std::shared_ptr<const ClassMetadata> metadata;
  // The metadata id is the object id of an earlier object that carried the full class record. If
  // object 7 did so, object 9 can name 7 and share its shape and member types. An object read this
  // way is not entered in classesById_, so its own id cannot serve as a metadata id.
  if (recordType == kClassWithId) {
    const std::int32_t metadataId = ReadInt32("metadata id");
    const auto known = classesById_.find(metadataId);
    if (known == classesById_.end()) {
      in_.Fail(at, "class by metadata id " + std::to_string(metadataId) + ", which no earlier class defines");
    }
    metadata = known->second;
  } else {
    metadata = ReadClassMetadata(recordType, id);
  }
  // Registered before its members are read, so a nested object that repeats this id fails. The
  // reference stays valid while nested records add nodes, because the graph's vector holds
  // pointers and not the nodes themselves.
  NrbfNode& node = NewNode(NrbfNode::Kind::Object, id, at);
  node.shape_ = metadata->shape;
  const std::size_t count = metadata->shape->memberNames.size();
  // Charged per object and not per class: a short record by metadata id can call for as many
  // values as its class has members.
  budget_.Charge(count * sizeof(NrbfValue), at);
  node.members_.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    // Class records without type information leave memberTypes empty. The default MemberType then
    // makes each member a record of its own.
    const MemberType type = metadata->memberTypes.empty() ? MemberType{} : metadata->memberTypes[i];
    node.members_.push_back(type.binaryType == kPrimitive ? ReadPrimitive(type.primitive)
                                                          : ReadRecord(depth + 1, Position::Member).value);
  }
  return NodeValue(node, at);
}

std::shared_ptr<const NrbfReader::ClassMetadata> NrbfReader::ReadClassMetadata(std::uint8_t recordType,
                                                                               std::int32_t id) {
  // Covers the fixed parts of the class record; the names and member types are charged as their
  // sizes become known.
  budget_.Charge(NrbfBudget::SharedCost<ClassMetadata>() + NrbfBudget::SharedCost<NrbfClassShape>() +
                     NrbfBudget::IndexEntryCost<decltype(classesById_)>(),
                 in_.Offset());
  auto metadata = std::make_shared<ClassMetadata>();
  auto shape = std::make_shared<NrbfClassShape>();
  shape->name = ReadString("class name");
  const std::size_t count = ReadMemberCount("member count");
  budget_.Charge(count * (sizeof(std::string) + sizeof(MemberType)), in_.Offset());
  shape->memberNames.reserve(count);
  for (std::size_t i = 0; i < count; ++i) shape->memberNames.push_back(ReadString("member name"));
  metadata->shape = shape;
  const bool typed = recordType == kSystemClassWithMembersAndTypes || recordType == kClassWithMembersAndTypes;
  if (typed) {
    // All type bytes stand together, followed by the extra information in the same order. For the
    // types 0, 1, 3 the stream holds those three bytes, then a primitive code for the first,
    // nothing for the second and a class name for the third. The whole row therefore has to be
    // taken before ReadAdditionalInfo runs.
    const auto binaryTypes = in_.Take(count, "member types");
    metadata->memberTypes.reserve(count);
    for (const std::uint8_t binaryType : binaryTypes) metadata->memberTypes.push_back(ReadAdditionalInfo(binaryType));
  }
  // System classes carry no library id; reading one for them would shift everything that follows
  // by four bytes.
  if (recordType == kClassWithMembers || recordType == kClassWithMembersAndTypes) {
    const std::size_t at = in_.Offset();
    const std::int32_t library = ReadInt32("library id");
    // The library record has to come earlier in the stream; a later declaration does not count.
    if (!libraries_.contains(library)) {
      in_.Fail(at,
               LogText::Escape(shape->name) + " names library " + std::to_string(library) + ", which was not declared");
    }
  }
  classesById_.emplace(id, metadata);  // a repeated id fails as soon as the object is registered
  return metadata;
}

// Reads exactly the bytes that belong to the type, so that the cursor lands on the next item.
// Class names and library ids are read only to step over them.
NrbfReader::MemberType NrbfReader::ReadAdditionalInfo(std::uint8_t binaryType) {
  MemberType type;
  type.binaryType = binaryType;
  switch (binaryType) {
    case kPrimitive:
    // For kPrimitiveArray the code is consumed but does not steer the reading: the value is still
    // a record, and that array record names its own element type.
    case kPrimitiveArray: type.primitive = ReadPrimitiveType("member primitive type"); break;
    case kSystemClass: ReadString("member class name"); break;
    case kClass:
      ReadString("member class name");
      ReadInt32("member library id");
      break;
    case kString:
    case kObject:
    case kObjectArray:
    case kStringArray: break;
    default: in_.Fail(in_.Offset(), "unknown member type " + std::to_string(binaryType));
  }
  return type;
}

// A string is a node with an id, like an object, so later references can share its text.
NrbfValue NrbfReader::ReadObjectString(std::size_t at) {
  const std::int32_t id = ReadInt32("object id");
  std::string text = ReadString("string");
  NrbfNode& node = NewNode(NrbfNode::Kind::String, id, at);
  node.text_ = std::move(text);
  return NodeValue(node, at);
}

// The dimensions are flattened into one run of elements: lengths 2 and 3 give an array of 6.
NrbfValue NrbfReader::ReadBinaryArray(std::size_t at, std::size_t depth) {
  const std::int32_t id = ReadInt32("object id");
  const std::uint8_t shape = in_.ReadU8("array shape");
  if (shape > 5) in_.Fail(at, "unknown array shape " + std::to_string(shape));
  const std::int32_t rank = ReadInt32("array rank");
  if (rank < 1 || rank > kMaxRank) {
    in_.Fail(at, "array rank " + std::to_string(rank) + " outside 1.." + std::to_string(kMaxRank));
  }
  std::size_t count = 1;
  for (std::int32_t i = 0; i < rank; ++i) {
    const std::size_t length = ReadLength("array length");
    // Each dimension is held to the element budget, so the product is checked before it could overflow.
    if (length > elementBudget_ || (length != 0 && count > elementBudget_ / length)) {
      in_.Fail(at, "arrays declare more elements than the stream has bytes (" + std::to_string(in_.Size()) + ")");
    }
    count *= length;
  }
  // Shapes 3 to 5 store one lower bound per dimension. The bounds are skipped, but their bytes
  // have to be consumed.
  const bool hasLowerBounds = shape >= 3;
  if (hasLowerBounds) {
    for (std::int32_t i = 0; i < rank; ++i) ReadInt32("array lower bound");
  }
  const MemberType type = ReadAdditionalInfo(in_.ReadU8("array element type"));
  NrbfNode& node = NewNode(NrbfNode::Kind::Array, id, at);
  ReadElements(node, count, type, depth);
  return NodeValue(node, at);
}

NrbfValue NrbfReader::ReadSingleArray(std::uint8_t recordType, std::size_t at, std::size_t depth) {
  const std::int32_t id = ReadInt32("object id");
  const std::size_t count = ReadLength("array length");
  // Object and string arrays keep the default type, so their elements are read as records.
  MemberType type;
  if (recordType == kArraySinglePrimitive) {
    type.binaryType = kPrimitive;
    type.primitive = ReadPrimitiveType("array primitive type");
  }
  NrbfNode& node = NewNode(NrbfNode::Kind::Array, id, at);
  ReadElements(node, count, type, depth);
  return NodeValue(node, at);
}

void NrbfReader::ReadElements(NrbfNode& array, std::size_t count, const MemberType& type, std::size_t depth) {
  const bool primitive = type.binaryType == kPrimitive;
  // A minimum of 0 turns off the check against the bytes left, because a short null run can fill
  // many record elements.
  ChargeElements(count, primitive ? MinimumSize(type.primitive) : 0, array.offset_);
  array.elements_.reserve(count);
  // Counts by what is stored and not by an index, since one record may add a whole run of nulls.
  while (array.elements_.size() < count) {
    if (primitive) {
      array.elements_.push_back(ReadPrimitive(type.primitive));
      continue;
    }
    const std::size_t at = in_.Offset();
    Slot slot = ReadRecord(depth + 1, Position::Element);
    if (slot.nullRun == 0) {
      array.elements_.push_back(std::move(slot.value));
      continue;
    }
    // With 7 of 10 elements stored, a run of 3 fits and a run of 4 fails. The loop condition keeps
    // the subtraction above zero.
    if (slot.nullRun > count - array.elements_.size()) {
      in_.Fail(at, "a run of " + std::to_string(slot.nullRun) + " nulls overruns the array's " +
                       std::to_string(count - array.elements_.size()) + " remaining elements");
    }
    NrbfValue null;
    // Each null of a run gets the offset taken before that run was read.
    null.offset_ = at;
    array.elements_.insert(array.elements_.end(), slot.nullRun, null);
  }
}

NrbfValue NrbfReader::ReadPrimitive(PrimitiveType type) {
  NrbfValue value;
  value.isPrimitive_ = true;
  value.primitive_ = type;
  value.offset_ = in_.Offset();
  switch (type) {
    case PrimitiveType::Boolean: value.bits_ = in_.ReadU8("Boolean") != 0; break;
    case PrimitiveType::Byte: value.bits_ = in_.ReadU8("Byte"); break;
    case PrimitiveType::SByte:
      // The signed types are cast to their own width first, so the sign spreads over all 64 bits:
      // SByte 0xff becomes -1 and is stored as 0xffffffffffffffff. Unsigned types are filled up
      // with zeros.
      value.bits_ = static_cast<std::uint64_t>(static_cast<std::int8_t>(in_.ReadU8("SByte")));
      break;
    case PrimitiveType::Int16:
      value.bits_ = static_cast<std::uint64_t>(static_cast<std::int16_t>(in_.ReadLittleEndian(2, "Int16")));
      break;
    case PrimitiveType::Int32:
      value.bits_ = static_cast<std::uint64_t>(static_cast<std::int32_t>(in_.ReadLittleEndian(4, "Int32")));
      break;
    case PrimitiveType::UInt16: value.bits_ = in_.ReadLittleEndian(2, "UInt16"); break;
    case PrimitiveType::UInt32: value.bits_ = in_.ReadLittleEndian(4, "UInt32"); break;
    // Single and Double keep their raw bit patterns; no conversion to a number happens here. A
    // Single fills the low 32 bits.
    case PrimitiveType::Single: value.bits_ = in_.ReadLittleEndian(4, "Single"); break;
    case PrimitiveType::Int64: value.bits_ = in_.ReadLittleEndian(8, "Int64"); break;
    case PrimitiveType::UInt64: value.bits_ = in_.ReadLittleEndian(8, "UInt64"); break;
    case PrimitiveType::Double: value.bits_ = in_.ReadLittleEndian(8, "Double"); break;
    case PrimitiveType::TimeSpan: value.bits_ = in_.ReadLittleEndian(8, "TimeSpan"); break;
    case PrimitiveType::DateTime: value.bits_ = in_.ReadLittleEndian(8, "DateTime"); break;
    case PrimitiveType::Char: value.bits_ = ReadUtf8Char(); break;
    // A Decimal is stored as text and kept that way in decimal_; bits_ is not set.
    case PrimitiveType::Decimal: value.decimal_ = ReadString("Decimal"); break;
    // ReadPrimitiveType already refuses both, and a MemberType left at its Null default is read as
    // a record, so this guards the function's own contract.
    case PrimitiveType::Null:
    case PrimitiveType::String:
      in_.Fail(value.offset_, std::string(PrimitiveTypeName(type)) + " is not an inline primitive");
  }
  return value;
}

PrimitiveType NrbfReader::ReadPrimitiveType(const char* what) {
  const std::size_t at = in_.Offset();
  const std::uint8_t code = in_.ReadU8(what);
  // The codes run from 1 to 18 with a gap at 4. The enum shares the stream's numbering, which is
  // why the cast below is enough.
  if (code < 1 || code == 4 || code > 18) in_.Fail(at, "unknown primitive type " + std::to_string(code));
  const auto type = static_cast<PrimitiveType>(code);
  if (type == PrimitiveType::Null || type == PrimitiveType::String) {
    in_.Fail(at, std::string(PrimitiveTypeName(type)) + " is not an inline primitive");
  }
  return type;
}

// A Char is one UTF-8 encoded character of one to four bytes.
char32_t NrbfReader::ReadUtf8Char() {
  const std::size_t at = in_.Offset();
  const std::uint8_t lead = in_.ReadU8("Char");
  if (lead < 0x80) return lead;
  std::size_t extra = 0;
  char32_t code = 0;
  // 0x80 to 0xbf are continuation bytes, 0xc0 and 0xc1 could only start overlong forms, and leads
  // above 0xf4 would go past U+10FFFF, so none of them is accepted as a lead.
  if (lead >= 0xc2 && lead <= 0xdf) {
    extra = 1;
    code = lead & 0x1f;
  } else if (lead >= 0xe0 && lead <= 0xef) {
    extra = 2;
    code = lead & 0x0f;
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    extra = 3;
    code = lead & 0x07;
  } else {
    in_.Fail(at, "invalid UTF-8 lead byte in a Char");
  }
  for (std::size_t i = 0; i < extra; ++i) {
    const std::uint8_t next = in_.ReadU8("Char");
    if ((next & 0xc0) != 0x80) in_.Fail(at, "invalid UTF-8 continuation in a Char");
    // Each continuation byte adds six bits. For e2 82 ac the code starts at 2, becomes 2 * 64 + 2
    // = 130, then 130 * 64 + 44 = 8364, which is U+20AC.
    code = (code << 6) | (next & 0x3f);
  }
  return code;
}

// Length-prefixed: the byte count in 7-bit groups, low group first (at most five bytes, at most 2^31-1).
std::string NrbfReader::ReadString(const char* what) {
  const std::size_t at = in_.Offset();
  std::uint64_t length = 0;
  for (int i = 0;; ++i) {
    const std::uint8_t part = in_.ReadU8(what);
    // The bytes ac 02 give 44 + (2 << 7) = 300. The fifth byte is shifted by 28 and can reach bit
    // 34, so the sum needs 64 bits and the range check after the loop.
    length |= static_cast<std::uint64_t>(part & 0x7f) << (7 * i);
    if ((part & 0x80) == 0) break;
    if (i == 4) in_.Fail(at, std::string(what) + " length runs past five bytes");
  }
  if (length > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
    in_.Fail(at, std::string(what) + " length " + std::to_string(length) + " exceeds 2147483647");
  }
  // Comes before the charge and the copy, so a false length can neither use up the budget nor
  // allocate anything.
  if (length > in_.Remaining()) {
    in_.Fail(at, std::string(what) + " declares " + std::to_string(length) + " bytes, " +
                     std::to_string(in_.Remaining()) + " left");
  }
  budget_.Charge(NrbfBudget::TextCost(static_cast<std::size_t>(length)), at);
  const auto body = in_.Take(static_cast<std::size_t>(length), what);
  // The bytes are copied unchanged, without decoding.
  return std::string(body.begin(), body.end());
}

std::int32_t NrbfReader::ReadInt32(const char* what) {
  // The cast gives the value its sign: ff ff ff ff reads as -1.
  return static_cast<std::int32_t>(in_.ReadLittleEndian(4, what));
}

// A member count: an Int32 that may not be negative and can never exceed the bytes left (each name takes a byte).
std::size_t NrbfReader::ReadMemberCount(const char* what) {
  const std::size_t at = in_.Offset();
  const std::int32_t count = ReadInt32(what);
  if (count < 0) in_.Fail(at, std::string(what) + " is negative (" + std::to_string(count) + ")");
  if (static_cast<std::size_t>(count) > in_.Remaining()) {
    in_.Fail(at, std::string(what) + " " + std::to_string(count) + " exceeds the " + std::to_string(in_.Remaining()) +
                     " bytes left");
  }
  return static_cast<std::size_t>(count);
}

// Inline primitives need their bytes, so a primitive array is held to the bytes left. Object elements may come
// from null runs and be far more than the bytes left, so all arrays together are held to one budget: the size of
// the stream. Either way nothing is reserved from a length before it passed.
void NrbfReader::ChargeElements(std::size_t count, std::size_t minBytesEach, std::size_t at) {
  // Dividing the bytes left avoids an overflowing product: with 800 bytes left, at most 100
  // elements of 8 bytes pass.
  if (minBytesEach > 0 && count > in_.Remaining() / minBytesEach) {
    in_.Fail(at, "array of " + std::to_string(count) + " elements needs more than the " +
                     std::to_string(in_.Remaining()) + " bytes left");
  }
  if (count > elementBudget_) {
    in_.Fail(at, "arrays declare more elements than the stream has bytes (" + std::to_string(in_.Size()) + ")");
  }
  // The budget is shared and never refunded: in a stream of 500 bytes, an array of 300 leaves 200
  // for all later ones.
  elementBudget_ -= count;
  budget_.Charge(count * sizeof(NrbfValue), at);
}

NrbfNode& NrbfReader::NewNode(NrbfNode::Kind kind, std::int32_t id, std::size_t at) {
  // Includes the entry CheckAcyclic will later make for this node, so that walk needs no charges
  // of its own.
  budget_.Charge(sizeof(NrbfNode) + NrbfBudget::GrowingSlotCost<std::unique_ptr<NrbfNode>>() +
                     NrbfBudget::IndexEntryCost<decltype(nodesById_)>() + NrbfBudget::IndexEntryCost<VisitState>(),
                 at);
  auto node = std::make_unique<NrbfNode>();
  node->kind_ = kind;
  node->id_ = id;
  node->offset_ = at;
  // The index gets the raw pointer before ownership moves into the graph; the move does not change
  // the node's address. On a repeated id the first entry stays and the new node is freed as the
  // failure unwinds.
  if (!nodesById_.emplace(id, node.get()).second) in_.Fail(at, "object id " + std::to_string(id) + " used twice");
  graph_.nodes_.push_back(std::move(node));
  return *graph_.nodes_.back();
}

// An array length: an Int32 that may not be negative; ChargeElements bounds it.
std::size_t NrbfReader::ReadLength(const char* what) {
  const std::size_t at = in_.Offset();
  const std::int32_t length = ReadInt32(what);
  if (length < 0) in_.Fail(at, std::string(what) + " is negative (" + std::to_string(length) + ")");
  return static_cast<std::size_t>(length);
}

// `at` is where this value occurs and is kept apart from the node's own offset_.
NrbfValue NrbfReader::NodeValue(const NrbfNode& node, std::size_t at) {
  NrbfValue value;
  value.node_ = &node;
  value.offset_ = at;
  return value;
}

// Several references may end up at the same node. offset_ stays that of the reference, so a later
// error such as a cycle points to the place that refers and not to the target.
void NrbfReader::Resolve(NrbfValue& value) {
  if (!value.isReference_) return;
  const auto target = nodesById_.find(value.referenceId_);
  if (target == nodesById_.end()) {
    in_.Fail(value.offset_,
             "reference to object " + std::to_string(value.referenceId_) + ", which the stream never defines");
  }
  value.node_ = target->second;
  value.isReference_ = false;
}

// Depth-first from the root; `state` holds false while a node is on the current path and true once it is done, so
// shared nodes are walked once and a path that comes back to itself is a cycle.
void NrbfReader::CheckAcyclic(const NrbfNode& node, std::size_t depth, VisitState& state) {
  // Needed besides the limit in ReadRecord: objects that all stand at the top level can still form
  // a long chain through references.
  if (depth > kMaxDepth) in_.Fail(node.offset_, "object graph deeper than " + std::to_string(kMaxDepth));
  // For A -> B -> A, both are false when A turns up again, which is a cycle. If A holds B twice, B
  // is already true at the second visit and is passed over.
  state[&node] = false;
  auto visit = [&](const NrbfValue& value) {
    // Nulls and primitives have no node to follow.
    if (!value.node_) return;
    const auto seen = state.find(value.node_);
    if (seen == state.end()) {
      // `seen` must not be used after this call: the recursion adds entries, and a rehash
      // invalidates iterators.
      CheckAcyclic(*value.node_, depth + 1, state);
      return;
    }
    if (!seen->second) {
      in_.Fail(value.offset_, "reference to object " + std::to_string(value.node_->id_) + " closes a cycle");
    }
  };
  for (const auto& member : node.members_) visit(member);
  for (const auto& element : node.elements_) visit(element);
  // Set only after all values are visited; any earlier, a path back to this node would look like
  // harmless sharing.
  state[&node] = true;
}

}  // namespace Platform::Serial::Nrbf
