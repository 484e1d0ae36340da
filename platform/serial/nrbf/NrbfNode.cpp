#include "platform/serial/nrbf/NrbfNode.h"

#include "platform/serial/SerialError.h"

namespace Platform::Serial::Nrbf {

const std::string& NrbfNode::Text() const {
  if (kind_ != Kind::String) FailKind("a string");
  return text_;
}

const std::string& NrbfNode::ClassName() const {
  if (kind_ != Kind::Object) FailKind("an object");
  return text_;
}

const std::vector<NrbfMember>& NrbfNode::Members() const {
  if (kind_ != Kind::Object) FailKind("an object");
  return members_;
}

const NrbfValue* NrbfNode::FindMember(std::string_view name) const {
  for (const auto& member : Members()) {
    if (member.name == name) return &member.value;
  }
  return nullptr;
}

const NrbfValue& NrbfNode::Member(std::string_view name) const {
  if (const auto* value = FindMember(name)) return *value;
  throw SerialError("NRBF: at offset " + std::to_string(offset_) + ": " + text_ + " has no member '" +
                    std::string(name) + "'");
}

const std::vector<NrbfValue>& NrbfNode::Elements() const {
  if (kind_ != Kind::Array) FailKind("an array");
  return elements_;
}

void NrbfNode::FailKind(const char* expected) const {
  static constexpr const char* kNames[] = {"a string", "an object", "an array"};
  throw SerialError("NRBF: at offset " + std::to_string(offset_) + ": expected " + expected + ", found " +
                    kNames[static_cast<int>(kind_)]);
}

}  // namespace Platform::Serial::Nrbf
