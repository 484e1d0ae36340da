#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ads/AdsActionManager.h"
#include "ads/GameAds.h"
#include "ads/GameFirebase.h"
#include "ads/UMP.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LocalDateTime.h"
#include "platform/engine/Log.h"
#include "platform/sdk/ads/AdNetwork.h"
#include "platform/sdk/ads/AdScript.h"
#include "platform/sdk/analytics/AnalyticsService.h"
#include "platform/sdk/analytics/CrashReporter.h"
#include "platform/sdk/analytics/RemoteConfig.h"
#include "platform/sdk/attribution/AttributionService.h"
#include "platform/sdk/consent/ConsentInformation.h"
#include "platform/sdk/java/OverlayPlugin.h"
#include "platform/sdk/java/OverlayPluginScript.h"
#include "state/GameData.h"

namespace AdsTest {

// Collects log lines while alive.
class LogLines {
 public:
  // The callback holds this object's address, so the destructor must remove it before the object
  // goes.
  LogLines() {
    token_ = Platform::Log::messageReceived().Add(
        [this](const std::string& text, const std::string&, Platform::LogType type) { lines.push_back({text, type}); });
  }
  ~LogLines() { Platform::Log::messageReceived().Remove(token_); }
  // Counts lines that contain the part; a line holding it twice still counts once.
  int Count(const std::string& part) const {
    int n = 0;
    for (const auto& [text, type] : lines) n += text.find(part) != std::string::npos ? 1 : 0;
    return n;
  }
  std::vector<std::pair<std::string, Platform::LogType>> lines;

 private:
  Platform::EventToken token_;
};

// A fresh engine and stand-ins per case, the network on, frames of 0.1 s (game time = real time). The services are
// built by the case (Build...), so each can set switches before their first frame.
class AdsFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetServices();
    engine = std::make_unique<Platform::Engine>();
    Platform::Application::SetNetworkMode(Platform::NetworkMode::On);
    // A fixed start keeps local dates independent of the machine's clock.
    Platform::LocalDateTime::SetStart(1.8e9);
    data = Platform::GameObject::Create("GameData")->AddComponent<Ombrel::GameData>();
    data->SetEnabled(false);  // the registry only answers the creative switch here; no game starts
  }
  void TearDown() override {
    // The engine goes before the reset, so anything its objects record while being destroyed is
    // wiped too.
    engine.reset();
    ResetServices();
    Platform::Application::SetNetworkMode(Platform::NetworkMode::Auto);
    Platform::LocalDateTime::Reset();
  }
  static void ResetServices() {
    Platform::Sdk::AdNetwork::Reset();
    Platform::Sdk::AdScript::Current().Reset();
    Platform::Sdk::AnalyticsService::Reset();
    Platform::Sdk::CrashReporter::Reset();
    Platform::Sdk::RemoteConfig::Reset();
    Platform::Sdk::AttributionService::Reset();
    Platform::Sdk::OverlayPluginScript::Current().Reset();
    Platform::Sdk::OverlayPlugin::ResetCounts();
    Platform::Sdk::ConsentInformation::SetMode(Platform::Sdk::ConsentMode::NotRequired);
    Platform::Sdk::ConsentInformation::ClearJournal();
    Ombrel::Controller::GameFirebase::firebaseInitialized = false;
  }

  Ombrel::Controller::GameFirebase* BuildFirebase() {
    return Platform::GameObject::Create("GameFirebase")->AddComponent<Ombrel::Controller::GameFirebase>();
  }
  Brisq::UMP* BuildConsent() { return Platform::GameObject::Create("UMP")->AddComponent<Brisq::UMP>(); }
  // The fields are set after AddComponent returns but before any frame is stepped. The native ids
  // are not filled in here; a case that needs them sets them itself.
  Ombrel::Controller::GameAds* BuildAds(bool checkUMP = false) {
    Platform::GameObject* go = Platform::GameObject::Create("GameAds");
    auto* ads = go->AddComponent<Ombrel::Controller::GameAds>();
    ads->_checkUMP = checkUMP;
    ads->_adOpenId = "open";
    ads->_adInterOpenId = "inter-open";
    ads->_adInterForceId = "inter-force";
    ads->_adRewardItemId = "reward";
    return ads;
  }
  Ombrel::Ads::AdsActionManager* BuildScheduler() {
    return Platform::GameObject::Create("AdsActionManager")->AddComponent<Ombrel::Ads::AdsActionManager>();
  }
  // Everything but the consent flow, started and settled (SDK initialised, launch interstitial shown and closed).
  Ombrel::Controller::GameAds* BuildStarted() {
    BuildFirebase();
    // checkUMP stays false, as no consent object is built here.
    auto* ads = BuildAds();
    Seconds(7.0f);
    return ads;
  }

  // Adding 0.5 before the cut rounds to the nearest frame: 7.0 s gives 70.5, cut to 70. Without
  // it, a product just under a whole number would lose a frame.
  void Seconds(float s) { engine->Step(0.1f, static_cast<int>(s * 10.0f + 0.5f)); }
  double Now() const { return engine->time().time; }

  // Steps frame by frame for s seconds and gives the time of every new ad-network journal line that starts with
  // `prefix`.
  std::vector<double> TimesOf(const std::string& prefix, float s) {
    std::vector<double> times;
    // Starts at the journal's present end, so earlier lines are not reported.
    size_t seen = Platform::Sdk::AdNetwork::journal().size();
    for (int i = 0; i < static_cast<int>(s * 10.0f + 0.5f); ++i) {
      engine->Step(0.1f);
      const auto& j = Platform::Sdk::AdNetwork::journal();
      // Takes in all lines the step added. They share the time at the end of that step, so times
      // are exact to one frame of 0.1 s and may repeat.
      for (; seen < j.size(); ++seen)
        if (j[seen].rfind(prefix, 0) == 0) times.push_back(Now());
    }
    return times;
  }
  // Compares parameter values in all recorded events and ignores their names; an event with two
  // matching parameters counts twice.
  int EventCount(const std::string& content) const {
    int n = 0;
    for (const auto& e : Platform::Sdk::AnalyticsService::events())
      for (const auto& [name, value] : e.parameters) n += value == content ? 1 : 0;
    return n;
  }

  std::unique_ptr<Platform::Engine> engine;
  Ombrel::GameData* data = nullptr;
};

}  // namespace AdsTest
