/*
 * Leaves the definitions to OverlayPlugin; the run-once guard is EnsureBuiltIns in JavaRuntime.
 */
#include "platform/sdk/java/JavaBuiltIns.h"

#include "platform/sdk/java/OverlayPlugin.h"

namespace Platform::Sdk {

void DefineJavaBuiltIns() { OverlayPlugin::DefineJavaClasses(); }

}  // namespace Platform::Sdk
