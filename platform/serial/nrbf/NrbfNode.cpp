/*
 * Gives read access to the nodes of a decoded object graph. Accessors check the node's kind first
 * and throw with its offset on a mismatch; object names come from the shared shape, values from
 * the node itself.
 */
#include "platform/serial/nrbf/NrbfNode.h"

#include "platform/engine/LogText.h"
#include "platform/serial/SerialError.h"

namespace Platform::Serial::Nrbf {

const std::string& NrbfNode::Text() const {
  if (kind_ != Kind::String) FailKind("a string");
  return text_;
}

const std::string& NrbfNode::ClassName() const {
  if (kind_ != Kind::Object) FailKind("an object");
  return shape_->name;
}

const std::vector<std::string>& NrbfNode::MemberNames() const {
  if (kind_ != Kind::Object) FailKind("an object");
  return shape_->memberNames;
}

std::span<const NrbfValue> NrbfNode::MemberValues() const {
  if (kind_ != Kind::Object) FailKind("an object");
  return members_;
}

const NrbfValue* NrbfNode::FindMember(std::string_view name) const {
  const auto& names = MemberNames();
  // Compares names exactly and returns the first match. Names and values pair up by index, so
  // members_ must hold a value for each name in the shape.
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) return &members_[i];
  }
  return nullptr;
}

const NrbfValue& NrbfNode::Member(std::string_view name) const {
  if (const auto* value = FindMember(name)) return *value;
  throw SerialError("NRBF: at offset " + std::to_string(offset_) + ": " + LogText::Escape(ClassName()) +
                    " has no member '" + std::string(name) + "'");
}

const std::vector<NrbfValue>& NrbfNode::Elements() const {
  if (kind_ != Kind::Array) FailKind("an array");
  return elements_;
}

void NrbfNode::FailKind(const char* expected) const {
  // Indexed by Kind, so the order must stay String, Object, Array.
  static constexpr const char* kNames[] = {"a string", "an object", "an array"};
  throw SerialError("NRBF: at offset " + std::to_string(offset_) + ": expected " + expected + ", found " +
                    kNames[static_cast<int>(kind_)]);
}

}  // namespace Platform::Serial::Nrbf
