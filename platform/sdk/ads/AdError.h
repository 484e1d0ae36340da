#pragma once
// A load or show failure of the ad network: a code, a domain and a message that is only ever logged.
#include <string>

namespace Platform::Sdk {

struct AdError {
  int code = 0;
  std::string domain = "simulated-ads";
  std::string message;
  const std::string& GetMessage() const { return message; }
  std::string ToString() const { return "Code: " + std::to_string(code) + ", Message: " + message; }
};

struct AdRequest {};

}  // namespace Platform::Sdk
