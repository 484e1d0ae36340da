#pragma once
// A node of a decoded .NET binary object graph, owned by its NrbfGraph and identified by the stream's object id:
// a string (Text), a class instance (ClassName and its members in stream order), or an array (Elements; a
// multi-dimensional array is flattened in row-major order). Instances of one class share its name and member names,
// so a stream that repeats a class record by id costs memory for the values only. Class names are the full .NET names as written
// ("Ombrel.PlayerData", "System.Collections.Generic.List`1[[System.String, mscorlib, ...]]"); the library a class
// came from is not kept, since it differs between writers. Accessors of the wrong kind throw SerialError.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/serial/nrbf/NrbfValue.h"

namespace Platform::Serial::Nrbf {

// The name and member names of a class, as its record declared them.
struct NrbfClassShape {
  std::string name;
  std::vector<std::string> memberNames;
};

class NrbfNode {
 public:
  enum class Kind : std::uint8_t { String, Object, Array };

  Kind GetKind() const { return kind_; }
  std::int32_t Id() const { return id_; }
  std::size_t Offset() const { return offset_; }

  const std::string& Text() const;
  const std::string& ClassName() const;
  // Names and values, index for index, in stream order.
  const std::vector<std::string>& MemberNames() const;
  std::span<const NrbfValue> MemberValues() const;
  // nullptr when the class has no member of that name.
  const NrbfValue* FindMember(std::string_view name) const;
  // Throws when the class has no member of that name.
  const NrbfValue& Member(std::string_view name) const;
  const std::vector<NrbfValue>& Elements() const;

 private:
  friend class NrbfReader;
  [[noreturn]] void FailKind(const char* expected) const;

  Kind kind_ = Kind::Object;
  std::int32_t id_ = 0;
  std::size_t offset_ = 0;
  std::string text_;  // a string's text
  std::shared_ptr<const NrbfClassShape> shape_;
  std::vector<NrbfValue> members_;
  std::vector<NrbfValue> elements_;
};

}  // namespace Platform::Serial::Nrbf
