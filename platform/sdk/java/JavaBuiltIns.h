#pragma once
// Defines, once, the Java classes the game's Android plugins bring: today the native-overlay plugin (OverlayPlugin).
namespace Platform::Sdk {

void DefineJavaBuiltIns();

}  // namespace Platform::Sdk
