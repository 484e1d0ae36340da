/*
 * Reads lists, dictionaries and enums out of a decoded graph by checking the class name or member
 * layout and then fetching members by name. List items and dictionary entries are views into the
 * graph, so the graph has to outlive them. A mismatch throws with the offset of the value
 * concerned.
 */
#include "platform/serial/nrbf/NrbfShapes.h"

#include <string>

#include "platform/engine/LogText.h"
#include "platform/serial/SerialError.h"

namespace Platform::Serial::Nrbf {

namespace {

// The number after the backtick is the count of type parameters, part of the .NET type name.
constexpr std::string_view kList = "System.Collections.Generic.List`1";
constexpr std::string_view kDictionary = "System.Collections.Generic.Dictionary`2";
constexpr std::string_view kKeyValuePair = "System.Collections.Generic.KeyValuePair`2";

[[noreturn]] void Fail(const NrbfValue& value, const std::string& message) {
  throw SerialError("NRBF: at offset " + std::to_string(value.Offset()) + ": " + message);
}

// The kind is tested first, so AsObject is only reached for an object.
const NrbfNode& ExpectGeneric(const NrbfValue& value, std::string_view genericName) {
  if (value.GetKind() != NrbfValue::Kind::Object || !NrbfShapes::IsGeneric(value.AsObject(), genericName)) {
    Fail(value, "expected " + std::string(genericName));
  }
  return value.AsObject();
}

}  // namespace

const NrbfNode& NrbfShapes::ExpectObject(const NrbfValue& value, std::string_view className) {
  if (value.GetKind() != NrbfValue::Kind::Object || value.AsObject().ClassName() != className) {
    // The class name comes from the stream, so it is escaped before it enters the message.
    const std::string found = value.GetKind() == NrbfValue::Kind::Object ? LogText::Escape(value.AsObject().ClassName())
                                                                         : NrbfValue::KindName(value.GetKind());
    Fail(value, "expected an object of class " + std::string(className) + ", found " + found);
  }
  return value.AsObject();
}

bool NrbfShapes::IsGeneric(const NrbfNode& object, std::string_view genericName) {
  const std::string& name = object.ClassName();
  if (!name.starts_with(genericName)) return false;
  // Type arguments follow in brackets, so only the end of the name or '[' may come next. This
  // keeps List`1 from matching a name such as List`10.
  return name.size() == genericName.size() || name[genericName.size()] == '[';
}

std::span<const NrbfValue> NrbfShapes::ListItems(const NrbfValue& list) {
  const NrbfNode& object = ExpectGeneric(list, kList);
  const std::int32_t size = object.Member("_size").AsInt32();
  const NrbfValue& items = object.Member("_items");
  // Without this, an empty list whose _items is null would go on to AsArray.
  if (size == 0 && items.IsNull()) return {};
  const auto& elements = items.AsArray();
  if (size < 0 || static_cast<std::size_t>(size) > elements.size()) {
    Fail(list, "list size " + std::to_string(size) + " outside its " + std::to_string(elements.size()) + " items");
  }
  // With 8 stored elements and a _size of 3, only the first 3 are returned.
  return std::span<const NrbfValue>(elements).first(static_cast<std::size_t>(size));
}

std::vector<NrbfEntry> NrbfShapes::DictionaryEntries(const NrbfValue& dictionary) {
  NrbfBudget unlimited = NrbfBudget::Unlimited();
  return DictionaryEntries(dictionary, unlimited);
}

std::vector<NrbfEntry> NrbfShapes::DictionaryEntries(const NrbfValue& dictionary, NrbfBudget& budget) {
  const NrbfNode& object = ExpectGeneric(dictionary, kDictionary);
  const NrbfValue* pairs = object.FindMember("KeyValuePairs");
  std::vector<NrbfEntry> entries;
  if (!pairs || pairs->IsNull()) return entries;
  const auto& array = pairs->AsArray();
  // Charged before the reserve; with a null or absent member the function has already returned
  // without a charge.
  budget.Charge(array.size() * sizeof(NrbfEntry), pairs->Offset());
  entries.reserve(array.size());
  for (const NrbfValue& pair : array) {
    const NrbfNode& entry = ExpectGeneric(pair, kKeyValuePair);
    // Points at the values inside the pair's node; nothing is copied.
    entries.push_back({&entry.Member("key"), &entry.Member("value")});
  }
  return entries;
}

std::int32_t NrbfShapes::EnumValue(const NrbfValue& value) {
  if (value.GetKind() == NrbfValue::Kind::Primitive) return value.AsInt32();
  if (value.GetKind() != NrbfValue::Kind::Object) {
    Fail(value, "expected an enum value, found " + std::string(NrbfValue::KindName(value.GetKind())));
  }
  const NrbfNode& object = value.AsObject();
  // The class is recognised by its layout, not its name, so any enum type is accepted.
  if (object.MemberNames().size() != 1 || object.MemberNames().front() != "value__") {
    Fail(value, "expected an enum value, found an object of class " + LogText::Escape(object.ClassName()));
  }
  return object.MemberValues().front().AsInt32();
}

}  // namespace Platform::Serial::Nrbf
