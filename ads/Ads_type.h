#pragma once
namespace Ombrel::Controller {

// Passed with GameAds::OnAdsShowed.
enum class Ads_type { None = 0, Inters = 1, Banner = 2, Reward = 3 };

}  // namespace Ombrel::Controller
