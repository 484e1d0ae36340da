/*
 * Holds the simulated network's state in one function-local object and raises ad answers. Answer
 * waits and then calls Deliver, which picks the thread at that moment, so a switch made during the
 * wait still counts.
 */
#include "platform/sdk/ads/AdNetwork.h"

#include <thread>

#include "platform/engine/AsyncTask.h"
#include "platform/engine/Engine.h"
#include "platform/sdk/ads/AdPlaceholder.h"

namespace Platform::Sdk {

namespace {

struct NetworkState {
  RecentRecords<std::string> journal;
  bool mainThread = false;
  bool initialized = false;
  int live = 0;
  int paused = 0;
};

NetworkState& state() {
  static NetworkState s;
  return s;
}

// `answer` is taken by value so the coroutine keeps it alive across the wait.
AsyncTask AnswerLater(float realSeconds, std::function<void()> answer) {
  co_await Async::Delay(realSeconds);
  AdNetwork::Deliver(answer);
}

}  // namespace

const RecentRecords<std::string>& AdNetwork::journal() { return state().journal; }
void AdNetwork::Record(std::string line) { state().journal.push_back(std::move(line)); }
void AdNetwork::Reset() {
  // Also zeroes the pause depth, without sending a resume.
  state() = NetworkState();
  AdPlaceholder::Reset();
}

void AdNetwork::SetRaiseOnMainThread(bool on) { state().mainThread = on; }
bool AdNetwork::initialized() { return state().initialized; }
void AdNetwork::SetInitialized(bool on) { state().initialized = on; }

void AdNetwork::Answer(float realSeconds, std::function<void()> answer) { AnswerLater(realSeconds, std::move(answer)); }

void AdNetwork::Deliver(const std::function<void()>& answer) {
  if (!answer) return;
  if (state().mainThread) {
    answer();
    return;
  }
  std::thread worker(answer);
  // The caller blocks until the answer has finished, so the two threads do not run game code side
  // by side.
  worker.join();
}

int AdNetwork::liveAds() { return state().live; }
void AdNetwork::AddLive(int delta) { state().live += delta; }

void AdNetwork::PauseApplication() {
  // Only the step from 0 to 1 notifies the engine; a second show just raises the depth to 2.
  if (state().paused++ > 0) return;
  if (Engine* e = Engine::currentOrNull()) e->SendApplicationPause(true);
}

void AdNetwork::ResumeApplication() {
  // A resume without a matching pause is ignored, which keeps the depth from going negative; only
  // the step from 1 to 0 notifies.
  if (state().paused == 0 || --state().paused > 0) return;
  if (Engine* e = Engine::currentOrNull()) e->SendApplicationPause(false);
}

}  // namespace Platform::Sdk
