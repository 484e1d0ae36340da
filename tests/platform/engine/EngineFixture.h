#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace EngineTest {

// One engine per test case, stepped at 60 frames per second unless a test says otherwise.
class EngineFixture : public ::testing::Test {
 protected:
  void SetUp() override { engine = std::make_unique<Platform::Engine>(); }
  void TearDown() override { engine.reset(); }
  void Step(int frames = 1, float dt = 1.0f / 60.0f) { engine->Step(dt, frames); }
  std::unique_ptr<Platform::Engine> engine;
  std::vector<std::string> journal;  // outlives the engine, so recorders may write to it at teardown
};

// Writes every callback it receives, with its name, into a shared journal.
class Recorder : public Platform::Behaviour {
 public:
  explicit Recorder(std::vector<std::string>* journal, std::string label = "r") : journal_(journal), label_(label) {}
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationPause(bool p) override { Note(p ? "Pause" : "Resume"); }
  void OnApplicationQuit() override { Note("Quit"); }
  void Note(const std::string& what) { journal_->push_back(label_ + "." + what); }

 private:
  std::vector<std::string>* journal_;
  std::string label_;
};

}  // namespace EngineTest
