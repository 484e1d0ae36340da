#pragma once
// Readers for the shapes BinaryFormatter gives the types a save holds, on top of a decoded NrbfGraph. Types are
// recognised by their class name only, never by library, and generic types by their definition name alone
// ("System.Collections.Generic.List`1" whatever the element type and its assembly).
// - ExpectObject: the value is an instance of exactly that class (a null or another class throws).
// - ListItems: a List`1 (members _items, _size, _version): the first _size elements of _items; the spare
//   capacity after them is ignored. _size must lie within the array.
// - DictionaryEntries: a Dictionary`2 (members Version, Comparer, HashSize, KeyValuePairs): its KeyValuePair`2
//   entries (members key, value) in stored order. The comparer may be of any class; an absent or null
//   KeyValuePairs member is an empty dictionary (that is how an empty one is written). Given a budget, the entry
//   list is charged to it before it is allocated.
// - EnumValue: an enum stored as an object with the single member value__, or a bare integer; must fit Int32.
// Everything else throws SerialError naming the offset and what was expected. Results point into the graph.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/serial/nrbf/NrbfBudget.h"
#include "platform/serial/nrbf/NrbfNode.h"
#include "platform/serial/nrbf/NrbfValue.h"

namespace Platform::Serial::Nrbf {

struct NrbfEntry {
  const NrbfValue* key;
  const NrbfValue* value;
};

class NrbfShapes {
 public:
  static const NrbfNode& ExpectObject(const NrbfValue& value, std::string_view className);
  // True when the class is the generic type definition `genericName` ("System.Collections.Generic.List`1"),
  // with or without type arguments.
  static bool IsGeneric(const NrbfNode& object, std::string_view genericName);
  static std::span<const NrbfValue> ListItems(const NrbfValue& list);
  static std::vector<NrbfEntry> DictionaryEntries(const NrbfValue& dictionary);
  static std::vector<NrbfEntry> DictionaryEntries(const NrbfValue& dictionary, NrbfBudget& budget);
  static std::int32_t EnumValue(const NrbfValue& value);
};

}  // namespace Platform::Serial::Nrbf
