// 20 placed turrets and 200 bullets in the full city, at 60 frames a second. Turrets with nobody in range search
// every frame (their worst case), bullets query their contact sphere every frame. Reported, as medians over 480
// frames: the cost of those 220 queries per frame timed on their own, and the whole frame with and without the items
// (side by side in one run), so the difference shows what the items add to a frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Template.h"
#include "scenes/GameLayers.h"
#include "platform/physics/Physics.h"
#include "scenes/SceneCatalog.h"
#include "state/PlayerData.h"
#include "world/MachenicCtr.h"
#include "world/MachineBullet.h"

namespace {

using namespace Platform;
using Ombrel::Item::MachenicCtr;
using Ombrel::Item::MachineBullet;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFrames = 480;  // 8 s: the still bullets live 10 s
constexpr int kTurrets = 20;
constexpr int kBullets = 200;

double Median(std::vector<double> values) {
  std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
  return values[values.size() / 2];
}

template <class F>
double TimeMs(F&& f) {
  const auto start = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Points along the city's streets: the pick-up pads stand on them.
std::vector<Vector3> StreetPoints() {
  std::vector<Vector3> points;
  for (GameObject* pad : GameObject::FindGameObjectsWithTag("Item"))
    if (pad->name().rfind("Pickup_", 0) == 0) points.push_back(pad->transform()->position());
  return points;
}

void BM_TurretsAndBulletsFullCity(benchmark::State& state) {
  Log::SetQuietInfo(true);
  const auto dir = std::filesystem::temp_directory_path() / "hm-items-bench";
  std::filesystem::remove_all(dir);
  Application::SetPersistentDataPath(dir.string());
  Hoardmania::Scenes::GameLayers::Install();
  for (auto _ : state) {
    Ombrel::PlayerData::Unload();
    Engine engine(EngineOptions{11});
    Hoardmania::Scenes::SceneCatalog::RegisterAll();
    SceneManager::LoadSceneAsync("LoadingScene");
    for (int i = 0; i < 60 && !SceneManager::GetSceneByName("MainScene").IsValid(); ++i) engine.Frame(kFrame);
    engine.Step(kFrame, 2);
    SceneManager::SetActiveScene("MainScene");

    std::vector<double> cityMs;
    for (int i = 0; i < kFrames; ++i) cityMs.push_back(TimeMs([&] { engine.Frame(kFrame); }));

    const std::vector<Vector3> street = StreetPoints();
    std::vector<MachenicCtr*> turrets;
    for (int i = 0; i < kTurrets; ++i) {
      auto* turret = Instantiate(Template{"turret_cannon"})->GetComponent<MachenicCtr>();
      turret->SetCanAction(true, street[i % street.size()] + Vector3{0.0f, 0.0f, 1.5f * static_cast<float>(i / 12)});
      turrets.push_back(turret);
    }
    std::vector<MachineBullet*> bullets;
    for (int i = 0; i < kBullets; ++i) {
      const Vector3 at = street[i % street.size()] + Vector3{0.3f * static_cast<float>(i / 12), 1.0f, -1.5f};
      auto* bullet = Instantiate(Template{"bullet_cannon"}, at, Quaternion::identity())->GetComponent<MachineBullet>();
      bullet->speed = 0.0f;  // they stay (for their lifetime) and query every frame
      bullets.push_back(bullet);
    }
    engine.Step(kFrame, 2);

    std::vector<double> itemsMs, queryMs;
    size_t found = 0;
    for (int i = 0; i < kFrames; ++i) {
      itemsMs.push_back(TimeMs([&] { engine.Frame(kFrame); }));
      queryMs.push_back(TimeMs([&] {
        for (MachenicCtr* turret : turrets)
          found += Physics::OverlapSphere(turret->center->position(), turret->rangeMax, turret->layerTarget).size();
        for (MachineBullet* bullet : bullets)
          found += Physics::OverlapSphere(bullet->transform()->position(), bullet->radiusCheck, bullet->layerContact)
                       .size();
      }));
    }
    state.counters["queries_ms"] = Median(queryMs);
    state.counters["frame_city_ms"] = Median(cityMs);
    state.counters["frame_with_items_ms"] = Median(itemsMs);
    state.counters["colliders_found"] = static_cast<double>(found) / kFrames;
    engine.SendApplicationQuit();
  }
  Ombrel::PlayerData::Unload();
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_TurretsAndBulletsFullCity)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
