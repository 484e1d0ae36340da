#pragma once
// The error object the overlay plugin hands to "onLoadFailed". Its one method, toString, gives the error text, or
// throws a java.lang.IllegalStateException when the script says so.
#include <string>

#include "platform/sdk/java/JavaInstance.h"

namespace Platform::Sdk {

class OverlayLoadError : public JavaInstance {
 public:
  OverlayLoadError(std::string text, bool toStringThrows);
  static void DefineJavaClass();

  std::string toString() const;

 private:
  std::string text_;
  bool throws_;
};

}  // namespace Platform::Sdk
