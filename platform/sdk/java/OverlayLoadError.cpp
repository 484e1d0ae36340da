/*
 * Lets bridge code read the text of a load failure, or makes that read fail on purpose. A runtime
 * call to toString lands in the C++ method of the same name, so both routes give the same text or
 * the same exception.
 */
#include "platform/sdk/java/OverlayLoadError.h"

#include "platform/sdk/java/JavaException.h"
#include "platform/sdk/java/JavaRuntime.h"
#include "platform/sdk/java/OverlayPluginNames.h"

namespace Platform::Sdk {

OverlayLoadError::OverlayLoadError(std::string text, bool toStringThrows)
    : JavaInstance(OverlayPluginNames::kLoadError), text_(std::move(text)), throws_(toStringThrows) {}

std::string OverlayLoadError::toString() const {
  if (throws_) throw JavaException("java.lang.IllegalStateException", "error text unavailable");
  return text_;
}

void OverlayLoadError::DefineJavaClass() {
  JavaClass c;
  c.name = OverlayPluginNames::kLoadError;
  c.methods.push_back({"toString", {}, "java.lang.String", [](JavaInstance& self, const std::vector<JavaValue>&) {
                         return JavaValue::String(static_cast<OverlayLoadError&>(self).toString());
                       }});
  JavaRuntime::Define(std::move(c));
}

}  // namespace Platform::Sdk
