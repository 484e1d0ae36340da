#pragma once
// Scripted stand-ins for the seams the screens reach: the loading screen's ad calls and the popup registry.
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "state/ILoadingAds.h"
#include "world/IPopupView.h"

namespace ScreensTest {

// Records every call with the frame it came in; `held` and `reload` answer the two queries.
class FakeLoadingAds : public Ombrel::ILoadingAds {
 public:
  struct Call {
    std::string name;
    long long frame;
  };
  FakeLoadingAds() { Ombrel::ILoadingAds::Set(this); }
  ~FakeLoadingAds() override { Ombrel::ILoadingAds::Set(nullptr); }

  bool IsInterstitialOpenAvaiable() override { return held; }
  bool IsInterstitialOpenReload() override { return reload; }
  void LoadInterstitialOpenAd() override { Record("LoadInterstitialOpenAd"); }
  void ShowInterstitialOpenAd() override { Record("ShowInterstitialOpenAd"); }
  void ClearAdEnable() override { Record("ClearAdEnable"); }
  void SetHasNoAds() override { Record("SetHasNoAds"); }
  void LoadAdsInGame() override { Record("LoadAdsInGame"); }

  int Count(const std::string& name) const {
    int n = 0;
    for (const auto& c : calls) n += c.name == name ? 1 : 0;
    return n;
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (const auto& c : calls) out.push_back(c.name);
    return out;
  }

  bool held = false;
  bool reload = true;
  std::vector<Call> calls;
  std::vector<double> showTimes;

 private:
  void Record(const std::string& name) {
    auto& engine = Platform::Engine::current();
    calls.push_back({name, engine.time().frameCount});
    if (name == "ShowInterstitialOpenAd") showTimes.push_back(engine.time().time);
  }
};

// Counts the internet warnings asked for; the other openers do nothing.
class FakePopupView : public Ombrel::IPopupView {
 public:
  FakePopupView() { Ombrel::IPopupView::Set(this); }
  ~FakePopupView() override { Ombrel::IPopupView::Set(nullptr); }
  bool AnyPopupShowBlockTouchScreen() override { return false; }
  bool AnyPopupShowBlockAction() override { return false; }
  bool AnyPopupShowBlockMenu() override { return false; }
  void ShowPopupSetting() override {}
  void ShowPopupInternetWarning() override { ++warnings; }
  void ShowPopupCategoryBot() override {}
  void ShowPopupItems() override {}
  void ShowPopupDefensive(float, int) override {}
  int warnings = 0;
};

}  // namespace ScreensTest
