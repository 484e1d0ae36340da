/*
 * Gives each Java-side object its number and answers its type checks from JavaRuntime's class
 * table.
 */
#include "platform/sdk/java/JavaInstance.h"

#include <atomic>

#include "platform/sdk/java/JavaRuntime.h"

namespace Platform::Sdk {

namespace {
// Atomic, since objects may be made on several threads; the first id is 1.
std::atomic<uint64_t> nextId{0};
}

JavaInstance::JavaInstance(std::string className) : className_(std::move(className)), id_(++nextId) {}

bool JavaInstance::IsInstanceOf(const std::string& javaType) const {
  return JavaRuntime::Implements(className_, javaType);
}

}  // namespace Platform::Sdk
