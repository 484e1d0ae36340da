#pragma once
// Records of the attribution service and how the simulated one answers this run (--sdk FILE).
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Platform::Sdk {

enum class MediationNetwork { Custom = 0, GoogleAdMob = 1, IronSource = 2, ApplovinMax = 3 };

struct AdRevenueData {
  std::string monetizationNetwork;
  MediationNetwork mediationNetwork = MediationNetwork::Custom;
  std::string currencyIso4217Code;
  double eventRevenue = 0.0;
};

struct AdRevenueReport {
  AdRevenueData data;
  std::vector<std::pair<std::string, std::string>> parameters;  // in insertion order
};

// The service's answers to the game's callbacks after start: conversion data (success or fail) and, optionally,
// an app-open attribution.
struct AttributionScript {
  bool conversionSucceeds = true;
  std::string conversionData = "{\"af_status\":\"Organic\"}";
  std::string conversionError = "simulated conversion lookup failed";
  bool appOpenAttribution = false;
  float answerDelay = 0.5f;
};

class IAttributionConversionData {
 public:
  virtual ~IAttributionConversionData() = default;
  virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
  virtual void onConversionDataFail(const std::string& error) = 0;
  virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
  virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
};

}  // namespace Platform::Sdk
